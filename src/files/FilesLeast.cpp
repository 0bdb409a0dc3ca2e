#include "files/FilesLeast.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/PathRules.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace FilesLeast {

namespace {

const PathRules &rules()
{
    return PathRules::host();
}

// A name the file system takes: no separator and not "." or "..".
bool validName(const QString &name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

void tellFailure(ProgramContext &ctx, const FileOpOutcome &outcome, const QString &title)
{
    if (outcome.result == FileOpOutcome::Failed)
        ctx.msgBox(outcome.message, Msg::OkOnly, Msg::Exclamation,
                   title + QStringLiteral(" ") + Conv::numText(outcome.errorNumber));
}

void copyOrMove(ProgramContext &ctx, const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const bool move = ctx.buffer().tmp1 == QLatin1String("Move");
    const QString title = move ? QStringLiteral("Move to...") : QStringLiteral("Copy to...");
    const QString folder = PathHelpers::BrowseForFolder(ctx.dialogs(), &ctx.mainWindow().widget(), title);
    if (folder.isEmpty())
        return;
    const QList<Transfer> items = ctx.files().intoFolder(paths, folder);
    tellFailure(ctx, move ? ctx.files().move(items) : ctx.files().copy(items), title);
}

QString treeFolder(FolderView *tree)
{
    return tree->hasSelectedNode() ? tree->SelectedNodePath() : QString();
}

QString canonical(const QString &path)
{
    const QString found = QFileInfo(path).canonicalFilePath();
    return found.isEmpty() ? QDir::cleanPath(path) : found;
}

// Whether the folder is, or holds, the root, the game folder or the favorites folder.
bool holdsProtected(ProgramContext &ctx, const QString &folder)
{
    const QString candidate = canonical(folder);
    if (candidate == QLatin1String("/") || candidate.isEmpty())
        return true;
    const FrmOptions &options = ctx.frmOptions();
    for (const QString &kept : {options.gameFolder(), options.favoritesFolder()}) {
        if (kept.trimmed().isEmpty())
            continue;
        const QString k = canonical(kept);
        if (k == candidate || k.startsWith(candidate + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString listed(const QStringList &paths)
{
    QStringList shown = paths.mid(0, 10);
    if (paths.size() > 10)
        shown << QStringLiteral("... and %1 more").arg(paths.size() - 10);
    return shown.join(QStringLiteral("\r\n"));
}

} // namespace

void CopyMoveFiles(ProgramContext &ctx)
{
    copyOrMove(ctx, ctx.views().ListView1->selectedPaths());
}

void CopyMoveFolder(ProgramContext &ctx)
{
    const QString folder = treeFolder(ctx.views().FolderTree1);
    if (!folder.isEmpty() && !rules().isRoot(folder))
        copyOrMove(ctx, {folder});
}

void CopyMoveFavEntries(ProgramContext &ctx)
{
    copyOrMove(ctx, ctx.views().FavFile1->selectedPaths());
}

void CopyMoveFavFolder(ProgramContext &ctx)
{
    const QString folder = treeFolder(ctx.views().FavTree1);
    if (!folder.isEmpty() && canonical(folder) != canonical(ctx.options().favoritesFolder()))
        copyOrMove(ctx, {folder});
}

void CreateFolderInTree(ProgramContext &ctx)
{
    FolderView *tree = ctx.state().viewmode == QLatin1String("2") ? ctx.views().FavTree1 : ctx.views().FolderTree1;
    const QString parent = treeFolder(tree);
    if (parent.isEmpty())
        return;
    InputRequest request;
    request.title = QStringLiteral("Create New Folder");
    request.prompt = QStringLiteral("Name of the new Folder in:") + QStringLiteral("\r\n") + parent;
    request.defaultText = QStringLiteral("New Folder");
    const QString name = ctx.dialogs().input(request).trimmed();
    if (name.isEmpty())
        return;
    const QString path = rules().join(parent, name);
    if (!validName(name) || PathHelpers::FileExists(path) || !QDir().mkdir(path)) {
        ctx.msgBox(QStringLiteral("Cannot Create the Folder:") + QStringLiteral("\r\n") + path, Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("Create New Folder"));
        return;
    }
    tree->SelectNode(path);
}

bool DeleteItems(ProgramContext &ctx, const QStringList &paths, Kind kind)
{
    if (paths.isEmpty())
        return false;
    const QString title = kind == Kind::Entries ? QStringLiteral("Delete Entry") : QStringLiteral("Delete File(s)");
    const QString question = paths.size() == 1 ? QStringLiteral("Move this to the Trash?")
                                               : QStringLiteral("Move these %1 items to the Trash?").arg(paths.size());
    if (ctx.msgBox(question + QStringLiteral("\r\n\r\n") + listed(paths), Msg::YesNo, Msg::Question, title, 2) !=
        Msg::Yes)
        return false;
    const FileOpOutcome outcome = ctx.files().remove(paths);
    tellFailure(ctx, outcome, title);
    return outcome.done();
}

bool DeleteFolder(ProgramContext &ctx, const QString &folder)
{
    const QString title = QStringLiteral("Delete Folder");
    if (holdsProtected(ctx, folder)) {
        ctx.msgBox(QStringLiteral("KIV does not delete this Folder:") + QStringLiteral("\r\n") +
                       (folder.isEmpty() ? QStringLiteral("/") : folder) + QStringLiteral("\r\n\r\n") +
                       QStringLiteral("It is the root of the file system, or it is or holds the game folder or the "
                                      "favorites folder."),
                   Msg::OkOnly, Msg::Exclamation, title);
        return false;
    }
    if (ctx.msgBox(QStringLiteral("Move this Folder and everything in it to the Trash?") + QStringLiteral("\r\n\r\n") +
                       folder,
                   Msg::YesNo, Msg::Question, title, 2) != Msg::Yes)
        return false;
    const FileOpOutcome outcome = ctx.files().remove({folder});
    tellFailure(ctx, outcome, title);
    return outcome.done();
}

} // namespace FilesLeast
