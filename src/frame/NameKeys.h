#pragma once

#include "frame/SettingsSections.h"

// The section "Names": the player-name dialog's presets under the keys "10"
// to "99", in their list order; the first empty key ends the list.
namespace NameKeys {

inline const QString &section = SettingsSections::names;

// How many presets the section holds.
constexpr int count = 90;

// The key of the preset at index 0 to 89; a missing key reads as empty.
inline SettingKey key(int index)
{
    return {QString::number(10 + index), QString()};
}

} // namespace NameKeys
