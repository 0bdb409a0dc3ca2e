#pragma once

#include "frame/DukeOptionKeys.h"

#include <QList>

// The saved option sets: slot n is the section "SavedConfig " and n as two
// digits (01 to 18). A slot holds a description and the game options it was
// saved with, under the names of the "Duke Options" keys, plus the additional
// switches twice. The keys are in the order a slot is written
// (OptionSets::writeSlot), each with the value the slot's load takes when it
// is missing; a map's option set reads every key with no such value, so that
// a missing one fails its step.
namespace SavedConfigKeys {

inline QString section(int slot)
{
    return SettingsSections::savedConfigPrefix + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

namespace D = DukeOptionKeys;

// The slot's row in the lists that offer the sets.
inline const SettingKey description{D::description.name, QString()};
// The additional switches, read into the switch buffer (buffer.sww1).
inline const SettingKey addSwitches1{QStringLiteral("Add Switches1"), QString()};
inline const SettingKey soundEffects{D::soundEffects.name, QString()};
inline const SettingKey gameMusic{D::gameMusic.name, QString()};
inline const SettingKey levelNo{D::levelNo.name, QString()};
inline const SettingKey episodeNo{D::episodeNo.name, QString()};
inline const SettingKey multiPlayOption{D::multiPlayOption.name, QString()};
inline const SettingKey weaponOrder{D::weaponOrder.name, QString()};
inline const SettingKey config{D::config.name, QString()};
inline const SettingKey spawn{D::spawn.name, QString()};
inline const SettingKey enemies{D::enemies.name, QString()};
inline const SettingKey skillLevel{D::skillLevel.name, QString()};
inline const SettingKey skillLevelDE{D::skillLevelDE.name, QString()};
inline const SettingKey fakeMultiplayer{D::fakeMultiplayer.name, QStringLiteral("0")};
inline const SettingKey intelligence{D::intelligence.name, QStringLiteral("1")};
inline const SettingKey memorySkip{D::memorySkip.name, QStringLiteral("0")};
inline const SettingKey networkMode{D::networkMode.name, QStringLiteral("0")};
inline const SettingKey networkModeValue{D::networkModeValue.name, QStringLiteral("0")};
inline const SettingKey packetLevel{D::packetLevel.name, QStringLiteral("0")};
inline const SettingKey packetLevelValue{D::packetLevelValue.name, QStringLiteral("0")};
inline const SettingKey slowSerial{D::slowSerial.name, QStringLiteral("0")};
inline const SettingKey networkGame{D::networkGame.name, QStringLiteral("0")};
inline const SettingKey numberPlayers{D::numberPlayers.name, QStringLiteral("2")};
inline const SettingKey gameConFile{D::gameConFile.name, QString()};
// The additional switches again: this copy goes onto the page (asww1).
inline const SettingKey sww1{QStringLiteral("sww1"), QString()};
// "0" for a chosen episode, "1" for the default episodes.
inline const SettingKey loadOption{D::loadOption.name, QString()};

// Every key, in the order a slot is written.
inline const QList<const SettingKey *> all{
    &description, &addSwitches1,    &soundEffects,     &gameMusic,       &levelNo,
    &episodeNo,   &multiPlayOption, &weaponOrder,      &config,          &spawn,
    &enemies,     &skillLevel,      &skillLevelDE,     &fakeMultiplayer, &intelligence,
    &memorySkip,  &networkMode,     &networkModeValue, &packetLevel,     &packetLevelValue,
    &slowSerial,  &networkGame,     &numberPlayers,    &gameConFile,     &sww1,
    &loadOption};

} // namespace SavedConfigKeys
