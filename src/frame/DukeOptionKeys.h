#pragma once

#include "frame/SettingsSections.h"

#include <QList>

// The keys of the section "Duke Options", in the order the game options page
// stores them (SubSaveSettings), each with the value its loader
// (LoadDOFromReg) takes when it is missing, and the control that holds it.
namespace DukeOptionKeys {

inline const QString &section = SettingsSections::dukeOptions;

inline const SettingKey soundEffects{QStringLiteral("Sound Effects"), QStringLiteral("0")}; // dse
inline const SettingKey gameMusic{QStringLiteral("Game Music"), QStringLiteral("0")};       // dgm
// Stored empty; nothing reads it.
inline const SettingKey episodeChoice{QStringLiteral("Episode Choice"), QString()};
inline const SettingKey levelNo{QStringLiteral("Level No."), QStringLiteral("1")};     // lelt
inline const SettingKey episodeNo{QStringLiteral("Episode No."), QStringLiteral("1")}; // leet
// The saved-game slot's row (sgc); nothing reads it.
inline const SettingKey savedGame{QStringLiteral("Saved Game"), QString()};
inline const SettingKey multiPlayOption{QStringLiteral("MultiPlayOption"), QStringLiteral("1")}; // mpo
// Missing: the default order SwitchBuilder::defaultWeaponOrder.
inline const SettingKey weaponOrder{QStringLiteral("Weapon Order"), QString()}; // wo
// Missing: DUKE3D.CFG in the game folder.
inline const SettingKey config{QStringLiteral("Config"), QString()};                    // ConfigFile
inline const SettingKey spawn{QStringLiteral("Spawn"), QStringLiteral("0")};            // mprs
inline const SettingKey enemies{QStringLiteral("Enemies"), QStringLiteral("0")};        // enemy
inline const SettingKey skillLevel{QStringLiteral("Skill Level"), QStringLiteral("0")}; // skillc
// Read by earlier code as "Skill levelDE"; the store matches without regard
// to case, and this is the spelling written.
inline const SettingKey skillLevelDE{QStringLiteral("Skill LevelDE"), QStringLiteral("0")}; // skillcde
inline const SettingKey loadOption{QStringLiteral("Load Option"), QStringLiteral("1")};     // lopt
inline const SettingKey addSww11{QStringLiteral("Add sww11"), QString()};                   // asww1
inline const SettingKey addSww12{QStringLiteral("Add sww12"), QString()};                   // asww2
// Stored empty here (a saved set's own description has the same name);
// nothing reads it from this section.
inline const SettingKey description{QStringLiteral("Description"), QString()};
// Missing: GAME.CON in the game folder.
inline const SettingKey gameConFile{QStringLiteral("GameCon File"), QString()};                        // GameCon
inline const SettingKey shotDisplayEnable{QStringLiteral("Shot Display Enable"), QStringLiteral("0")}; // ssenable
inline const SettingKey fakeMultiplayer{QStringLiteral("Fake Multiplayer"), QStringLiteral("0")};      // chkfake
inline const SettingKey intelligence{QStringLiteral("Intelligence"), QStringLiteral("1")};             // chkai
inline const SettingKey memorySkip{QStringLiteral("Memory Skip"), QStringLiteral("0")};                // chkskipmem
inline const SettingKey networkMode{QStringLiteral("Network Mode"), QStringLiteral("0")};              // Chknetmode
inline const SettingKey networkModeValue{QStringLiteral("Network Mode Value"), QStringLiteral("0")};   // Cmbnetmode
inline const SettingKey packetLevel{QStringLiteral("Packet Level"), QStringLiteral("0")};              // Chkpktlevel
inline const SettingKey packetLevelValue{QStringLiteral("Packet Level Value"), QStringLiteral("0")};   // Cmbpktlevel
inline const SettingKey slowSerial{QStringLiteral("Slow Serial"), QStringLiteral("0")};                // Chkslow
inline const SettingKey networkGame{QStringLiteral("Network Game"), QStringLiteral("0")};              // Chknet
inline const SettingKey numberPlayers{QStringLiteral("Number Players"), QStringLiteral("2")};          // txtfake

// The screenshot box's own key: its reaction stores it at once and the page
// reads it when it brings its boxes in line (checkboxes).
inline const SettingKey displayEnabled{QStringLiteral("Display Enabled"), QStringLiteral("0")}; // ssenable

// The keys SubSaveSettings writes, in its order.
inline const QList<const SettingKey *> stored{
    &soundEffects,      &gameMusic,        &episodeChoice, &levelNo,     &episodeNo,    &savedGame,
    &multiPlayOption,   &weaponOrder,      &config,        &spawn,       &enemies,      &skillLevel,
    &skillLevelDE,      &loadOption,       &addSww11,      &addSww12,    &description,  &gameConFile,
    &shotDisplayEnable, &fakeMultiplayer,  &intelligence,  &memorySkip,  &networkMode,  &networkModeValue,
    &packetLevel,       &packetLevelValue, &slowSerial,    &networkGame, &numberPlayers};

} // namespace DukeOptionKeys
