#pragma once

#include <QString>

// The sections of the program's settings, and what a key of one is. Each
// section's keys are listed once, with their defaults, in a key list of its
// own: "Settings" in SettingsKeys.h, "Program Options" in
// ProgramOptionKeys.h, "Duke Options" in DukeOptionKeys.h, the saved option
// sets in SavedConfigKeys.h, "Names" in NameKeys.h. Every reader and writer
// takes its keys from there.
namespace SettingsSections {

inline const QString settings = QStringLiteral("Settings");
inline const QString programOptions = QStringLiteral("Program Options");
inline const QString dukeOptions = QStringLiteral("Duke Options");
inline const QString names = QStringLiteral("Names");
// The saved option sets are "SavedConfig 01" to "SavedConfig 18"
// (SavedConfigKeys::section).
inline const QString savedConfigPrefix = QStringLiteral("SavedConfig ");

} // namespace SettingsSections

// A key of a section and the value its reader takes when the key is missing.
// A null `missing` is a key whose reader works its default out at the time
// (a path in the game or program folder), or that nothing reads.
struct SettingKey {
    QString name;
    QString missing;
};
