#pragma once

#include "frame/DependantLists.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class FileOperations;

// What the dependant copy of one launch works from.
struct DependantInputs {
    QStringList entries;          // the properties' dependant list, as stored, in list order
    QString target;               // tar: the map or group file whose properties they are
    QString gameFolder;           // pd
    QString programFolder;        // lad
    QString logPath;              // dumpfile1: Depend.dat in the program folder
    QString launchedPath;         // umdf
    QString gameProgram;          // PF: the game program's file name
    bool exitAfterLaunch = false; // exital
    bool batchLaunch = false;     // usp
    bool pauseAfter = false;      // cpdl, enabled and ticked
    QDateTime now;
};

struct DependantFault {
    QString step;
    int number = 0;
    QString description;
    QStringList context; // ProStatus1 upwards
};

struct DependantOutcome {
    bool dependcopysuccess = true;       // false: the launch must not go ahead
    bool DukeFail = false;               // true: set DukeFail; it is never cleared here
    bool restoreOffered = false;         // it gave up after copying: tell the player and show the restore
    std::optional<DependantFault> fault; // an unexpected failure, reported before the restore
};

// The dependant files of a map or group file: copied into the game folder
// before a launch, the game files they replace backed up first into the
// program folder's "Depends", and taken back out after the game.
namespace Dependants {

// An entry's file name: the text after its last separator (\ or /).
QString fileNameOf(const QString &entry);
// Whether a file name can be put into the game and backup folders: not
// empty, not "." or "..".
bool plainName(const QString &name);
// The source of an entry: a full path as it stands, any other entry below
// the folder of the map or group file; found without regard to case.
QString sourcePath(const QString &entry, const QString &target);
QString backupFolder(const QString &programFolder);
// The backup and the game-folder file of a name (existing files of that
// name in another letter case are used).
QString backupPath(const QString &programFolder, const QString &name);
QString gamePath(const QString &gameFolder, const QString &name);

// CopyDependants: checks the list, backs up every game file a dependant
// would replace (an older backup of that name is never deleted or
// overwritten; each backup is checked before its dependant is copied), then
// copies the dependants and writes the dependant log. Questions and warnings
// go through the dialog layer; the fault, the notice and the restore of an
// abandoned copy are the caller's.
DependantOutcome CopyDependants(const DependantInputs &in, DependantLists &lists, Dialogs &dialogs,
                                FileOperations &files);

struct RestoreReport {
    QList<MessageRequest> warnings; // to show, in order; a null title is the program's title
    bool complete = true;           // false: something is left, and so are the log and its list entries
};

// SubRestore: removes the copies from the game folder and moves the backups
// back, checking each; the log and the lists go only when everything went
// back, else what is left stays listed and the failures are named.
RestoreReport SubRestore(DependantLists &lists, const QString &gameFolder, const QString &programFolder,
                         const QString &logPath, FileOperations &files,
                         const std::function<void(const QString &)> &status = {});

// Deletes the dependant log; false (with the warning to show) when it stays.
bool removeLog(const QString &logPath, MessageRequest &warning, const QString &title);

} // namespace Dependants
