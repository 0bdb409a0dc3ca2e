#include "mainwindow/DeleteCommands.h"

#include "files/FrmCopyProgress.h"
#include "frame/Conversions.h"
#include "frame/ProgramContext.h"
#include "frame/ProgramOptions.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"

namespace DeleteCommands {

namespace {

void tellFailure(ProgramContext &ctx, const FileOpOutcome &outcome, const QString &title)
{
    if (outcome.result == FileOpOutcome::Failed)
        ctx.msgBox(outcome.message, Msg::OkOnly, Msg::Exclamation,
                   title + QStringLiteral(" ") + Conv::numText(outcome.errorNumber));
}

// Whether the folder is, or holds, the root, the game folder or the favorites folder.
bool holdsProtected(ProgramContext &ctx, const QString &folder)
{
    if (folder.isEmpty())
        return true;
    const QString candidate = FileSystem::canonical(folder);
    if (candidate == QLatin1String("/"))
        return true;
    for (const QString &kept : {ctx.options().gameFolder(), ctx.options().favoritesFolder()}) {
        if (kept.trimmed().isEmpty())
            continue;
        const QString k = FileSystem::canonical(kept);
        if (k == candidate || k.startsWith(candidate + QLatin1Char('/')))
            return true;
    }
    return false;
}

// Says why the folder stays; true when it is one that is never deleted.
bool refusedAsKept(ProgramContext &ctx, const QString &folder, const QString &title)
{
    if (!holdsProtected(ctx, folder))
        return false;
    ctx.msgBox(QStringLiteral("KIV does not delete this Folder:") + QStringLiteral("\r\n") +
                   (folder.isEmpty() ? QStringLiteral("/") : folder) + QStringLiteral("\r\n\r\n") +
                   QStringLiteral("It is the root of the file system, or it is or holds the game folder or the "
                                  "favorites folder."),
               Msg::OkOnly, Msg::Exclamation, title);
    return true;
}

// To the trash on the file layer's thread while the progress runs the
// window's events: a selection of a thousand files takes a while.
FileOpOutcome trash(ProgramContext &ctx, const QStringList &paths)
{
    FrmCopyProgress progress(ctx, FrmCopyProgress::Work::Delete);
    return ctx.files().removeWatched(paths, progress);
}

QString listed(const QStringList &paths)
{
    QStringList shown = paths.mid(0, 10);
    if (paths.size() > 10)
        shown << QStringLiteral("... and %1 more").arg(paths.size() - 10);
    return shown.join(QStringLiteral("\r\n"));
}

} // namespace

bool DeleteItems(ProgramContext &ctx, const QStringList &paths, Kind kind)
{
    if (paths.isEmpty())
        return false;
    const QString title = kind == Kind::Entries ? QStringLiteral("Delete Entry") : QStringLiteral("Delete File(s)");
    // A folder of the list is kept as the same folder in the tree is.
    for (const QString &path : paths)
        if (refusedAsKept(ctx, path, title))
            return false;
    const QString question = paths.size() == 1 ? QStringLiteral("Move this to the Trash?")
                                               : QStringLiteral("Move these %1 items to the Trash?").arg(paths.size());
    if (ctx.msgBox(question + QStringLiteral("\r\n\r\n") + listed(paths), Msg::YesNo, Msg::Question, title, 2) !=
        Msg::Yes)
        return false;
    const FileOpOutcome outcome = trash(ctx, paths);
    tellFailure(ctx, outcome, title);
    return outcome.done();
}

bool DeleteFolder(ProgramContext &ctx, const QString &folder)
{
    const QString title = QStringLiteral("Delete Folder");
    if (refusedAsKept(ctx, folder, title))
        return false;
    if (ctx.msgBox(QStringLiteral("Move this Folder and everything in it to the Trash?") + QStringLiteral("\r\n\r\n") +
                       folder,
                   Msg::YesNo, Msg::Question, title, 2) != Msg::Yes)
        return false;
    const FileOpOutcome outcome = trash(ctx, {folder});
    tellFailure(ctx, outcome, title);
    return outcome.done();
}

} // namespace DeleteCommands
