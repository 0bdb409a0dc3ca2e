#include "filedata/Dependants.h"

#include "filedata/DependantLog.h"
#include "filedata/DependantRestore.h"
#include "frame/Conversions.h"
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

bool samePlace(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool anythingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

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

namespace {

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

const QString goOn = QStringLiteral("               Do you wish to Continue Loading?");

// A disk that fills up ends the copy but not the launch.
struct DiskFull {};

void throwIfDiskFull(const FileOpOutcome &outcome)
{
    if (outcome.result == FileOpOutcome::Failed && outcome.errorNumber == ErrNo::DiskFull)
        throw DiskFull();
}

// One run of the copy: the checks, the log an earlier launch left, the
// backups, the copies and the log, in that order.
class CopyRun {
public:
    CopyRun(const DependantInputs &in, DependantLists &lists, Dialogs &dialogs, FileOperations &files)
        : in(in), lists(lists), dialogs(dialogs), files(files)
    {
    }

    DependantOutcome run();

private:
    bool backupFolderReady();
    bool duplicatesRefused();
    bool entriesChecked();
    bool leftLogTakenOver();
    void backUpAll();
    void backUp(const QString &entry);
    bool backupKept(const QString &entry, const QString &source);
    void copyAll();
    void copyIn(const QString &entry);
    void writeLog(bool last = false);
    void listBackup(const QString &name);

    const DependantInputs &in;
    DependantLists &lists;
    Dialogs &dialogs;
    FileOperations &files;
    DependantOutcome outcome;

    DependantLog log;          // what the log names so far
    QSet<QString> leftCopies;  // names an earlier log lists as copied: never originals
    QSet<QString> leftBackups; // names an earlier log lists as backed up
    QSet<QString> skipped;     // entries whose game file could not be backed up
    QSet<QString> inPlace;     // entries that are the game-folder file itself
    QSet<QString> backedUpNow; // names whose backup the log names
    QString step = QStringLiteral("230");
    QString backupInHand;
    QString gameInHand;
};

bool CopyRun::backupFolderReady()
{
    const QString depends = backupFolder(in.programFolder);
    if (anythingAt(depends) || QDir().mkpath(depends))
        return true;
    const Msg::Answer go = dialogs.message(messageRequest(
        QStringLiteral("   KIV Could not create the Following Folder:") + crlf + depends + crlf + crlf +
            QStringLiteral("And so Could not Copy the Dependant Files Across") + crlf +
            QStringLiteral("            Do you wish to Continue?"),
        QStringLiteral("Folder Error") + Conv::numText(ErrNo::PathFileAccess), Msg::YesNo, Msg::Exclamation));
    if (go != Msg::Yes) {
        outcome.dependcopysuccess = false;
        outcome.DukeFail = true;
    }
    return false;
}

bool CopyRun::duplicatesRefused()
{
    for (qsizetype i = 0; i < in.entries.size(); ++i) {
        for (qsizetype j = 0; j < in.entries.size(); ++j) {
            if (i == j || in.entries.at(i).toUpper() != in.entries.at(j).toUpper())
                continue;
            dialogs.message(messageRequest(
                in.entries.at(i) + crlf + crlf +
                    QStringLiteral("There are Two Entries of This File in The Dependants List Saved") + crlf +
                    QStringLiteral("For this Map... You Must Select The Maps Properties and Remove ") + crlf +
                    QStringLiteral("One of the Duplicate Entries before you can Load the Map."),
                QStringLiteral("Duplicate Entries"), Msg::OkOnly, Msg::Exclamation));
            outcome.DukeFail = true;
            return true;
        }
    }
    return false;
}

// Every question comes before anything is backed up or copied.
bool CopyRun::entriesChecked()
{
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
                return false;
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
    return true;
}

// A log an earlier launch left (its restore never ran or could not finish)
// is taken over: the backups and copies it names that are still there stay
// named, so the restore after this game puts them right too, and a file it
// lists as copied is never backed up as if it were the game's own.
bool CopyRun::leftLogTakenOver()
{
    if (!QFileInfo(in.logPath).isFile())
        return true;
    DependantLog::Reading earlier;
    try {
        earlier = DependantLog::read(Conv::readDataText(in.logPath), in.programFolder);
    } catch (const KivError &) {
        // read below as a log that cannot be read
    }
    if (!earlier.ok) {
        // Its contents are unknown: it is kept aside, never written over.
        const QString kept = keepLogAside(in.logPath, files);
        if (!kept.isEmpty())
            return true;
        dialogs.message(messageRequest(
            QStringLiteral("The Dependant Log of an earlier Game cannot be Read, and could not be Moved Aside:") +
                crlf + in.logPath + crlf + crlf +
                QStringLiteral("The Dependant Files are not Copied, so that Nothing it Names is Lost."),
            QStringLiteral("Dependant Files"), Msg::OkOnly, Msg::Exclamation));
        outcome.dependcopysuccess = false;
        return false;
    }
    for (const LoggedFile &backup : std::as_const(earlier.log.backups)) {
        if (!anythingAt(backupPath(in.programFolder, backup.name)) || log.backupNamed(backup.name) >= 0)
            continue;
        log.backups << backup;
        leftBackups << backup.name.toUpper();
        const QString game = gamePath(in.gameFolder, backup.name);
        if (!lists.LstFilesBackedup.contains(game))
            lists.LstFilesBackedup << game;
    }
    for (const LoggedFile &copy : std::as_const(earlier.log.copies)) {
        const QString name = fileNameOf(copy.name);
        if (!anythingAt(gamePath(in.gameFolder, name)) || log.copyNamed(name) >= 0)
            continue;
        // Its backup gone from the backup folder was moved back by a restore
        // that a kill cut short: the file there is the game's own again.
        if (earlier.log.backupNamed(name) >= 0 && !anythingAt(backupPath(in.programFolder, name)))
            continue;
        log.copies << copy;
        leftCopies << name.toUpper();
        lists.LstFilesCopied << copy.name;
    }
    return true;
}

void CopyRun::writeLog(bool last)
{
    DependantLog written = log;
    written.exitAfterLaunch = last && in.exitAfterLaunch;
    written.pauseAfter = last && in.batchLaunch && in.pauseAfter;
    Conv::writeDataLines(in.logPath, written.lines(in.programFolder));
}

void CopyRun::listBackup(const QString &name)
{
    backedUpNow << name.toUpper();
    if (leftBackups.contains(name.toUpper()))
        return; // the log names it already
    log.backups << LoggedFile{name, QString::number(FileSystem::fileSize(backupInHand))};
    if (!lists.LstFilesBackedup.contains(gameInHand))
        lists.LstFilesBackedup << gameInHand;
    writeLog();
}

// An older backup of the name is kept: the game file may be replaced only
// when nothing of it would be lost.
bool CopyRun::backupKept(const QString &entry, const QString &source)
{
    if (sameContent(gameInHand, backupInHand) || sameContent(gameInHand, source))
        return true;
    dialogs.message(notCopied(entry, ErrNo::FileExists,
                              QStringLiteral("An older Backup of the File it would Replace is kept in ") +
                                  backupInHand + QStringLiteral(" and is not Overwritten.")));
    skipped << entry;
    return false;
}

void CopyRun::backUp(const QString &entry)
{
    step = QStringLiteral("30");
    const QString source = sourcePath(entry, in.target);
    gameInHand = gamePath(in.gameFolder, fileNameOf(entry));
    // The backup is named as the game file it keeps.
    const QString name = fileNameOf(gameInHand);
    backupInHand = backupPath(in.programFolder, name);
    if (samePlace(source, gameInHand)) {
        inPlace << entry;
        return;
    }
    if (QFileInfo(gameInHand).isDir()) {
        dialogs.message(notCopied(entry, ErrNo::PathFileAccess,
                                  QStringLiteral("A Folder of that Name is in the Duke Nukem Folder.")));
        skipped << entry;
        return;
    }
    // A copy an earlier launch left there is no original; nor is a name this
    // run has in hand already.
    if (leftCopies.contains(name.toUpper()) || backedUpNow.contains(name.toUpper()) || !anythingAt(gameInHand))
        return;
    if (anythingAt(backupInHand)) {
        if (backupKept(entry, source))
            listBackup(name);
        return;
    }
    step = QStringLiteral("46");
    const FileOpOutcome copied = files.copy({{gameInHand, backupInHand}}, false);
    throwIfDiskFull(copied);
    if (!copied.done() || !sameContent(gameInHand, backupInHand)) {
        if (copied.done())
            QFile::remove(backupInHand); // ours, and wrong
        dialogs.message(
            notCopied(entry, copied.done() ? ErrNo::PathFileAccess : copied.errorNumber,
                      QStringLiteral("The File it would Replace could not be Backed up: ") +
                          (copied.done() ? QStringLiteral("the Backup does not Match it.") : copied.message)));
        skipped << entry;
        return;
    }
    listBackup(name);
}

void CopyRun::backUpAll()
{
    for (const QString &entry : std::as_const(lists.LstFilesToProcess))
        backUp(entry);
}

// The log names the copy before it is made: a kill between the two leaves a
// log that names it, never a copy the log does not name.
void CopyRun::copyIn(const QString &entry)
{
    const QString source = sourcePath(entry, in.target);
    gameInHand = gamePath(in.gameFolder, fileNameOf(entry));
    backupInHand = backupPath(in.programFolder, fileNameOf(entry));
    // A copy an earlier launch left under this name is replaced by this one.
    const qsizetype earlier =
        leftCopies.contains(fileNameOf(gameInHand).toUpper()) ? log.copyNamed(fileNameOf(entry)) : -1;
    const std::optional<LoggedFile> replaced =
        earlier < 0 ? std::nullopt : std::optional<LoggedFile>(log.copies.takeAt(earlier));
    step = QStringLiteral("79");
    log.copies << LoggedFile{source.trimmed(), QString::number(FileSystem::fileSize(source))};
    writeLog();
    step = QStringLiteral("75");
    const FileOpOutcome copied = files.copy({{source, gameInHand}}, false);
    throwIfDiskFull(copied);
    if (!copied.done()) {
        log.copies.removeLast();
        if (replaced)
            log.copies << *replaced; // the earlier copy is still there
        writeLog();
        dialogs.message(notCopied(entry, copied.errorNumber, copied.message));
        return;
    }
    if (replaced) {
        lists.LstFilesCopied.removeOne(replaced->name);
        leftCopies.remove(fileNameOf(gameInHand).toUpper());
    }
    lists.LstFilesCopied << entry;
}

void CopyRun::copyAll()
{
    step = QStringLiteral("70");
    for (const QString &entry : std::as_const(lists.LstFilesToProcess))
        if (!skipped.contains(entry) && !inPlace.contains(entry))
            copyIn(entry);
    step = QStringLiteral("86");
    writeLog(true);
}

DependantOutcome CopyRun::run()
{
    if (in.entries.isEmpty())
        return outcome;
    lists.LstFilesToProcess.clear();
    lists.LstFilesCopied.clear();
    if (!backupFolderReady() || duplicatesRefused() || !entriesChecked() || !leftLogTakenOver())
        return outcome;
    log.played = in.launchedPath;
    log.playedOn = Conv::dateTimeText(in.now).remove(QLatin1Char(','));
    try {
        try {
            writeLog();
            backUpAll();
            copyAll();
        } catch (const KivError &error) {
            if (error.number() == ErrNo::DiskFull)
                throw DiskFull();
            throw;
        }
    } catch (const DiskFull &) {
        dialogs.message(messageRequest(QStringLiteral(" Disk is Full... Unable to Copy All Dependant Files"),
                                       QStringLiteral("Copy Error"), Msg::OkOnly, Msg::Critical));
    } catch (const KivError &error) {
        outcome.fault = DependantFault{
            step, error.number(), error.description(), {in.programFolder, backupInHand, QString(), gameInHand}};
        outcome.dependcopysuccess = false;
        outcome.restoreOffered = !lists.LstFilesCopied.isEmpty();
    }
    return outcome;
}

} // namespace

QString fileNameOf(const QString &entry)
{
    const qsizetype at = std::max(entry.lastIndexOf(QLatin1Char('\\')), entry.lastIndexOf(QLatin1Char('/')));
    return at < 0 ? entry : entry.mid(at + 1);
}

bool plainName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f ||
            c.unicode() == 0xfffd)
            return false;
    return Conv::lostCharacters(name, true).isEmpty();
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

QStringList backedUpFiles(const QString &programFolder)
{
    QStringList names;
    const QDir folder(backupFolder(programFolder));
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (plainName(name))
            names << name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

DependantOutcome CopyDependants(const DependantInputs &in, DependantLists &lists, Dialogs &dialogs,
                                FileOperations &files)
{
    return CopyRun(in, lists, dialogs, files).run();
}

bool logGameFolderCopy(const DependantInputs &in, const QString &source, const QString &backup, bool exiting)
{
    const QString name = fileNameOf(source);
    if (!plainName(name) || (!backup.isEmpty() && !plainName(fileNameOf(backup))))
        return false;
    DependantLog log;
    if (anythingAt(in.logPath)) {
        DependantLog::Reading earlier;
        try {
            earlier = DependantLog::read(Conv::readDataText(in.logPath), in.programFolder);
        } catch (const KivError &) {
            return false;
        }
        if (!earlier.ok)
            return false;
        log = earlier.log;
    } else {
        log.played = in.launchedPath;
        log.playedOn = Conv::dateTimeText(in.now).remove(QLatin1Char(','));
        log.pauseAfter = in.batchLaunch && in.pauseAfter;
    }
    if (!backup.isEmpty() && anythingAt(backup) && log.backupNamed(fileNameOf(backup)) < 0)
        log.backups << LoggedFile{fileNameOf(backup), QString::number(FileSystem::fileSize(backup))};
    if (log.copyNamed(name) < 0)
        log.copies << LoggedFile{source.trimmed(), QString::number(FileSystem::fileSize(source))};
    log.exitAfterLaunch = log.exitAfterLaunch || exiting;
    try {
        Conv::writeDataLines(in.logPath, log.lines(in.programFolder));
    } catch (const KivError &) {
        return false;
    }
    return true;
}

} // namespace Dependants
