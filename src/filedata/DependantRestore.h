#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <functional>

class FileOperations;
struct DependantLists;
struct DependantLog;

// Taking the dependant files back out of the game folder and putting the
// backed-up game files back: after the game from the copy's work lists, and
// from a dependant log that an earlier run left.
namespace Dependants {

struct RestoreReport {
    QList<MessageRequest> warnings; // to show, in order; a null title is the program's title
    bool complete = true;           // false: something is left, and so are the log and its list entries
};

// SubRestore: removes the copies from the game folder and moves the backups
// back, checking each; the log and the lists go only when everything went
// back, else what is left stays listed (in the lists and the log) and the
// failures are named.
RestoreReport SubRestore(DependantLists &lists, const QString &gameFolder, const QString &programFolder,
                         const QString &logPath, FileOperations &files,
                         const std::function<void(const QString &)> &status = {});

// The dependant log dialog's Yes: removes the copies the log names and
// copies the backups it names back (they stay in the backup folder). A copy
// whose name the log names as backed up is never removed: its backup
// replaces it, so the game folder never lacks the file, or replaced it
// already (a restore after the game that a kill cut short moved the backup
// back, and the file there is the game's own). Questions and notices go through the
// dialog layer as they come; what cannot be done is named at the end, and
// the log is then rewritten to name only that.
RestoreReport restoreFromLog(const DependantLog &log, const QString &gameFolder, const QString &programFolder,
                             const QString &logPath, Dialogs &dialogs, FileOperations &files);

// The restore dialog's No: the copies and backups the lists name stay where
// they are and the log forgets them; it is deleted once it names nothing
// more (a log an earlier run left names more, and stays to be offered).
// False, with the warning to show, when it should go but stays.
bool forgetListed(const DependantLists &lists, const QString &logPath, const QString &programFolder,
                  MessageRequest &warning, const QString &title);

// A copy logGameFolderCopy named, and the backup of what it replaced (each
// empty: stays named), leave the log once the player has dealt with them
// after the game; the log goes once it names nothing more. False, with the
// warning to show, when it should go but stays.
bool forgetGameFolderCopy(const QString &logPath, const QString &programFolder, const QString &source,
                          const QString &backup, MessageRequest &warning, const QString &title);

// Deletes the dependant log; false (with the warning to show) when it stays.
bool removeLog(const QString &logPath, MessageRequest &warning, const QString &title);

// Keeps a log that cannot be read: renames it to "Depend.bad" beside it (or
// "Depend.bad2" and on when that is taken). The new path, empty when it
// could not be moved.
QString keepLogAside(const QString &logPath, FileOperations &files);

// Takes the backups and copies of these game-folder names out of the log
// (rewriting it when anything else is left) and gives the number of files it
// still names; -1 when it cannot be read.
int dropFromLog(const QString &logPath, const QString &programFolder, const QStringList &backupNames,
                const QStringList &copyNames);

} // namespace Dependants
