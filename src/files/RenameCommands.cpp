#include "files/RenameCommands.h"

#include "files/FrmRename.h"
#include "files/RenameRules.h"
#include "frame/ProgramOptions.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace RenameCommands {

namespace {

using RenameRules::Kind;
using RenameRules::Outcome;

void show(ProgramContext &ctx, const MessageRequest &request)
{
    ctx.msgBox(request.text, request.buttons, request.icon, request.title, request.defaultButton);
}

// Fills the name box with the item's name, as the operation's own write
// (the guard word keeps it from counting as an edit), and shows the dialog.
Outcome ask(ProgramContext &ctx, const QString &shown)
{
    FrmRename &dialog = ctx.frmRename();
    ctx.buffer().tmp5 = ModeWord::IgnoreNameExists;
    dialog.Text2->setText(shown);
    ctx.buffer().tmp5.clear();
    dialog.flags.NameNotChanged = true;
    ChromeSupport::centreOnOwner(ctx, dialog);
    ctx.showModal(dialog);
    return RenameRules::outcome(dialog.flags.RenameFail, dialog.flags.NameNotChanged, dialog.Text2->text(), shown);
}

// Renames through the file layer; true when the item has its new name. A
// name that another entry beside it has, in any letter case, is refused.
bool renameItem(ProgramContext &ctx, const QString &from, const QString &to)
{
    const QStringList beside =
        QFileInfo(to).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (FileSystem::present(to) ||
        RenameRules::nameTaken(beside, QFileInfo(from).fileName(), QFileInfo(to).fileName())) {
        show(ctx, RenameRules::targetExistsMessage(from, to));
        return false;
    }
    const FileOpOutcome outcome = ctx.files().rename(from, to, true);
    if (outcome.result == FileOpOutcome::Failed)
        show(ctx, RenameRules::failedMessage(outcome.message, outcome.errorNumber));
    return outcome.done();
}

void startRun(ProgramContext &ctx, const QString &caption)
{
    FrmRename &dialog = ctx.frmRename();
    dialog.flags.RenameFail = false;
    dialog.flags.NameNotChanged = true;
    dialog.setWindowTitle(caption);
}

// One dialog per item, in order, until the player cancels.
void renameEach(ProgramContext &ctx, Kind kind, const QStringList &paths, int &step)
{
    for (const QString &path : paths) {
        step = 65;
        const QString shown = RenameRules::shownName(kind, path);
        step = 75;
        const Outcome outcome = ask(ctx, shown);
        step = 82;
        if (outcome == Outcome::Cancelled)
            break;
        step = 92;
        if (outcome == Outcome::Rename &&
            renameItem(ctx, path,
                       RenameRules::target(kind, path, ctx.frmRename().Text2->text(), QFileInfo(path).isDir())) &&
            kind == Kind::File &&
            path == PathRules::host().join(ctx.selection().umdi->text(), ctx.selection().umfi->text())) {
            // The launch line named the file by its old name.
            ctx.selection().umfi->clear();
            ctx.selection().ls->clear();
        }
    }
}

void renameList(ProgramContext &ctx, Kind kind)
{
    const bool entries = kind == Kind::Entry;
    FileView *list = entries ? ctx.views().FavFile1 : ctx.views().ListView1;
    int step = 10;
    try {
        startRun(ctx, entries ? QStringLiteral("Rename Entry") : QStringLiteral("Rename File"));
        step = 35;
        if (!entries && list->SelectedCount() > RenameRules::maxFiles) {
            show(ctx, RenameRules::tooManyFilesMessage());
            return;
        }
        step = 40;
        // Collected before the first dialog, so the renames do not change
        // which items are visited.
        const QStringList paths = list->selectedPaths();
        step = 62;
        renameEach(ctx, kind, paths, step);
        step = 99;
        ctx.frmRename().Text2->clear();
        if (entries)
            QCoreApplication::processEvents();
        list->RefreshView();
    } catch (const KivError &error) {
        QStringList context;
        if (!entries)
            context = {ctx.frmRename().Text2->text(), ctx.selection().umdi->text(), list->CurrentFolder()};
        ctx.reportFault({.location = QStringLiteral("F3RF4491"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("0"),
                         .description = error.description(),
                         .context = context});
    }
}

void renameTreeFolder(ProgramContext &ctx, Kind kind)
{
    const bool favorites = kind == Kind::FavFolder;
    FolderView *tree = favorites ? ctx.views().FavTree1 : ctx.views().FolderTree1;
    int step = 10;
    try {
        startRun(ctx, QStringLiteral("Rename Folder"));
        step = 16;
        const QString path = tree->hasSelectedNode() ? tree->SelectedNodePath() : QString();
        const bool favoritesRoot =
            favorites && FileSystem::canonical(path) == FileSystem::canonical(ctx.options().favoritesFolder());
        const auto refusal = RenameRules::folderRefusal(kind, path, FileSystem::isMountPoint(path), favoritesRoot);
        if (refusal != RenameRules::FolderRefusal::None) {
            show(ctx, RenameRules::refusalMessage(refusal));
            return;
        }
        step = 20;
        const Outcome outcome = ask(ctx, RenameRules::shownName(kind, path));
        step = 38;
        if (outcome == Outcome::Rename) {
            const QString target = RenameRules::target(kind, path, ctx.frmRename().Text2->text(), true);
            if (renameItem(ctx, path, target))
                tree->SelectNode(target);
        }
        step = 50;
        ctx.frmRename().Text2->clear();
    } catch (const KivError &error) {
        ctx.reportFault({.location = favorites ? QStringLiteral("F3FF4491") : QStringLiteral("F3RF4491"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("0"),
                         .description = error.description(),
                         .context = {ctx.frmRename().Text2->text()}});
    }
}

} // namespace

void RenameFiles(ProgramContext &ctx)
{
    renameList(ctx, Kind::File);
}

void RenameFolder(ProgramContext &ctx)
{
    renameTreeFolder(ctx, Kind::Folder);
}

void RenameFavEntries(ProgramContext &ctx)
{
    renameList(ctx, Kind::Entry);
}

void RenameFavFolder(ProgramContext &ctx)
{
    renameTreeFolder(ctx, Kind::FavFolder);
}

} // namespace RenameCommands
