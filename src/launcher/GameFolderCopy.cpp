#include "launcher/GameFolderCopy.h"

#include "filedata/Dependants.h"
#include "frame/ProgramContext.h"
#include "frame/ProgramState.h"
#include "launcher/CompanionStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GameFolderCopy {

namespace {

const QString crlf = QStringLiteral("\r\n");

bool replaceWanted(ProgramContext &ctx, const Request &request, const QString &backup)
{
    if (request.asked)
        return true;
    return ctx.msgBox(QStringLiteral("The Duke Nukem Folder already holds a File named ") +
                          QFileInfo(request.target).fileName() + QStringLiteral("...") + crlf +
                          QStringLiteral("Replace it? It will be Backed up first to:") + crlf + backup,
                      Msg::YesNo, Msg::Exclamation, request.title) == Msg::Yes;
}

// The game-folder file into the backup folder; false when it cannot be (told).
bool backUp(ProgramContext &ctx, const Request &request, Outcome &outcome)
{
    const QString &target = request.target;
    const QString &backup = outcome.backup;
    const QString cannot = QStringLiteral("Cannot Back up ") + target + QStringLiteral("... ");
    if (Dependants::anythingAt(backup)) {
        if (Dependants::sameContent(backup, target))
            return true; // already kept there
        // A backup a dependant log may name stays: the log's restore reads
        // a backup gone from the folder as one already put back.
        const bool trashable =
            request.olderBackupToTrash && QFileInfo(backup).isFile() && !Dependants::anythingAt(ctx.state().dumpfile1);
        if (!trashable || !ctx.files().remove({backup}).done() || Dependants::anythingAt(backup)) {
            ctx.msgBox(cannot + backup + QStringLiteral(" is already there. Nothing was Copied."), Msg::OkOnly,
                       Msg::Exclamation, request.title);
            return false;
        }
    }
    if (QFileInfo(target).isFile()) {
        QDir().mkpath(Dependants::backupFolder(ctx.buffer().lad()));
        const FileOpOutcome saved = ctx.files().copy({{target, backup}}, true);
        outcome.backupMade = saved.done();
        if (saved.done())
            return true;
        ctx.msgBox(cannot + QStringLiteral("Nothing was Copied.") + crlf + saved.message, Msg::OkOnly, Msg::Exclamation,
                   request.title);
        return false;
    }
    ctx.msgBox(cannot + QStringLiteral("Nothing was Copied."), Msg::OkOnly, Msg::Exclamation, request.title);
    return false;
}

// A copy that failed left the game-folder file as it was: a backup made for
// it goes again, so that it stands in the way of no later launch.
void dropFreshBackup(Outcome &outcome, const QString &target)
{
    if (outcome.backupMade && Dependants::sameContent(outcome.backup, target) && QFile::remove(outcome.backup)) {
        outcome.backup.clear();
        outcome.backupMade = false;
    }
}

} // namespace

Outcome intoGame(ProgramContext &ctx, const Request &request)
{
    Outcome outcome;
    if (CompanionStart::samePlace(request.source, request.target))
        return outcome;
    if (Dependants::anythingAt(request.target)) {
        if (Dependants::sameContent(request.source, request.target))
            return outcome;
        outcome.backup = Dependants::backupPath(ctx.buffer().lad(), QFileInfo(request.target).fileName());
        if (!replaceWanted(ctx, request, outcome.backup)) {
            outcome.backup.clear();
            outcome.result = Result::Declined;
            return outcome;
        }
        if (!backUp(ctx, request, outcome)) {
            outcome.backup.clear();
            outcome.backupMade = false;
            outcome.result = Result::Stopped;
            return outcome;
        }
    }
    outcome.copy = ctx.files().copy({{request.source, request.target}}, false);
    outcome.result = outcome.copy.done() ? Result::Copied : Result::Failed;
    if (!outcome.copy.done())
        dropFreshBackup(outcome, request.target);
    return outcome;
}

FileOpOutcome putBack(ProgramContext &ctx, const QString &backup, bool backupMade, const QString &target)
{
    if (backupMade)
        return ctx.files().move({{backup, target}}, false);
    return ctx.files().copy({{backup, target}}, false);
}

} // namespace GameFolderCopy
