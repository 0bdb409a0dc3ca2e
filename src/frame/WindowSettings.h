#pragma once

#include "frame/SettingsKeys.h"

#include <QSize>
#include <QString>

class Dialogs;
class SettingsStore;

// The main window's state as start-up restores it from the section
// "Settings": every key read with its default, tested, and a corrupt value
// replaced in memory (never written back) with its letter noted. The read
// runs in the load step's fixed order; the step numbers decide what a
// failure leads to.
namespace WindowSettings {

// What the load step keeps and applies.
struct Values {
    QString splitpos = SettingsKeys::splitBar.missing; // twips
    QString posfav = SettingsKeys::posFav.missing;     // twips
    // The window's edges and size in twips, applied last.
    double top = 300;
    double left = 1000;
    double width = 8900;
    double height = 6310;
    // Widths of the explorer list's columns 0 to 3, as stored.
    QString FileColumn[4] = {SettingsKeys::fileColumn[0].missing, SettingsKeys::fileColumn[1].missing,
                             SettingsKeys::fileColumn[2].missing, SettingsKeys::fileColumn[3].missing};
    int fileFilter = 0; // 0 "All Files (*.*)", 1 "List Only Custom Types"
    bool editRequester = true;
    bool viewStatusBar = true; // vls
    bool showLaunchBar = true; // mvlb
    bool showSwitchBar = true; // mvsb
    int iconSpace1 = 57;
    int iconSpace2 = 72;
    bool passName = false;
    bool displayToolTips = true; // mnushowtooltips
    QString playerName = SettingsKeys::playerName.missing;
    int showStartupTips = 1; // the tips box: 1 ticked, 0 not
};

struct Result {
    Values values;
    // One letter per corrupt value, in the order they were read.
    QString code;
    // The step whose read or conversion failed; 0 when every key was read.
    // The values of later steps are then the defaults above, unread.
    int failedStep = 0;
    int errorNumber = 0;
    QString errorDescription;

    // Whether the load step got past the step (nothing failed before it).
    bool reached(int step) const { return failedStep == 0 || step < failedStep; }
};

// Step numbers of the load step that the window settings use.
namespace Step {
constexpr int SplitBar = 66, PosFav = 68, Top = 70, Left = 75, Width = 86, Height = 88;
constexpr int FileColumn0 = 90, FileColumn1 = 92, FileColumn2 = 93, FileColumn3 = 94;
constexpr int FileFilterRead = 110, FileFilter = 112, ApplyFileFilter = 114;
constexpr int EditRequester = 118, ViewStatusBarRead = 120, ViewStatusBar = 121, ApplyStatusBar = 125;
constexpr int ShowLaunchBar = 130, ApplyLaunchBar = 133, ShowSwitchBar = 138, ApplySwitchBar = 140;
constexpr int IconSpace1 = 150, ApplyIconSpace1 = 153, IconSpace2 = 155, ApplyIconSpace2 = 158;
constexpr int PassName = 160, DisplayToolTips = 161, PlayerName = 165, ShowStartupTips = 166;
constexpr int Report = 170, CurrentVersion = 180, CurrentBuild = 181;
} // namespace Step

// Reads the keys in the load step's order under the application's section
// "Settings". The window's top and left edge are tested against the screen's
// size in twips. Stops at the first read or conversion that fails.
Result read(const SettingsStore &store, const QString &app, QSize screenTwips);

// A failure in these steps ends start-up with the settings reset question;
// one in any other step ends the load step quietly.
bool asksToReset(int step);

// The report of the corrupt values, when there are any.
QString corruptionText(const QString &code);
void reportCorruption(Dialogs &dialogs, const QString &code);

// Asks whether to reset the settings after a failure in the step. On Yes the
// section "Settings" is deleted and the player told to start again; returns
// whether it was deleted. Either way the program must then end without
// saving anything.
bool offerReset(Dialogs &dialogs, SettingsStore &store, const QString &app, int step);

} // namespace WindowSettings
