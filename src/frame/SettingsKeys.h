#pragma once

#include "frame/SettingsSections.h"

#include <QList>

// The keys of the section "Settings": the main window's place, views,
// toolbars, colours and file filter, the player's name, and the marks of the
// first run and the running version. Each has the value its reader takes when
// it is missing. Where the program reads a key in one letter case and writes
// it in another, the spelling here is the one it writes (the store matches
// names without regard to case), so the settings file stays as it was.
namespace SettingsKeys {

inline const QString &section = SettingsSections::settings;

// The window and its panes, in twips (WindowSettings reads them; the layout
// passes and the unload step write them).
inline const SettingKey splitBar{QStringLiteral("Split Bar"), QStringLiteral("3550")};
inline const SettingKey posFav{QStringLiteral("posfav"), QStringLiteral("3250")};
inline const SettingKey windowTop{QStringLiteral("Window Top"), QStringLiteral("300")};
inline const SettingKey windowLeft{QStringLiteral("Window left"), QStringLiteral("1000")};
inline const SettingKey windowWidth{QStringLiteral("Window width"), QStringLiteral("8900")};
inline const SettingKey windowHeight{QStringLiteral("Window height"), QStringLiteral("6310")};
// The explorer list's column widths, columns 0 to 3.
inline const SettingKey fileColumn[4] = {{QStringLiteral("File Column 0"), QStringLiteral("150")},
                                         {QStringLiteral("File Column 1"), QStringLiteral("70")},
                                         {QStringLiteral("File Column 2"), QStringLiteral("110")},
                                         {QStringLiteral("File Column 3"), QStringLiteral("120")}};

// The file filter: 0 "All Files (*.*)", 1 the custom kinds; the custom kinds
// as digits 1 to 8. The custom-kinds dialog ticks the first five kinds when
// the key is missing.
inline const SettingKey fileFilter{QStringLiteral("File Filter"), QStringLiteral("0")};
inline const SettingKey fileFilterCustom{QStringLiteral("File Filter Custom"), QStringLiteral("12345678")};
inline const QString fileFilterCustomTickedWhenMissing = QStringLiteral("12345");

// Views and toolbars, "True" or "False"; the tips at start-up "1" or "0".
inline const SettingKey editRequester{QStringLiteral("Edit Requester"), QStringLiteral("True")};
inline const SettingKey viewStatusBar{QStringLiteral("View Status Bar"), QStringLiteral("True")};
inline const SettingKey showLaunchBar{QStringLiteral("Show Launch Bar"), QStringLiteral("True")};
inline const SettingKey showSwitchBar{QStringLiteral("Show Switch bar"), QStringLiteral("True")};
inline const SettingKey displayToolTips{QStringLiteral("Display Tool Tips"), QStringLiteral("True")};
inline const SettingKey showStartupTips{QStringLiteral("Show Startup Tips"), QStringLiteral("1")};
inline const SettingKey iconSpace1{QStringLiteral("Icon Space 1"), QStringLiteral("57")};
inline const SettingKey iconSpace2{QStringLiteral("Icon Space 2"), QStringLiteral("72")};

// The player-name dialog.
inline const SettingKey passName{QStringLiteral("Pass Name"), QStringLiteral("0")};
inline const SettingKey playerName{QStringLiteral("Player Name"), QStringLiteral("Unnamed")};

// The window colours, as the colour codec stores them ("D" when missing).
inline const SettingKey explorerProgram{QStringLiteral("Explorer Program"), QStringLiteral("D")};
inline const SettingKey explorerWindow{QStringLiteral("Explorer Window"), QStringLiteral("D")};
inline const SettingKey explorerText{QStringLiteral("Explorer Text"), QStringLiteral("D")};
inline const SettingKey favoritesProgram{QStringLiteral("Favorites Program"), QStringLiteral("D")};
inline const SettingKey favoritesWindow{QStringLiteral("Favorites Window"), QStringLiteral("D")};
inline const SettingKey favoritesText{QStringLiteral("Favorites Text"), QStringLiteral("D")};

// "1" once the first run's set-up is done.
inline const SettingKey firstRun{QStringLiteral("First Run"), QString()};
// Marks nothing reads back: the first run's picture page was passed, and
// the version and build that ran last.
inline const SettingKey version120{QStringLiteral("Version 120"), QString()};
inline const SettingKey currentVersion{QStringLiteral("Current Version"), QString()};
inline const SettingKey currentBuild{QStringLiteral("Current Build"), QString()};
// Written only by an updater: the date of its next check.
inline const SettingKey nextUpdateCheck{QStringLiteral("Next Update Check"), QString()};

// Every key, in the order above.
inline const QList<const SettingKey *> all{
    &splitBar,       &posFav,           &windowTop,       &windowLeft,    &windowWidth,     &windowHeight,
    &fileColumn[0],  &fileColumn[1],    &fileColumn[2],   &fileColumn[3], &fileFilter,      &fileFilterCustom,
    &editRequester,  &viewStatusBar,    &showLaunchBar,   &showSwitchBar, &displayToolTips, &showStartupTips,
    &iconSpace1,     &iconSpace2,       &passName,        &playerName,    &explorerProgram, &explorerWindow,
    &explorerText,   &favoritesProgram, &favoritesWindow, &favoritesText, &firstRun,        &version120,
    &currentVersion, &currentBuild,     &nextUpdateCheck};

} // namespace SettingsKeys
