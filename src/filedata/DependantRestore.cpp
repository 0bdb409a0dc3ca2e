#include "filedata/DependantRestore.h"

#include "filedata/DependantLog.h"
#include "filedata/Dependants.h"
#include "frame/Conversions.h"
#include "platform/FileAttributes.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Dependants {

namespace {

const QString crlf = QStringLiteral("\r\n");

MessageRequest copyNotRemoved(const QString &name)
{
    return messageRequest(QStringLiteral("Cannot Remove this Dependant File copied to the Duke Nukem Folder... (") +
                              Conv::numText(ErrNo::PermissionDenied) + QLatin1Char(')'),
                          QStringLiteral("Dependant file Restore: ") + name, Msg::OkOnly, Msg::Exclamation);
}

MessageRequest backupNotRestored(const QString &backup, const QString &gameFolder)
{
    return messageRequest(QStringLiteral("KIV Cannot Restore this Backedup File to the Duke Nukem Folder:") + crlf +
                              backup + QStringLiteral(" to ") + gameFolder + PathRules::host().separator(),
                          QString(), Msg::OkOnly, Msg::Exclamation);
}

MessageRequest whatIsLeft(const QString &logPath, const QStringList &copiesLeft, const QStringList &backupsLeft)
{
    const auto names = [](const QStringList &left) {
        return left.isEmpty() ? QStringLiteral("None") : left.join(QStringLiteral(", "));
    };
    return messageRequest(QStringLiteral("Some Dependant Files could not be Restored. The Dependant Log is kept:") +
                              crlf + logPath + crlf + crlf +
                              QStringLiteral("Not Removed from the Duke Nukem Folder: ") + names(copiesLeft) + crlf +
                              QStringLiteral("Not Restored from the Backup Folder: ") + names(backupsLeft),
                          QStringLiteral("Dependant Files"), Msg::OkOnly, Msg::Exclamation);
}

// A plain delete of a copy the program made; false when it is still there.
bool deleteCopy(const QString &copy)
{
    FileAttributes::setNormal(copy);
    QFile file(copy);
    return !QFileInfo(copy).isDir() && file.remove() && !anythingAt(copy);
}

QStringList fileNames(const QStringList &entries)
{
    QStringList names;
    for (const QString &entry : entries)
        names << fileNameOf(entry);
    return names;
}

// These entries leave the log, and the log goes once it names nothing more:
// one that cannot be read stays, and so does one an earlier run left that
// names more. False, with the warning to show, when it should go but stays.
bool narrowLog(const QString &logPath, const QString &programFolder, const QStringList &backups,
               const QStringList &copies, MessageRequest &warning, const QString &title)
{
    const int named = dropFromLog(logPath, programFolder, fileNames(backups), fileNames(copies));
    if (named > 0 || (named < 0 && anythingAt(logPath)))
        return true;
    return removeLog(logPath, warning, title);
}

// The end of a restore: what was put right leaves the log. What is left is
// named to the player.
void finishRestore(RestoreReport &report, const QString &logPath, const QString &programFolder,
                   const QStringList &doneBackups, const QStringList &doneCopies, const QStringList &copiesLeft,
                   const QStringList &backupsLeft, const QString &logTitle)
{
    MessageRequest warning;
    if (!narrowLog(logPath, programFolder, doneBackups, doneCopies, warning, logTitle))
        report.warnings << warning;
    if (copiesLeft.isEmpty() && backupsLeft.isEmpty())
        return;
    report.complete = false;
    report.warnings << whatIsLeft(logPath, copiesLeft, backupsLeft);
}

QStringList without(const QStringList &all, const QStringList &left)
{
    QStringList done;
    for (const QString &entry : all)
        if (!left.contains(entry))
            done << entry;
    return done;
}

// The copies of the work lists, less those whose backup will take their place.
QStringList removeCopies(const DependantLists &lists, const QString &gameFolder, const QSet<QString> &movedBack,
                         RestoreReport &report, QStringList &waitingForMove,
                         const std::function<void(const QString &)> &tell)
{
    QStringList copiesLeft;
    for (const QString &entry : std::as_const(lists.LstFilesCopied)) {
        const QString name = fileNameOf(entry);
        if (!plainName(name))
            continue;
        const QString copy = gamePath(gameFolder, name);
        if (!anythingAt(copy))
            continue;
        if (movedBack.contains(name.toUpper())) {
            waitingForMove << entry;
            continue;
        }
        tell(QStringLiteral("Deleting ") + copy);
        if (!deleteCopy(copy)) {
            report.warnings << copyNotRemoved(name);
            copiesLeft << entry;
        }
    }
    return copiesLeft;
}

QStringList moveBackups(const DependantLists &lists, const QString &gameFolder, const QString &programFolder,
                        FileOperations &files, RestoreReport &report, QSet<QString> &notMoved,
                        const std::function<void(const QString &)> &tell)
{
    QStringList backupsLeft;
    for (const QString &entry : std::as_const(lists.LstFilesBackedup)) {
        const QString name = fileNameOf(entry);
        const QString backup = backupPath(programFolder, name);
        if (!plainName(name) || !anythingAt(backup))
            continue;
        const QString target = gamePath(gameFolder, name);
        tell(QStringLiteral("Moving ") + backup + QStringLiteral(" Back to the Duke Nukem Folder"));
        // A folder of that name in the game folder is the player's: it is never replaced.
        const bool folderInTheWay = QFileInfo(target).isDir();
        const FileOpOutcome moved = folderInTheWay ? FileOpOutcome{FileOpOutcome::Failed, ErrNo::PathFileAccess, {}}
                                                   : files.move({{backup, target}}, false);
        if (!moved.done() || anythingAt(backup) || !anythingAt(target)) {
            report.warnings << backupNotRestored(backup, gameFolder);
            backupsLeft << entry;
            notMoved << name.toUpper();
        }
    }
    return backupsLeft;
}

// The dependant log dialog's questions.
const QString removingTitle = QStringLiteral("Removing Dependant Files");

bool removeAnyway(Dialogs &dialogs, const QString &target)
{
    return dialogs.message(messageRequest(
               QStringLiteral("KIV is about to Remove this File Copied to The Duke Nukem Folder:") + crlf + target +
                   crlf + crlf +
                   QStringLiteral("However the Size of this File does not Match the Size when it was Copied.") + crlf +
                   QStringLiteral("This Indicates that the File was not Actually Copied Over or that it has") + crlf +
                   QStringLiteral("Already Been Removed and that an Original was Restored in its place...") + crlf +
                   QStringLiteral("       Do you want to Remove this File Anyway?"),
               removingTitle, Msg::YesNo, Msg::Question, 2)) == Msg::Yes;
}

bool restoreAnyway(Dialogs &dialogs, const QString &backup, qint64 actual, const QString &recorded)
{
    return dialogs.message(messageRequest(
               QStringLiteral("This Backed-up File that is about to be Restored to the  ") + crlf +
                   QStringLiteral("Duke Nukem Folder Does not Appear to be the Correct File:") + crlf + crlf +
                   QStringLiteral("File Name:  ") + backup + crlf + QStringLiteral("Actual size:  ") +
                   Conv::numText(actual) + crlf + QStringLiteral("Recorded Size:  ") + recorded + crlf + crlf +
                   QStringLiteral("        Do you want to Restore this File Anyway?"),
               QStringLiteral("Restoring Original Files"), Msg::YesNo, Msg::Question, 2)) == Msg::Yes;
}

// A number the log holds as a file size. One beyond 64 bits (an infinity or
// NaN too) is no size, and so matches no file.
std::optional<qint64> asFileSize(double number)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(number >= -limit && number < limit))
        return std::nullopt;
    return qint64(number);
}

// The recorded size of a copy, when it is a number.
std::optional<qint64> recordedSize(const QString &text)
{
    try {
        return asFileSize(Conv::toNumber(text));
    } catch (const KivError &) {
        return std::nullopt;
    }
}

// One copy the log names; false when it is left in the game folder against
// the player's wish.
bool removeLoggedCopy(const LoggedFile &copy, const QString &target, Dialogs &dialogs, FileOperations &files,
                      RestoreReport &report)
{
    if (!anythingAt(target)) {
        dialogs.message(messageRequest(QStringLiteral("This File has Already been Removed...") + crlf + target,
                                       removingTitle, Msg::OkOnly, Msg::Information));
        return true;
    }
    const bool sizeMatches = recordedSize(copy.size) == FileSystem::fileSize(target) && !QFileInfo(target).isDir();
    if (!sizeMatches && !removeAnyway(dialogs, target))
        return true; // kept, as the player chose
    // A file that does not match what was copied may be the player's own:
    // it goes to the trash rather than for good.
    const bool removed = sizeMatches ? deleteCopy(target) : files.remove({target}).done() && !anythingAt(target);
    if (!removed)
        report.warnings << copyNotRemoved(fileNameOf(target));
    return removed;
}

bool restoreLoggedBackup(const LoggedFile &backup, const QString &gameFolder, const QString &programFolder,
                         Dialogs &dialogs, FileOperations &files, RestoreReport &report)
{
    const QString path = backupPath(programFolder, backup.name);
    if (!anythingAt(path)) {
        dialogs.message(messageRequest(QStringLiteral("This File does not exist... It May have already been Restored."),
                                       path, Msg::OkOnly, Msg::Information));
        return true;
    }
    const qint64 actual = FileSystem::fileSize(path);
    if (asFileSize(Conv::leadingNumber(backup.size)) != actual && !restoreAnyway(dialogs, path, actual, backup.size))
        return true; // skipped, as the player chose
    const QString target = gamePath(gameFolder, fileNameOf(path));
    const bool folderInTheWay = QFileInfo(target).isDir() || !QFileInfo(path).isFile();
    if (folderInTheWay || !files.copy({{path, target}}, false).done()) {
        report.warnings << backupNotRestored(path, gameFolder);
        return false;
    }
    return true;
}

} // namespace

RestoreReport SubRestore(DependantLists &lists, const QString &gameFolder, const QString &programFolder,
                         const QString &logPath, FileOperations &files,
                         const std::function<void(const QString &)> &status)
{
    RestoreReport report;
    auto tell = [&status](const QString &text) {
        if (status)
            status(text);
    };

    // A copy whose name has a backup is replaced by the backup's move, so the
    // game folder is never without that file.
    QSet<QString> movedBack;
    for (const QString &entry : std::as_const(lists.LstFilesBackedup))
        if (anythingAt(backupPath(programFolder, fileNameOf(entry))))
            movedBack << fileNameOf(entry).toUpper();

    QStringList waitingForMove;
    QStringList copiesLeft = removeCopies(lists, gameFolder, movedBack, report, waitingForMove, tell);
    QSet<QString> notMoved;
    const QStringList backupsLeft = moveBackups(lists, gameFolder, programFolder, files, report, notMoved, tell);
    for (const QString &entry : std::as_const(waitingForMove))
        if (notMoved.contains(fileNameOf(entry).toUpper()))
            copiesLeft << entry;

    finishRestore(report, logPath, programFolder, without(lists.LstFilesBackedup, backupsLeft),
                  without(lists.LstFilesCopied, copiesLeft), copiesLeft, backupsLeft, QStringLiteral("File Error"));
    if (report.complete) {
        lists.clear();
    } else {
        lists.LstFilesCopied = copiesLeft;
        lists.LstFilesBackedup = backupsLeft;
        lists.LstFilesToProcess.clear();
    }
    return report;
}

RestoreReport restoreFromLog(const DependantLog &log, const QString &gameFolder, const QString &programFolder,
                             const QString &logPath, Dialogs &dialogs, FileOperations &files)
{
    RestoreReport report;
    QStringList copiesLeft;
    QStringList allCopies;
    QStringList allBackups;
    for (const LoggedFile &copy : log.copies)
        allCopies << copy.name;
    for (const LoggedFile &backup : log.backups)
        allBackups << backup.name;
    for (const LoggedFile &copy : log.copies) {
        const QString name = fileNameOf(copy.name);
        // The backup of that name takes the copy's place below. One already
        // gone from the backup folder was moved back by a restore that a
        // kill cut short: the file there is the game's own again.
        if (log.backupNamed(name) >= 0)
            continue;
        if (!removeLoggedCopy(copy, gamePath(gameFolder, name), dialogs, files, report))
            copiesLeft << copy.name;
    }
    QStringList backupsLeft;
    for (const LoggedFile &backup : log.backups) {
        if (restoreLoggedBackup(backup, gameFolder, programFolder, dialogs, files, report))
            continue;
        backupsLeft << backup.name;
        // Its copy stays named, since nothing took its place.
        if (const qsizetype copy = log.copyNamed(backup.name); copy >= 0)
            copiesLeft << log.copies.at(copy).name;
    }
    finishRestore(report, logPath, programFolder, without(allBackups, backupsLeft), without(allCopies, copiesLeft),
                  copiesLeft, backupsLeft,
                  QStringLiteral("File Error ") + Conv::numText(110) + QLatin1Char(':') +
                      Conv::numText(ErrNo::PermissionDenied));
    return report;
}

bool forgetListed(const DependantLists &lists, const QString &logPath, const QString &programFolder,
                  MessageRequest &warning, const QString &title)
{
    return narrowLog(logPath, programFolder, lists.LstFilesBackedup, lists.LstFilesCopied, warning, title);
}

bool forgetGameFolderCopy(const QString &logPath, const QString &programFolder, const QString &source,
                          const QString &backup, MessageRequest &warning, const QString &title)
{
    const auto named = [](const QString &path) { return path.isEmpty() ? QStringList() : QStringList{path}; };
    return narrowLog(logPath, programFolder, named(backup), named(source), warning, title);
}

bool removeLog(const QString &logPath, MessageRequest &warning, const QString &title)
{
    if (!anythingAt(logPath))
        return true;
    FileAttributes::setNormal(logPath);
    if (QFile::remove(logPath) && !anythingAt(logPath))
        return true;
    warning = messageRequest(QStringLiteral("            KIV Could not Remove the Following File...") + crlf + logPath +
                                 crlf + QStringLiteral("You must use Windows Explorer to Delete this File Manually."),
                             title, Msg::OkOnly, Msg::Exclamation);
    return false;
}

QString keepLogAside(const QString &logPath, FileOperations &files)
{
    const PathRules &host = PathRules::host();
    const QString folder = host.folder(logPath);
    for (int n = 1; n < 1000; ++n) {
        const QString name = QStringLiteral("Depend.bad") + (n == 1 ? QString() : QString::number(n));
        const QString aside = host.join(folder, name);
        if (anythingAt(FileSystem::resolveCase(aside)))
            continue;
        return files.rename(logPath, aside, false).done() ? aside : QString();
    }
    return QString();
}

int dropFromLog(const QString &logPath, const QString &programFolder, const QStringList &backupNames,
                const QStringList &copyNames)
{
    DependantLog::Reading reading;
    try {
        reading = DependantLog::read(Conv::readDataText(logPath), programFolder);
    } catch (const KivError &) {
        return -1;
    }
    if (!reading.ok)
        return -1;
    DependantLog narrowed = reading.log;
    narrowed.backups.clear();
    narrowed.copies.clear();
    for (const LoggedFile &backup : std::as_const(reading.log.backups))
        if (!backupNames.contains(backup.name, Qt::CaseInsensitive))
            narrowed.backups << backup;
    for (const LoggedFile &copy : std::as_const(reading.log.copies))
        if (!copyNames.contains(fileNameOf(copy.name), Qt::CaseInsensitive))
            narrowed.copies << copy;
    const int named = int(narrowed.backups.size() + narrowed.copies.size());
    if (named > 0 && narrowed != reading.log) {
        try {
            Conv::writeDataLines(logPath, narrowed.lines(programFolder));
        } catch (const KivError &) {
            // The whole log stays: it names more than is left, never less.
        }
    }
    return named;
}

} // namespace Dependants
