#pragma once

#include "frame/DependantLists.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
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
// Whether a name can stand for a file of the game and backup folders and be
// written into the dependant log: not empty, not "." or "..", no separator,
// no control character, no U+FFFD (a name byte that is no letter reads as
// it, and leads to no file), nothing the log cannot hold.
bool plainName(const QString &name);
// The source of an entry: a full path as it stands, any other entry below
// the folder of the map or group file; found without regard to case.
QString sourcePath(const QString &entry, const QString &target);
QString backupFolder(const QString &programFolder);
// Something is at the path: a file, a folder, or a link even to nothing.
bool anythingAt(const QString &path);
// The backup and the game-folder file of a name (existing files of that
// name in another letter case are used).
QString backupPath(const QString &programFolder, const QString &name);
QString gamePath(const QString &gameFolder, const QString &name);
// Whether two plain files hold the same bytes.
bool sameContent(const QString &a, const QString &b);
// The files the backup folder holds, by name, sorted without regard to
// case; names that are no plain file names are left out.
QStringList backedUpFiles(const QString &programFolder);

// CopyDependants: checks the list, backs up every game file a dependant
// would replace (an older backup of that name is never deleted or
// overwritten; each backup is checked before its dependant is copied), then
// copies the dependants. The dependant log is written whole after each step
// and names each copy before it is made, so a log left by a kill names all
// that is displaced. A log left by an earlier launch is read first: what it
// names stays named in the new log, and a file it lists as copied is never
// taken for an original. Questions and warnings go through the dialog
// layer; the fault, the notice and the restore of an abandoned copy are the
// caller's.
DependantOutcome CopyDependants(const DependantInputs &in, DependantLists &lists, Dialogs &dialogs,
                                FileOperations &files);

// A file copied into the game folder for a launch, named in the dependant
// log as a copy, with the backup of the game-folder file it replaced (empty:
// none), just before the game starts: should no clean-up follow (the
// program ends right after the start, "exiting", which marks the log so, or
// it is killed during the game), the log's offer at the next start takes it
// out and puts the original back. A log that cannot be read is never
// written over. False when the log does not name them.
bool logGameFolderCopy(const DependantInputs &in, const QString &source, const QString &backup, bool exiting);

} // namespace Dependants
