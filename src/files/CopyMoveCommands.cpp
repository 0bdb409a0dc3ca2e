#include "files/CopyMoveCommands.h"

#include "files/CopyMoveRules.h"
#include "files/DestinationBox.h"
#include "files/FrmCopyProgress.h"
#include "files/FrmTreeDialog.h"
#include "files/RenameCommands.h"
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <atomic>
#include <optional>

namespace CopyMoveCommands {

namespace {

using CopyMoveRules::Mode;
using CopyMoveRules::Verdict;
using Reader = DestinationBox::Reader;

void show(ProgramContext &ctx, const MessageRequest &request)
{
    ctx.msgBox(request.text, request.buttons, request.icon, request.title, request.defaultButton);
}

// One item the player let go ahead.
struct Item {
    Transfer transfer;      // with its bytes once counted
    bool replacing = false; // the player said Yes to replacing the target
    bool counted = true;    // its bytes are copied (not a move within one file system)
};

// What the run needs to know of one source, and what comes of it.
struct Looked {
    QString source;
    CopyMoveRules::ItemPlan plan;
    bool sameFileSystem = false;
};

// Looks at sources bound for one destination. What the sources share (the
// destination, their folders) is looked at once, and each source and its
// target once, so a selection of thousands of files costs little more than
// their entries.
class SourceLooks {
public:
    SourceLooks(Mode mode, const QString &destination)
        : m_mode(mode), m_destination(destination), m_canonicalDestination(FileSystem::canonical(destination)),
          m_destinationLook(FileSystem::look(destination))
    {
    }

    Looked look(const QString &source)
    {
        const FileSystem::EntryLook entry = FileSystem::look(source);
        const QString name = QFileInfo(source).fileName();
        CopyMoveRules::Facts facts;
        facts.source = source;
        facts.sourceIsFolder = entry.folder;
        facts.canonicalSource = entry.present && !entry.link
                                    ? PathRules::host().join(canonicalFolder(QFileInfo(source).absolutePath()), name)
                                    : FileSystem::canonical(source);
        facts.destination = m_destination;
        facts.canonicalDestination = m_canonicalDestination;
        const QString target = PathRules::host().join(m_destination, name);
        const FileSystem::EntryLook taken = FileSystem::look(target);
        facts.targetPresent = taken.present;
        facts.targetIsFolder = taken.folder || (taken.link && QFileInfo(target).isDir());
        return {source, CopyMoveRules::plan(m_mode, facts),
                entry.present && m_destinationLook.present && entry.device == m_destinationLook.device};
    }

private:
    QString canonicalFolder(const QString &folder)
    {
        const auto known = m_canonicalFolders.constFind(folder);
        if (known != m_canonicalFolders.cend())
            return *known;
        return *m_canonicalFolders.insert(folder, FileSystem::canonical(folder));
    }

    Mode m_mode;
    QString m_destination;
    QString m_canonicalDestination;
    FileSystem::EntryLook m_destinationLook;
    QHash<QString, QString> m_canonicalFolders;
};

// Every source is looked at, and its plan made, by the file layer on a
// thread of its own while the progress runs the window's events: a
// selection of thousands of files takes a while to look at. None when the
// player cancelled.
QList<Looked> lookAtAll(ProgramContext &ctx, Mode mode, const QStringList &sources, const QString &destination,
                        FrmCopyProgress &progress)
{
    QList<Looked> looked;
    ctx.files().lookWatched(
        [&](const std::atomic<bool> &stop) {
            SourceLooks looks(mode, destination);
            looked.reserve(sources.size());
            for (qsizetype i = 0; i < sources.size() && !stop; ++i)
                looked.append(looks.look(sources.at(i)));
        },
        progress);
    if (progress.cancelled())
        looked.clear();
    return looked;
}

// Every question and refusal comes before the first file moves.
QList<Item> planItems(ProgramContext &ctx, Mode mode, const QList<Looked> &sources)
{
    QList<Item> items;
    items.reserve(sources.size());
    for (const Looked &source : sources) {
        const CopyMoveRules::ItemPlan &plan = source.plan;
        if (plan.verdict == Verdict::IntoItself || plan.verdict == Verdict::SamePlace) {
            show(ctx, plan.message);
            continue;
        }
        const bool replacing = plan.verdict == Verdict::AskReplace;
        if (replacing && ctx.msgBox(plan.message.text, plan.message.buttons, plan.message.icon, plan.message.title,
                                    plan.message.defaultButton) != Msg::Yes)
            continue;
        items.append({{source.source, plan.target}, replacing, mode == Mode::Copy || !source.sameFileSystem});
    }
    return items;
}

// The bytes of the items whose bytes are copied, counted once, by the file
// layer on a thread of its own while the progress runs the window's events:
// the files of a large folder take a while to count.
void countBytes(ProgramContext &ctx, QList<Item> &items, FrmCopyProgress &progress)
{
    QStringList counted;
    for (const Item &item : std::as_const(items))
        if (item.counted)
            counted << item.transfer.from;
    const QList<qint64> bytes = ctx.files().countWatched(counted, progress);
    qsizetype next = 0;
    for (Item &item : items)
        item.transfer.bytes = item.counted ? bytes.value(next++) : 0;
}

// The run's progress window, which also tells each item that fails as the
// run comes to it.
class RunProgress : public FileOpProgress {
public:
    RunProgress(ProgramContext &ctx, Mode mode, FrmCopyProgress &window) : m_ctx(ctx), m_mode(mode), m_window(window) {}

    bool going(const FileOpState &state) override { return m_window.going(state); }
    void itemFailed(const Transfer &item, const FileOpOutcome &outcome) override
    {
        Q_UNUSED(item);
        show(m_ctx, CopyMoveRules::failedMessage(m_mode, outcome.message, outcome.errorNumber));
    }

private:
    ProgramContext &m_ctx;
    Mode m_mode;
    FrmCopyProgress &m_window;
};

// Copies or moves the items in turn, as one run of the file layer: a
// failure is told and the run goes on, Cancel ends it. A move takes the
// items out of the list they are in, when they are a list's. The names
// placed.
QStringList transferAll(ProgramContext &ctx, Mode mode, const QStringList &sources, const QString &destination,
                        FileView *list = nullptr)
{
    FrmCopyProgress window(ctx, mode == Mode::Move ? FrmCopyProgress::Work::Move : FrmCopyProgress::Work::Copy);
    QList<Item> items = planItems(ctx, mode, lookAtAll(ctx, mode, sources, destination, window));
    countBytes(ctx, items, window);
    if (items.isEmpty() || window.cancelled())
        return {};
    QList<RunItem> run;
    run.reserve(items.size());
    // A target that came since the question is asked about again.
    for (const Item &item : std::as_const(items))
        run.append({item.transfer, !item.replacing});
    RunProgress progress(ctx, mode, window);
    std::optional<FileView::ChangesHeld> held;
    if (list && mode == Mode::Move)
        held.emplace(list);
    const QList<FileOpOutcome> outcomes = ctx.files().runWatched(run, mode == Mode::Move, progress);
    QStringList placed;
    for (qsizetype i = 0; i < run.size(); ++i)
        if (i < outcomes.size() && outcomes.at(i).done())
            placed << run.at(i).transfer.to;
    return placed;
}

// The selected items of a list, the one lowest in the list first.
QStringList lowestFirst(const FileView *list)
{
    QStringList paths = list->selectedPaths();
    std::reverse(paths.begin(), paths.end());
    return paths;
}

void runOnItems(ProgramContext &ctx, bool entries)
{
    FileView *list = entries ? ctx.views().FavFile1 : ctx.views().ListView1;
    int step = 5;
    try {
        step = 100;
        if (entries) {
            FrmTreeDialog &dialog = ctx.frmTreeDialog();
            dialog.FolderView1->setRootFolder(ctx.options().favoritesFolder());
            step = 105;
            ctx.selection().TxtDestDir->setText(dialog.DestFolder);
            step = 110;
            FrmTreeDialog::runModal(ctx, ctx.selection().TxtDestDir);
        } else {
            ctx.selection().TxtDestDir->setText(PathHelpers::BrowseForFolder(ctx.dialogs(), &ctx.mainWindow().widget(),
                                                                             CopyMoveRules::filesPickerTitle()));
        }
        step = 114;
        if (DestinationBox::cancelled(entries ? Reader::FavEntries : Reader::Files, ctx.selection().TxtDestDir->text(),
                                      PathRules::host()))
            return;
        step = 216;
        const auto mode = CopyMoveRules::modeOf(ctx.buffer().tmp1, false);
        if (mode)
            transferAll(ctx, *mode, lowestFirst(list), ctx.selection().TxtDestDir->text(), list);
        step = 805;
        if (mode == Mode::Move) {
            ctx.selection().umfi->clear();
            ctx.selection().ls->clear();
        }
        step = 904;
        ctx.buffer().tmp1.clear();
    } catch (const KivError &error) {
        ctx.buffer().tmp1.clear();
        ctx.msgBox(QStringLiteral("There was an Error Proceesing that Disk Command...."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(step) + QLatin1Char(':') + Conv::numText(error.number()));
    }
}

void runOnFolder(ProgramContext &ctx, bool favorites)
{
    FolderView *tree = favorites ? ctx.views().FavTree1 : ctx.views().FolderTree1;
    try {
        const QString source = tree->hasSelectedNode() ? tree->SelectedNodePath() : QString();
        if (CopyMoveRules::folderSourceRefused(source, FileSystem::isMountPoint(source))) {
            show(ctx, CopyMoveRules::driveMessage());
            return;
        }
        if (favorites)
            PickTreeFolder(ctx, ctx.selection().TxtDestDir, CopyMoveRules::favFolderLabel(),
                           ctx.options().favoritesFolder());
        else
            ctx.selection().TxtDestDir->setText(PathHelpers::BrowseForFolder(
                ctx.dialogs(), &ctx.mainWindow().widget(),
                CopyMoveRules::folderPickerTitle(ctx.buffer().tmp1, ctx.selection().umdi->text())));
        if (DestinationBox::cancelled(favorites ? Reader::FavFolder : Reader::Folder,
                                      ctx.selection().TxtDestDir->text(), PathRules::host()))
            return;
        const auto mode = CopyMoveRules::modeOf(ctx.buffer().tmp1, true);
        if (!mode)
            return;
        const QStringList placed = transferAll(ctx, *mode, {source}, ctx.selection().TxtDestDir->text());
        // The moved folder is selected where it now is, not where it was.
        if (mode == Mode::Move && !placed.isEmpty())
            tree->SelectNode(placed.first());
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("Could not Delete Folder... Error ") + Conv::numText(error.number()), Msg::OkOnly,
                   Msg::Critical, QStringLiteral("Copy Error"));
    }
}

} // namespace

void CopyMoveFiles(ProgramContext &ctx)
{
    runOnItems(ctx, false);
}

void CopyMoveFolder(ProgramContext &ctx)
{
    runOnFolder(ctx, false);
}

void CopyMoveFavEntries(ProgramContext &ctx)
{
    runOnItems(ctx, true);
}

void CopyMoveFavFolder(ProgramContext &ctx)
{
    runOnFolder(ctx, true);
}

void CreateFolderInTree(ProgramContext &ctx)
{
    FolderView *tree = (ctx.state().viewmode == QLatin1String("2")) ? ctx.views().FavTree1 : ctx.views().FolderTree1;
    if (!tree->hasSelectedNode())
        return;
    const QString parent = tree->SelectedNodePath();
    const QString path =
        PathRules::host().join(parent, CopyMoveRules::newFolderName(QDir(parent).entryList(
                                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)));
    const FileOpOutcome outcome = ctx.files().createFolder(path);
    if (!outcome.done()) {
        ctx.msgBox(outcome.message, Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Create New Folder ") + Conv::numText(outcome.errorNumber));
        return;
    }
    // The name is the player's to give, as in-place editing would have let them.
    if (!tree->SelectNode(path))
        return;
    if ((ctx.state().viewmode == QLatin1String("2")))
        RenameCommands::RenameFavFolder(ctx);
    else
        RenameCommands::RenameFolder(ctx);
}

} // namespace CopyMoveCommands
