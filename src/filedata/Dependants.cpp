#include "filedata/Dependants.h"

#include "frame/Conversions.h"
#include "platform/FileAttributes.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Dependants {

namespace {

const QString crlf = QStringLiteral("\r\n");

// "Exists" as the dependant copy means it for a source: a plain file that is
// not hidden.
bool plainFileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

bool anythingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool samePlace(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Whether two files hold the same bytes.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (!QFileInfo(a).isFile() || !QFileInfo(b).isFile() || fa.size() != fb.size())
        return false;
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        const QByteArray ba = fa.read(1 << 16);
        if (ba != fb.read(ba.size()))
            return false;
    }
    return fb.atEnd();
}

bool isGameProgram(const QString &name, const QString &gameProgram)
{
    const QString upper = name.toUpper();
    return upper == gameProgram.toUpper() || upper.endsWith(QLatin1String(".EXE")) ||
           upper.endsWith(QLatin1String(".COM")) || upper.endsWith(QLatin1String(".BAT"));
}

QString fileError(int number)
{
    return QStringLiteral("File Error ") + Conv::numText(number);
}

MessageRequest notCopied(const QString &entry, int number, const QString &description)
{
    return messageRequest(QStringLiteral("KIV Could not Copy this Dependant File to The Duke Nukem Folder: ") + crlf +
                              entry + crlf + crlf + description,
                          fileError(number), Msg::OkOnly, Msg::Exclamation);
}

// A disk that fills up ends the copy but not the launch.
struct DiskFull {};

} // namespace

QString fileNameOf(const QString &entry)
{
    const qsizetype at = std::max(entry.lastIndexOf(QLatin1Char('\\')), entry.lastIndexOf(QLatin1Char('/')));
    return at < 0 ? entry : entry.mid(at + 1);
}

bool plainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

QString sourcePath(const QString &entry, const QString &target)
{
    const PathRules &host = PathRules::host();
    if (host.isAbsolute(entry) || PathRules::windows().isAbsolute(entry))
        return FileSystem::resolveCase(entry);
    QString relative = entry;
    relative.replace(QLatin1Char('\\'), host.separator());
    return FileSystem::resolveCase(host.join(host.folder(target), relative));
}

QString backupFolder(const QString &programFolder)
{
    return FileSystem::resolveCase(PathRules::host().join(programFolder, QStringLiteral("Depends")));
}

QString backupPath(const QString &programFolder, const QString &name)
{
    return FileSystem::resolveCase(PathRules::host().join(backupFolder(programFolder), name));
}

QString gamePath(const QString &gameFolder, const QString &name)
{
    return FileSystem::resolveCase(PathRules::host().join(gameFolder, name));
}

DependantOutcome CopyDependants(const DependantInputs &in, DependantLists &lists, Dialogs &dialogs,
                                FileOperations &files)
{
    DependantOutcome outcome;
    if (in.entries.isEmpty())
        return outcome;
    lists.LstFilesToProcess.clear();
    lists.LstFilesCopied.clear();

    // The backup folder.
    const QString depends = backupFolder(in.programFolder);
    if (!anythingAt(depends) && !QDir().mkpath(depends)) {
        const Msg::Answer go = dialogs.message(messageRequest(
            QStringLiteral("   KIV Could not create the Following Folder:") + crlf + depends + crlf + crlf +
                QStringLiteral("And so Could not Copy the Dependant Files Across") + crlf +
                QStringLiteral("            Do you wish to Continue?"),
            QStringLiteral("Folder Error") + Conv::numText(ErrNo::PathFileAccess), Msg::YesNo, Msg::Exclamation));
        if (go != Msg::Yes) {
            outcome.dependcopysuccess = false;
            outcome.DukeFail = true;
        }
        return outcome;
    }

    // Two entries of one file.
    for (qsizetype i = 0; i < in.entries.size(); ++i) {
        for (qsizetype j = 0; j < in.entries.size(); ++j) {
            if (i != j && in.entries.at(i).toUpper() == in.entries.at(j).toUpper()) {
                dialogs.message(messageRequest(
                    in.entries.at(i) + crlf + crlf +
                        QStringLiteral("There are Two Entries of This File in The Dependants List "
                                       "Saved") +
                        crlf +
                        QStringLiteral("For this Map... You Must Select The Maps Properties and "
                                       "Remove ") +
                        crlf + QStringLiteral("One of the Duplicate Entries before you can Load the Map."),
                    QStringLiteral("Duplicate Entries"), Msg::OkOnly, Msg::Exclamation));
                outcome.DukeFail = true;
                return outcome;
            }
        }
    }

    // Every question comes before anything is backed up or copied.
    const QString goOn = QStringLiteral("               Do you wish to Continue Loading?");
    for (const QString &entry : in.entries) {
        const QString name = fileNameOf(entry);
        QString reason;
        if (!plainName(name))
            reason = QStringLiteral("This Dependant File Can Not Be Copied Because its Name is not a File Name...");
        else if (!plainFileExists(sourcePath(entry, in.target)))
            reason = QStringLiteral("This Dependant File Can Not Be Copied Because it Cannot be Found...");
        if (!reason.isEmpty()) {
            if (dialogs.message(messageRequest(reason + crlf + crlf + goOn, entry, Msg::YesNo, Msg::Exclamation)) !=
                Msg::Yes) {
                outcome.dependcopysuccess = false;
                return outcome;
            }
            continue;
        }
        const QString game = gamePath(in.gameFolder, name);
        if (anythingAt(game) && isGameProgram(name, in.gameProgram)) {
            const Msg::Answer copy = dialogs.message(messageRequest(
                QStringLiteral("This Dependant File would Replace one of the Game's own Programs:") + crlf + game +
                    crlf + crlf + QStringLiteral("               Do you want to Copy it Anyway?"),
                entry, Msg::YesNo, Msg::Exclamation, 2));
            if (copy != Msg::Yes)
                continue;
        }
        lists.LstFilesToProcess << entry;
    }
    lists.LstFilesToProcess.sort(Qt::CaseInsensitive);

    QStringList log{
        QStringLiteral("KIV Dependant Files Coping"), in.launchedPath, Conv::dateTimeText(in.now), QStringLiteral(" "),
        QStringLiteral("<< Files Backed-up to ") + PathRules::host().join(in.programFolder, QStringLiteral("Depends")) +
            PathRules::host().separator()};
    QString step = QStringLiteral("230");
    QString backupInHand;
    QString gameInHand;
    auto writeLog = [&] { Conv::writeLines8(in.logPath, log); };

    try {
        try {
            writeLog();

            // Backups: all of them before any copy.
            QSet<QString> skipped; // entries whose game file could not be backed up
            QSet<QString> inPlace; // entries that are the game-folder file itself
            QSet<QString> handled; // names backed up (or found backed up) in this call
            for (const QString &entry : std::as_const(lists.LstFilesToProcess)) {
                step = QStringLiteral("30");
                const QString source = sourcePath(entry, in.target);
                gameInHand = gamePath(in.gameFolder, fileNameOf(entry));
                // The backup is named as the game file it keeps.
                const QString name = fileNameOf(gameInHand);
                backupInHand = backupPath(in.programFolder, name);
                if (samePlace(source, gameInHand)) {
                    inPlace << entry;
                    continue;
                }
                if (QFileInfo(gameInHand).isDir()) {
                    dialogs.message(notCopied(entry, ErrNo::PathFileAccess,
                                              QStringLiteral("A Folder of that Name is in the Duke Nukem Folder.")));
                    skipped << entry;
                    continue;
                }
                if (handled.contains(name.toUpper()) || !anythingAt(gameInHand))
                    continue;
                if (anythingAt(backupInHand)) {
                    // An older backup may be the only original: it is kept, and the game file
                    // may be replaced only when nothing of it would be lost.
                    if (!sameContent(gameInHand, backupInHand) && !sameContent(gameInHand, source)) {
                        dialogs.message(notCopied(entry, ErrNo::FileExists,
                                                  QStringLiteral("An older Backup of the File it would Replace is "
                                                                 "kept in ") +
                                                      backupInHand + QStringLiteral(" and is not Overwritten.")));
                        skipped << entry;
                        continue;
                    }
                } else {
                    step = QStringLiteral("46");
                    const FileOpOutcome copied = files.copy({{gameInHand, backupInHand}}, false);
                    if (copied.result == FileOpOutcome::Failed && copied.errorNumber == ErrNo::DiskFull)
                        throw DiskFull();
                    if (!copied.done() || !sameContent(gameInHand, backupInHand)) {
                        if (copied.done())
                            QFile::remove(backupInHand); // ours, and wrong
                        dialogs.message(notCopied(
                            entry, copied.done() ? ErrNo::PathFileAccess : copied.errorNumber,
                            QStringLiteral("The File it would Replace could not be Backed up: ") +
                                (copied.done() ? QStringLiteral("the Backup does not Match it.") : copied.message)));
                        skipped << entry;
                        continue;
                    }
                }
                handled << name.toUpper();
                log << name << QString::number(FileSystem::fileSize(backupInHand));
                lists.LstFilesBackedup << gameInHand;
                writeLog();
            }

            step = QStringLiteral("70");
            log << QString() << QStringLiteral("<< Files Copied to The Duke Nukem Folder:");
            writeLog();

            for (const QString &entry : std::as_const(lists.LstFilesToProcess)) {
                if (skipped.contains(entry) || inPlace.contains(entry))
                    continue;
                step = QStringLiteral("75");
                const QString source = sourcePath(entry, in.target);
                gameInHand = gamePath(in.gameFolder, fileNameOf(entry));
                backupInHand = backupPath(in.programFolder, fileNameOf(entry));
                const FileOpOutcome copied = files.copy({{source, gameInHand}}, false);
                if (copied.result == FileOpOutcome::Failed && copied.errorNumber == ErrNo::DiskFull)
                    throw DiskFull();
                if (!copied.done()) {
                    dialogs.message(notCopied(entry, copied.errorNumber, copied.message));
                    continue;
                }
                step = QStringLiteral("79");
                lists.LstFilesCopied << entry;
                log << source.trimmed() << QString::number(FileSystem::fileSize(source));
                writeLog();
            }

            step = QStringLiteral("86");
            log << QStringLiteral("<< FINISHED");
            if (in.exitAfterLaunch)
                log << QStringLiteral("<< EXIT AFTER LAUNCH");
            if (in.batchLaunch && in.pauseAfter)
                log << QStringLiteral("EXIT AFTER LAUNCH");
            writeLog();
        } catch (const KivError &error) {
            if (error.number() == ErrNo::DiskFull)
                throw DiskFull();
            throw;
        }
    } catch (const DiskFull &) {
        dialogs.message(messageRequest(QStringLiteral(" Disk is Full... Unable to Copy All Dependant Files"),
                                       QStringLiteral("Copy Error"), Msg::OkOnly, Msg::Critical));
        return outcome;
    } catch (const KivError &error) {
        outcome.fault = DependantFault{
            step, error.number(), error.description(), {in.programFolder, backupInHand, QString(), gameInHand}};
        outcome.dependcopysuccess = false;
        outcome.restoreOffered = !lists.LstFilesCopied.isEmpty();
    }
    return outcome;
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

    QStringList copiesLeft;
    QStringList waitingForMove;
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
        FileAttributes::setNormal(copy);
        QFile file(copy);
        if (QFileInfo(copy).isDir() || !file.remove() || anythingAt(copy)) {
            report.warnings << messageRequest(
                QStringLiteral("Cannot Remove this Dependant File copied to the Duke Nukem "
                               "Folder... (") +
                    Conv::numText(ErrNo::PermissionDenied) + QLatin1Char(')'),
                QStringLiteral("Dependant file Restore: ") + name, Msg::OkOnly, Msg::Exclamation);
            copiesLeft << entry;
        }
    }

    QStringList backupsLeft;
    QSet<QString> notMoved;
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
            report.warnings << messageRequest(
                QStringLiteral("KIV Cannot Restore this Backedup File to the Duke Nukem Folder:") + crlf + backup +
                    QStringLiteral(" to ") + gameFolder + PathRules::host().separator(),
                QString(), Msg::OkOnly, Msg::Exclamation);
            backupsLeft << entry;
            notMoved << name.toUpper();
        }
    }
    for (const QString &entry : std::as_const(waitingForMove))
        if (notMoved.contains(fileNameOf(entry).toUpper()))
            copiesLeft << entry;

    if (copiesLeft.isEmpty() && backupsLeft.isEmpty()) {
        MessageRequest warning;
        if (!removeLog(logPath, warning, QStringLiteral("File Error")))
            report.warnings << warning;
        lists.clear();
        return report;
    }
    report.complete = false;
    lists.LstFilesCopied = copiesLeft;
    lists.LstFilesBackedup = backupsLeft;
    lists.LstFilesToProcess.clear();
    report.warnings << messageRequest(
        QStringLiteral("Some Dependant Files could not be Restored. The Dependant Log is kept:") + crlf + logPath +
            crlf + crlf + QStringLiteral("Not Removed from the Duke Nukem Folder: ") +
            (copiesLeft.isEmpty() ? QStringLiteral("None") : copiesLeft.join(QStringLiteral(", "))) + crlf +
            QStringLiteral("Not Restored from the Backup Folder: ") +
            (backupsLeft.isEmpty() ? QStringLiteral("None") : backupsLeft.join(QStringLiteral(", "))),
        QStringLiteral("Dependant Files"), Msg::OkOnly, Msg::Exclamation);
    return report;
}

} // namespace Dependants
