#pragma once

#include <QString>

// The flags one game launch moves through, owned by the program context
// (`ctx.launchCycle()`). A launch begins (the preparation), may be abandoned
// (a refused or failed step), and is put to rest after the game or after a
// start that failed, so the next launch starts from the same flags.
struct LaunchCycle {
    bool DukeLoading = false;          // a launch is being prepared or runs
    bool RanDuke = false;              // the game was started on the selected file
    bool DukeFail = false;             // the preparation failed or was refused
    bool dependcopysuccess = true;     // the dependant copy allows the launch
    QString OriginalGroupFileLocation; // where a group file copied for the launch came from
    QString GroupFileBackup;           // where the game-folder file that copy replaced is kept; "" when none
    bool GroupFileBackupMade = false;  // that backup was made by this launch
    bool SystemKeysOff = false;        // this launch switched the system keys off

    // The preparation starts: a launch is loading, nothing has failed, no
    // dependant copy has refused and the keys are as they were.
    void begin();
    // A step refused or failed: the launch no longer loads and has failed.
    void abandon();
    // After the game, or after a start that failed: nothing loads, nothing
    // failed, the game did not run and no group file copy is outstanding.
    void putToRest();
    // The group file copy is no longer outstanding: nothing to take out or
    // put back after the game.
    void forgetGroupCopy();
    // A refusal that the caller has told: back to not loading, with no
    // failure left over (the plain game's launch).
    void dismiss();
};
