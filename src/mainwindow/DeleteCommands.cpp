#include "mainwindow/DeleteCommands.h"

#include "files/FrmCopyProgress.h"
#include "frame/Conversions.h"
#include "frame/ProgramContext.h"
#include "frame/ProgramOptions.h"
#include "mainwindow/FileView.h"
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

// The folders that are never deleted, nor anything that holds them: the
// game folder and the favorites folder, links resolved.
QStringList keptFolders(ProgramContext &ctx)
{
    QStringList kept;
    for (const QString &folder : {ctx.options().gameFolder(), ctx.options().favoritesFolder()})
        if (!folder.trimmed().isEmpty())
            kept << FileSystem::canonical(folder);
    return kept;
}

// Whether the path is, or holds, the root or one of the kept folders. A
// file holds none, and a selection of thousands of files is told at once.
bool holdsProtected(const QString &path, const QStringList &kept)
{
    if (path.isEmpty())
        return true;
    const FileSystem::EntryLook entry = FileSystem::look(path);
    if (entry.present && !entry.folder && !entry.link)
        return false;
    const QString candidate = FileSystem::canonical(path);
    if (candidate == QLatin1String("/"))
        return true;
    for (const QString &k : kept)
        if (k == candidate || k.startsWith(candidate + QLatin1Char('/')))
            return true;
    return false;
}

// Says why the folder stays; true when it is one that is never deleted.
bool refusedAsKept(ProgramContext &ctx, const QString &folder, const QStringList &kept, const QString &title)
{
    if (!holdsProtected(folder, kept))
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

bool DeleteItems(ProgramContext &ctx, FileView &list, Kind kind)
{
    const QStringList paths = list.selectedPaths();
    if (paths.isEmpty())
        return false;
    const QString title = kind == Kind::Entries ? QStringLiteral("Delete Entry") : QStringLiteral("Delete File(s)");
    // A folder of the list is kept as the same folder in the tree is.
    const QStringList kept = keptFolders(ctx);
    for (const QString &path : paths)
        if (refusedAsKept(ctx, path, kept, title))
            return false;
    const QString question = paths.size() == 1 ? QStringLiteral("Move this to the Trash?")
                                               : QStringLiteral("Move these %1 items to the Trash?").arg(paths.size());
    if (ctx.msgBox(question + QStringLiteral("\r\n\r\n") + listed(paths), Msg::YesNo, Msg::Question, title, 2) !=
        Msg::Yes)
        return false;
    FileOpOutcome outcome;
    {
        // The items leave the list.
        const FileView::ChangesHeld held(&list);
        outcome = trash(ctx, paths);
    }
    tellFailure(ctx, outcome, title);
    return outcome.done();
}

bool DeleteFolder(ProgramContext &ctx, const QString &folder)
{
    const QString title = QStringLiteral("Delete Folder");
    if (refusedAsKept(ctx, folder, keptFolders(ctx), title))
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
