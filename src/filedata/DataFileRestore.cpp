#include "filedata/DataFileRestore.h"

#include "frame/Conversions.h"
#include "platform/FileAttributes.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QFile>
#include <QFileInfo>

namespace DataFileRestore {

namespace {

const QString crlf = QStringLiteral("\r\n");

bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// The game file's attributes reset so that it can be replaced; Retry tries
// again, Cancel skips the file.
bool attributesReset(const QString &target, const DataFile &file, Dialogs &dialogs)
{
    while (!FileAttributes::setNormal(target)) {
        const Msg::Answer answer = dialogs.message(messageRequest(
            QStringLiteral("Cannot Remove the Current ") + file.shown + QStringLiteral(" file... It may be in use."),
            target, Msg::RetryCancel, Msg::Exclamation));
        if (answer != Msg::Retry)
            return false;
    }
    return true;
}

enum class Result { Restored, Skipped, NotFound, Failed };

Result restoreOne(const DataFile &file, const QString &set, const Inputs &in, Dialogs &dialogs, FileOperations &files)
{
    if (dialogs.message(messageRequest(file.question, QStringLiteral("Restore Duke Nukem Data Files."), Msg::YesNo,
                                       Msg::Question)) != Msg::Yes)
        return Result::Skipped;
    const PathRules &host = PathRules::host();
    const QString source = FileSystem::resolveCase(host.join(set, file.name));
    if (!QFileInfo(source).isFile())
        return Result::NotFound;
    const QString target = FileSystem::resolveCase(host.join(in.gameFolder, file.name));
    if (QFileInfo(target).exists() && !attributesReset(target, file, dialogs))
        return Result::Failed;
    const FileOpOutcome copied = QFileInfo(target).isDir()
                                     ? FileOpOutcome{FileOpOutcome::Failed, ErrNo::PathFileAccess, {}}
                                     : files.copy({{source, target}}, false);
    if (copied.done() && sameContent(source, target))
        return Result::Restored;
    dialogs.message(messageRequest(QStringLiteral("Cannot Restore the ") + file.shown +
                                       QStringLiteral(" File... Error ") +
                                       Conv::numText(copied.done() ? ErrNo::PathFileAccess : copied.errorNumber),
                                   target, Msg::OkOnly, Msg::Exclamation));
    return Result::Failed;
}

} // namespace

const QList<DataFile> &dataFiles()
{
    static const QList<DataFile> files{
        {QStringLiteral("USER.CON"), QStringLiteral("Restore User.con File to Duke Nukem Folder?"),
         QStringLiteral("User.con")},
        {QStringLiteral("GAME.CON"), QStringLiteral("Restore Game.con File to Duke Nukem Folder?"),
         QStringLiteral("Game.con")},
        {QStringLiteral("DEFS.CON"), QStringLiteral("Restore Defs.con File to Duke Nukem Folder?"),
         QStringLiteral("Defs.con")},
        {QStringLiteral("DUKE3D.CFG"), QStringLiteral("Restore Duke.cfg File to Duke Nukem Folder?"),
         QStringLiteral("Duke3d.cfg")},
        {QStringLiteral("Commit.dat"), QStringLiteral("Restore Commit.dat File to Duke Nukem Folder?"),
         QStringLiteral("Commit.dat")},
    };
    return files;
}

SetName setName(int versionRow, bool full, bool shareware)
{
    static const char *const codes[] = {"V10", "V11", "V12", "V13d", "V14"};
    SetName result;
    if (!full && !shareware) {
        result.refusal = messageRequest(QStringLiteral("There is an Error Determining Your Game Version...") + crlf +
                                            QStringLiteral("Check the Version in The `Options Page` Screen"),
                                        QStringLiteral("Version Error 740"), Msg::OkOnly, Msg::Exclamation);
        return result;
    }
    if (versionRow < 0 || versionRow > 4) {
        result.refusal = messageRequest(
            QStringLiteral("Cannot Determine Duke Version... Check the File Location in the Program options."),
            QStringLiteral("Version Error 702"), Msg::OkOnly, Msg::Exclamation);
        return result;
    }
    result.name = QLatin1String(codes[versionRow]) + (full ? QStringLiteral("Full") : QStringLiteral("SW"));
    return result;
}

QString setFolder(const QString &programFolder, const QString &name)
{
    const PathRules &host = PathRules::host();
    return FileSystem::resolveCase(host.join(host.join(programFolder, QStringLiteral("Data")), name));
}

MessageRequest summary(const QStringList &notFound, const QStringList &failed)
{
    if (notFound.isEmpty() && failed.isEmpty())
        return messageRequest(QStringLiteral("    Data Restore Completed...    "), QStringLiteral("Finished"),
                              Msg::OkOnly, Msg::Information);
    QStringList parts;
    if (!notFound.isEmpty())
        parts << QStringLiteral("The Following Files could not be found") + crlf + notFound.join(QStringLiteral(", "));
    if (!failed.isEmpty())
        parts << QStringLiteral("The Following Files could not be Restored") + crlf + failed.join(QStringLiteral(", "));
    return messageRequest(parts.join(crlf + crlf), QStringLiteral("Restore Backup"), Msg::OkOnly, Msg::Exclamation);
}

void RestoreDataFiles(const Inputs &in, Dialogs &dialogs, FileOperations &files)
{
    const SetName name = setName(in.versionRow, in.full, in.shareware);
    if (name.refusal) {
        dialogs.message(*name.refusal);
        return;
    }
    const QString set = setFolder(in.programFolder, name.name);
    if (!QFileInfo(set).exists()) {
        dialogs.message(messageRequest(QStringLiteral("There is No Backup For this Version Of Duke Nukem...") + crlf +
                                           QStringLiteral("The Files Would Have Be Stored in the Following Folder: ") +
                                           crlf + set,
                                       QStringLiteral("Restore Error"), Msg::OkOnly, Msg::Exclamation));
        return;
    }
    QStringList notFound;
    QStringList failed;
    for (const DataFile &file : dataFiles()) {
        const Result result = restoreOne(file, set, in, dialogs, files);
        if (result == Result::NotFound)
            notFound << file.shown;
        else if (result == Result::Failed)
            failed << file.shown;
    }
    dialogs.message(summary(notFound, failed));
}

} // namespace DataFileRestore
