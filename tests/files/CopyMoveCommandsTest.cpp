// The copy, move and new-folder commands over the real main window: per kind
// of item, the pickers and questions, and the files afterwards.
#include "FileCommandsFixture.h"
#include "filedata/FavoriteEntry.h"
#include "files/FrmCopyProgress.h"
#include "files/FrmRename.h"
#include "files/FrmTreeDialog.h"
#include "platform/FileSystem.h"
#include "support/CancelAtStep.h"
#include "support/EventTicks.h"
#include "support/ReadOnlyFolder.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

namespace {

// A path in a row: "maps/...", "fav/..." (the favorites folder) or "other/...".
struct Row {
    const char *label;
    bool move;
    bool favorites;
    QStringList selected;        // list items; none: the tree's folder
    const char *tree;            // the tree's folder (empty: the view's own)
    const char *picker;          // the system picker's title, or null for the tree dialog
    const char *chosen;          // the folder chosen; null: Cancel
    QList<Msg::Answer> replace;  // answers to replace questions, in order
    const char *refusal;         // the title of a refusal, or null
    QStringList present, absent; // afterwards
    QList<QPair<const char *, QByteArray>> contents;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.label;
}

class CopyMoveKinds : public FileCommandsFixture, public ::testing::WithParamInterface<Row> {
protected:
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void prepare()
    {
        for (const char *entry : {"Level One", "Other"})
            FavoriteEntry::write(entry, at("fav"), inMaps("E1L1.MAP"), p.ctx().buffer().programversion);
        QDir().mkpath(at("fav/Best"));
        FavoriteEntry::write("Inner", at("fav/Best"), inMaps("E1L1.MAP"), p.ctx().buffer().programversion);
        QDir().mkpath(at("fav/Other"));
        touch(at("other/E1L1.MAP"), "old");
        start();
        touch(at("maps/sub/deeper/x.map"), "x");
        QStringList items;
        for (const QString &item : GetParam().selected)
            items << at(item);
        selectInView(GetParam().favorites, *GetParam().tree ? at(QString::fromUtf8(GetParam().tree)) : QString(), items,
                     4);
        main().ls->setText("launch");
        main().umfi->setText("kept");
    }

    void expectPicker()
    {
        const Row &r = GetParam();
        const QString chosen = r.chosen ? at(QString::fromUtf8(r.chosen)) : QString();
        if (r.picker) {
            p.dialogs().expectFolder(QString::fromUtf8(r.picker).replace("<tree>", at(QString::fromUtf8(r.tree))),
                                     chosen);
            return;
        }
        expectTreeChoice(chosen, [this](FrmTreeDialog &dialog) {
            if (GetParam().selected.isEmpty()) {
                EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Select Destination Folder..."));
            }
        });
    }
};

TEST_P(CopyMoveKinds, PickersQuestionsAndFiles)
{
    const Row &r = GetParam();
    prepare();
    if (!r.tree || QString::fromUtf8(r.tree) != "/")
        expectPicker();
    for (Msg::Answer answer : r.replace)
        p.dialogs().expectMessageWith([answer](const MessageRequest &m) {
            EXPECT_TRUE(m.title.startsWith("Confirm ")) << m.title.toStdString();
            return answer;
        });
    if (r.refusal)
        p.dialogs().expectMessageContaining(QString(), QString::fromUtf8(r.refusal));
    (r.move ? main().movefile : main().copyfile)->trigger();
    p.dialogs().verify();
    for (const QString &path : r.present)
        EXPECT_TRUE(FileSystem::present(at(path))) << path.toStdString();
    for (const QString &path : r.absent)
        EXPECT_FALSE(FileSystem::present(at(path))) << path.toStdString();
    for (const auto &[path, bytes] : r.contents)
        EXPECT_EQ(read(at(QString::fromUtf8(path))), bytes) << path;
    // A move of files or entries empties the launch string and the file name;
    // a copy leaves them.
    if (!r.selected.isEmpty()) {
        const bool emptied = r.move && r.chosen;
        EXPECT_EQ(main().ls->text(), emptied ? QString() : QStringLiteral("launch"));
        EXPECT_EQ(main().umfi->text(), emptied ? QString() : QStringLiteral("kept"));
    }
    EXPECT_EQ(QDir(p.files().journalFolder()).entryList(QDir::Files), QStringList());
}

const char *const filesTitle = "Copy/Move File(s) to...";

// clang-format off
const Row rows[] = {
    {"files copied to a sibling", false, false, {"maps/E1L1.MAP", "maps/DEMO1.DMO"}, "", filesTitle, "other",
     {Msg::Yes}, nullptr, {"other/DEMO1.DMO", "maps/E1L1.MAP", "maps/DEMO1.DMO"}, {}, {{"other/E1L1.MAP", ""}}},
    {"files moved to a sibling", true, false, {"maps/E1L1.MAP", "maps/DEMO1.DMO"}, "", filesTitle, "other",
     {Msg::Yes}, nullptr, {"other/DEMO1.DMO", "other/E1L1.MAP"}, {"maps/E1L1.MAP", "maps/DEMO1.DMO"}, {}},
    {"No keeps the target and the rest goes on", true, false, {"maps/E1L1.MAP", "maps/DEMO1.DMO"}, "", filesTitle,
     "other", {Msg::No}, nullptr, {"other/DEMO1.DMO", "maps/E1L1.MAP"}, {"maps/DEMO1.DMO"},
     {{"other/E1L1.MAP", "old"}}},
    {"the picker cancelled", true, false, {"maps/E1L1.MAP"}, "", filesTitle, nullptr, {}, nullptr,
     {"maps/E1L1.MAP"}, {}, {{"other/E1L1.MAP", "old"}}},
    {"a file into its own folder", false, false, {"maps/E1L1.MAP"}, "", filesTitle, "maps", {}, "Copy Error",
     {"maps/E1L1.MAP"}, {}, {}},
    {"a folder copied", false, false, {}, "maps/sub", "Copy the Folder   <tree>   to:", "other", {}, nullptr,
     {"other/sub/deeper/x.map", "maps/sub/deeper/x.map"}, {}, {}},
    {"a folder moved", true, false, {}, "maps/sub", "Move the Folder   <tree>   to:", "other", {}, nullptr,
     {"other/sub/deeper/x.map"}, {"maps/sub"}, {}},
    {"a folder into itself", true, false, {}, "maps/sub", "Move the Folder   <tree>   to:", "maps/sub/deeper", {},
     "Move Error", {"maps/sub/deeper/x.map"}, {"maps/sub/deeper/sub"}, {}},
    {"the root", false, false, {}, "/", nullptr, nullptr, {}, "File Error", {"/"}, {}, {}},
    {"entries copied", false, true, {"fav/Level One.kfe"}, "", nullptr, "fav/Best", {}, nullptr,
     {"fav/Best/Level One.kfe", "fav/Level One.kfe"}, {}, {}},
    {"entries moved", true, true, {"fav/Level One.kfe", "fav/Other.kfe"}, "", nullptr, "fav/Best", {}, nullptr,
     {"fav/Best/Level One.kfe", "fav/Best/Other.kfe"}, {"fav/Level One.kfe", "fav/Other.kfe"}, {}},
    {"the tree dialog cancelled", true, true, {"fav/Level One.kfe"}, "", nullptr, nullptr, {}, nullptr,
     {"fav/Level One.kfe"}, {"fav/Best/Level One.kfe"}, {}},
    {"a favorites folder moved", true, true, {}, "fav/Best", nullptr, "fav/Other", {}, nullptr,
     {"fav/Other/Best/Inner.kfe"}, {"fav/Best"}, {}},
    {"a favorites folder into itself", false, true, {}, "fav/Best", nullptr, "fav/Best", {}, "Copy Error",
     {"fav/Best/Inner.kfe"}, {"fav/Best/Best"}, {}},
    {"a favorites folder over one of its name", false, true, {}, "fav/Best", nullptr, "fav", {}, "Copy Error",
     {"fav/Best/Inner.kfe"}, {}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CopyMove, CopyMoveKinds, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::to_string(info.index); });

// A selection of three items, one of which another program takes away after
// the player chose the destination.
struct FailedItemRow {
    const char *label;
    bool move;
    bool favorites;
    QStringList selected;
    const char *gone;
    const char *destination;
    const char *title; // of the message that tells the failure
};

void PrintTo(const FailedItemRow &row, std::ostream *os)
{
    *os << row.label;
}

class FailedItem : public FileCommandsFixture, public ::testing::WithParamInterface<FailedItemRow> {
protected:
    void prepare()
    {
        for (const char *entry : {"Alpha", "Beta", "Gamma"})
            FavoriteEntry::write(entry, at("fav"), inMaps("E1L1.MAP"), p.ctx().buffer().programversion);
        QDir().mkpath(at(GetParam().destination));
        start();
        QStringList items;
        for (const QString &item : GetParam().selected)
            items << at(item);
        // The favorites list shows the three entries and the folder "Best".
        selectInView(GetParam().favorites, QString(), items, 4);
    }

    void expectDestination()
    {
        const QString chosen = at(GetParam().destination);
        if (GetParam().favorites)
            expectTreeChoice(chosen);
        else
            p.dialogs().expectFolder(filesTitle, chosen);
    }

    // The file goes as the file layer writes the run's journal, before it
    // looks at any item again.
    void takenAwayOnceTheRunStarts(const QString &path)
    {
        p.files().onStep = [path](const char *point) {
            if (qstrcmp(point, "journal") == 0)
                QFile::remove(path);
        };
    }
};

// The player is told of the item that failed, with the file layer's message,
// and the other items go: the failed one is neither in the destination nor
// half-written there.
TEST_P(FailedItem, IsToldAndTheOthersArePlaced)
{
    const FailedItemRow &r = GetParam();
    prepare();
    expectDestination();
    const QString gone = at(r.gone);
    p.dialogs().expectBox("Cannot find " + gone + ".", r.title, Msg::OkOnly, Msg::Exclamation);
    takenAwayOnceTheRunStarts(gone);
    (r.move ? main().movefile : main().copyfile)->trigger();
    p.files().onStep = nullptr;
    p.dialogs().verify();
    QStringList placed;
    for (const QString &item : r.selected) {
        if (item == r.gone)
            continue;
        placed << QFileInfo(item).fileName();
        EXPECT_EQ(FileSystem::present(at(item)), !r.move) << item.toStdString();
    }
    EXPECT_EQ(QDir(at(r.destination)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), placed);
    EXPECT_EQ(QDir(p.files().journalFolder()).entryList(QDir::Files), QStringList());
}

const QStringList threeFiles{"maps/DEMO1.DMO", "maps/E1L1.MAP", "maps/GAME3.SAV"};
const QStringList threeEntries{"fav/Alpha.kfe", "fav/Beta.kfe", "fav/Gamma.kfe"};

// clang-format off
const FailedItemRow failedItemRows[] = {
    {"files copied", false, false, threeFiles, "maps/E1L1.MAP", "other", "Copy Error  53"},
    {"files moved", true, false, threeFiles, "maps/E1L1.MAP", "other", "Move Error  53"},
    {"entries copied", false, true, threeEntries, "fav/Beta.kfe", "fav/Best", "Copy Error  53"},
    {"entries moved", true, true, threeEntries, "fav/Beta.kfe", "fav/Best", "Move Error  53"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CopyMove, FailedItem, ::testing::ValuesIn(failedItemRows),
                         [](const ::testing::TestParamInfo<FailedItemRow> &info) {
                             return std::to_string(info.index);
                         });

class CopyMoveCommand : public MainWindowFixture {
protected:
    ~CopyMoveCommand() override { FrmCopyProgress::showAfterMs = 500; }

    // A folder of ten files of a megabyte each in the maps folder.
    QString bigFolder()
    {
        for (int i = 0; i < 10; ++i)
            touch(big + QStringLiteral("/part%1.grp").arg(i), QByteArray(1 << 20, char('0' + i)));
        return big;
    }

    // The main window started with the big folder chosen in the tree and its
    // files in the list.
    void startInTheBigFolder()
    {
        start();
        ASSERT_TRUE(main().FolderTree1->SelectNode(bigFolder()));
        waitForItems(main().ListView1, 10);
    }

    // Whether shm lies on another file system than the maps folder: a move
    // there is a copy.
    bool secondFileSystem() const { return shm.isValid() && !FileSystem::sameFileSystem(shm.path(), maps); }

    // An empty folder to copy or move to: shm, or one beside the maps folder.
    QString targetFolder(bool otherFileSystem, const QString &name)
    {
        const QString target = otherFileSystem ? shm.path() : p.scratch(name);
        QDir().mkpath(target);
        return target;
    }

    // Every name under a folder (from the folder), with the content of each file.
    static QStringList snapshot(const QString &folder)
    {
        QStringList all;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            all << QDir(folder).relativeFilePath(path) + '=' +
                       (f.open(QIODevice::ReadOnly) ? QString::number(qHash(f.readAll())) : "<dir>");
        }
        all.sort();
        return all;
    }

    // The copy stops after its third file until the player's click on the
    // progress window's Cancel has reached it; the window shows at once.
    void cancelAtTheThirdFile()
    {
        FrmCopyProgress::showAfterMs = 0;
        m_cancel.emplace(p.files(), "file-copied", 3, CancelBy::Click);
    }

    const QString big = inMaps("big");
    QTemporaryDir shm{QStringLiteral("/dev/shm/kiv-test-XXXXXX")};
    std::optional<CancelAtStep> m_cancel;
};

// Across file systems a copy or move is a copy: Cancel in its middle takes
// back what it made and leaves the sources whole.
TEST_F(CopyMoveCommand, CancelInTheMiddleAcrossFileSystemsLosesNothingAndLeavesNothingAside)
{
    if (!secondFileSystem())
        GTEST_SKIP() << "no second file system";
    start();
    bigFolder();
    const QStringList before = snapshot(maps);
    for (const char *word : {"Copy", "Move"}) {
        SCOPED_TRACE(word);
        ASSERT_TRUE(main().FolderTree1->SelectNode(big));
        cancelAtTheThirdFile();
        p.dialogs().expectFolder(QStringLiteral("%1 the Folder   %2   to:").arg(word, big), shm.path());
        (qstrcmp(word, "Copy") == 0 ? main().copyfile : main().movefile)->trigger();
        p.dialogs().verify();
        EXPECT_TRUE(m_cancel->heard());
        EXPECT_TRUE(m_cancel->shownFile().startsWith("From: " + big + "/part")) << m_cancel->shownFile().toStdString();
        EXPECT_EQ(snapshot(maps), before);
        EXPECT_EQ(QDir(shm.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        EXPECT_EQ(QDir(p.files().journalFolder()).entryList(QDir::Files), QStringList());
    }
}

// Of several files, those placed before the Cancel stay; the one under way
// and the rest do not go.
TEST_F(CopyMoveCommand, CancelKeepsTheFilesFinishedBeforeIt)
{
    if (!secondFileSystem())
        GTEST_SKIP() << "no second file system";
    startInTheBigFolder();
    main().ListView1->selectAll();
    cancelAtTheThirdFile();
    p.dialogs().expectFolder(filesTitle, shm.path());
    main().movefile->trigger();
    EXPECT_TRUE(m_cancel->heard());
    // The lowest in the list goes first: part9, part8, then part7 is cancelled.
    EXPECT_EQ(QDir(shm.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"part8.grp", "part9.grp"}));
    EXPECT_EQ(QDir(big).entryList(QDir::Files).size(), 8);
    EXPECT_EQ(QDir(p.files().journalFolder()).entryList(QDir::Files), QStringList());
}

// A run of the ten files of the big folder that the player cancels, through
// the window system, while the file layer is held at one of its steps.
struct CancelRow {
    enum Command { Copy, Move, Delete };
    const char *label;
    Command command;
    bool otherFileSystem;
    const char *heldAt; // the step
    int nth;            // of the steps of that name
    CancelBy by;
};

void PrintTo(const CancelRow &row, std::ostream *os)
{
    *os << row.label;
}

class PlayersCancel : public CopyMoveCommand, public ::testing::WithParamInterface<CancelRow> {
protected:
    void expectQuestions(const QString &target)
    {
        if (GetParam().command != CancelRow::Delete) {
            p.dialogs().expectFolder(filesTitle, target);
            return;
        }
        p.dialogs().expectMessageWith([](const MessageRequest &m) {
            EXPECT_EQ(m.title, QStringLiteral("Delete File(s)"));
            EXPECT_TRUE(m.text.startsWith("Move these 10 items to the Trash?")) << m.text.toStdString();
            return Msg::Yes;
        });
    }

    QAction *command()
    {
        const QList<QAction *> commands{main().copyfile, main().movefile, main().delfile};
        return commands.at(GetParam().command);
    }

    QStringList trashed() const
    {
        QStringList all;
        for (const char *part : {"data/Trash/files", "data/Trash/info"})
            all << QDir(p.scratch(part)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return all;
    }
};

// Once the progress window shows, the player's click on Cancel and Esc reach
// it while the work runs. A copy or move keeps the items placed before the
// Cancel (part9 and part8: the lowest in the list goes first) and neither the
// one under way nor the rest, losing nothing of the sources and leaving no
// side file; a deletion puts back everything that went.
TEST_P(PlayersCancel, ReachesTheProgressWindowWhileTheWorkRuns)
{
    const CancelRow &r = GetParam();
    if (r.otherFileSystem && !secondFileSystem())
        GTEST_SKIP() << "no second file system";
    const QString target = targetFolder(r.otherFileSystem, "target");
    startInTheBigFolder();
    main().ListView1->selectAll();
    const QStringList before = snapshot(big);
    expectQuestions(target);
    FrmCopyProgress::showAfterMs = 0;
    const CancelAtStep cancel(p.files(), r.heldAt, r.nth, r.by);
    command()->trigger();
    p.dialogs().verify();
    EXPECT_TRUE(cancel.heard());
    const QStringList placed =
        r.command == CancelRow::Delete ? QStringList() : before.filter(QRegularExpression("^part[89]\\.grp="));
    EXPECT_EQ(snapshot(target), placed);
    QStringList left = before;
    if (r.command == CancelRow::Move)
        left.removeIf([&placed](const QString &entry) { return placed.contains(entry); });
    EXPECT_EQ(snapshot(big), left);
    EXPECT_EQ(trashed(), QStringList());
    EXPECT_EQ(QDir(p.files().journalFolder()).entryList(QDir::Files), QStringList());
}

// clang-format off
const CancelRow cancelRows[] = {
    {"files copied, Cancel clicked", CancelRow::Copy, false, "file-copied", 3, CancelBy::Click},
    {"files moved to another file system, Esc", CancelRow::Move, true, "file-copied", 3, CancelBy::Esc},
    {"files moved within one file system, Cancel clicked", CancelRow::Move, false, "placed", 2, CancelBy::Click},
    {"files deleted, Cancel clicked", CancelRow::Delete, false, "trashed", 2, CancelBy::Click},
    {"files deleted, Esc", CancelRow::Delete, false, "trashed", 2, CancelBy::Esc},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Runs, PlayersCancel, ::testing::ValuesIn(cancelRows),
                         [](const ::testing::TestParamInfo<CancelRow> &info) { return std::to_string(info.index); });

// A selection of many small files is one run of the file layer: the
// window's events run throughout it, though no single item takes long.
TEST_F(CopyMoveCommand, TheWindowsEventsRunThroughoutARunOfManySmallFiles)
{
    start();
    const QString many = inMaps("many");
    constexpr int count = 150;
    for (int i = 0; i < count; ++i)
        touch(many + QStringLiteral("/MAP%1.MAP").arg(i, 3, 10, QLatin1Char('0')), QByteArray(500, 'm'));
    ASSERT_TRUE(main().FolderTree1->SelectNode(many));
    waitForItems(main().ListView1, count);
    main().ListView1->selectAll();
    const QString target = p.scratch("target");
    QDir().mkpath(target);
    p.dialogs().expectFolder(filesTitle, target);
    const int ticks = ticksWhileSlowed(p.files(), "copied", [&] { main().copyfile->trigger(); });
    p.dialogs().verify();
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), count);
    // The run takes at least 300 ms; a window that waits for each item alone
    // would never run its events in between.
    EXPECT_GE(ticks, 10);
}

// A move of a selection takes the items out of the list in one go, and the
// list goes on following its folder afterwards; a No to every question
// leaves the list and its selection as they were.
TEST_F(CopyMoveCommand, AMovedSelectionLeavesTheListWhichGoesOnFollowingItsFolder)
{
    start();
    const QString many = inMaps("many");
    for (int i = 0; i < 6; ++i)
        touch(many + QStringLiteral("/MAP%1.MAP").arg(i), "m");
    const QString target = p.scratch("target");
    touch(target + "/MAP0.MAP", "the player's own");
    ASSERT_TRUE(main().FolderTree1->SelectNode(many));
    waitForItems(main().ListView1, 6);
    QTest::mouseClick(main().ListView1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      itemAt(main().ListView1, many + "/MAP0.MAP"));
    p.dialogs().expectFolder(filesTitle, target);
    p.dialogs().expectMessageWith([](const MessageRequest &m) {
        EXPECT_EQ(m.title, QStringLiteral("Confirm File Replace"));
        return Msg::No;
    });
    main().movefile->trigger();
    p.dialogs().verify();
    EXPECT_EQ(main().ListView1->selectedPaths(), QStringList{many + "/MAP0.MAP"});

    main().ListView1->selectAll();
    p.dialogs().expectFolder(filesTitle, target);
    p.dialogs().expectMessageWith([](const MessageRequest &) { return Msg::No; });
    main().movefile->trigger();
    p.dialogs().verify();
    waitForItems(main().ListView1, 1);
    EXPECT_EQ(main().ListView1->itemPath(0), many + "/MAP0.MAP");
    touch(many + "/NEW.MAP", "came later");
    waitForItems(main().ListView1, 2);
}

// A run whose item bytes the test watches being counted.
struct CountRow {
    const char *label;
    bool move;
    bool files; // the ten files of the list, else the tree's folder
    bool otherFileSystem;
    bool counted; // each item's bytes are counted
};

void PrintTo(const CountRow &row, std::ostream *os)
{
    *os << row.label;
}

class CopyCounts : public CopyMoveCommand, public ::testing::WithParamInterface<CountRow> {
protected:
    ~CopyCounts() override { FileSystem::watchTreeBytes(nullptr); }

    // Each count: the path, and whether the window's thread counted it.
    static void record(const QString &path)
    {
        QMutexLocker hold(&lock);
        counts << qMakePair(path, QThread::currentThread() == qApp->thread());
    }

    static inline QMutex lock;
    static inline QList<QPair<QString, bool>> counts;
};

// Counting a folder of many files takes long enough to stall the window, so
// it is the file layer's thread that counts, once for each item, while the
// window's events run; a move within one file system counts nothing. The
// sources (a selection of many files too) are looked at before the questions
// by one look on the file layer's thread as well.
TEST_P(CopyCounts, TheBytesAreCountedOnceAndNeverOnTheWindowsThread)
{
    const CountRow &r = GetParam();
    if (r.otherFileSystem && !secondFileSystem())
        GTEST_SKIP() << "no second file system";
    const QString target = targetFolder(r.otherFileSystem, "other");
    startInTheBigFolder();
    QStringList sources{big};
    if (r.files) {
        main().ListView1->selectAll();
        sources = QDir(big).entryList(QDir::Files);
        for (QString &name : sources)
            name = big + '/' + name;
        p.dialogs().expectFolder(filesTitle, target);
    } else {
        p.dialogs().expectFolder(QStringLiteral("%1 the Folder   %2   to:").arg(r.move ? "Move" : "Copy", big), target);
    }
    counts.clear();
    QList<bool> looks; // for each look, whether the window's thread looked
    p.files().onStep = [&looks](const char *point) {
        QMutexLocker hold(&lock);
        if (qstrcmp(point, "looked") == 0)
            looks << (QThread::currentThread() == qApp->thread());
    };
    FileSystem::watchTreeBytes(&CopyCounts::record);
    (r.move ? main().movefile : main().copyfile)->trigger();
    FileSystem::watchTreeBytes(nullptr);
    p.files().onStep = nullptr;
    p.dialogs().verify();
    EXPECT_EQ(looks, QList<bool>{false});

    for (const QString &source : sources)
        EXPECT_TRUE(FileSystem::present(target + '/' + QFileInfo(source).fileName())) << source.toStdString();
    QStringList counted;
    for (const auto &[path, onWindowThread] : counts) {
        EXPECT_FALSE(onWindowThread) << path.toStdString();
        counted << path;
    }
    counted.sort();
    EXPECT_EQ(counted, r.counted ? sources : QStringList());
}

// clang-format off
const CountRow countRows[] = {
    {"a folder copied", false, false, false, true},
    {"files copied", false, true, false, true},
    {"a folder moved within one file system", true, false, false, false},
    {"a folder moved to another file system", true, false, true, true},
    {"files moved to another file system", true, true, true, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Counts, CopyCounts, ::testing::ValuesIn(countRows),
                         [](const ::testing::TestParamInfo<CountRow> &info) { return std::to_string(info.index); });

FileOpState stateOf(const char *current, qint64 done, qint64 total, qsizetype itemsDone = 0, qsizetype items = 1)
{
    return {QString::fromUtf8(current), done, total, itemsDone, items};
}

TEST_F(CopyMoveCommand, TheProgressWindowShowsOnlyForWorkLongerThanAMoment)
{
    start();
    FrmCopyProgress progress(p.ctx(), FrmCopyProgress::Work::Copy);
    EXPECT_TRUE(progress.going(stateOf("/a/b.map", 1000, 4000)));
    EXPECT_FALSE(progress.isVisible());
    QTest::qWait(FrmCopyProgress::showAfterMs + 20);
    EXPECT_TRUE(progress.going(stateOf("/a/b.map", 1000, 4000)));
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Copying..."));
    EXPECT_EQ(progress.Label1->text(), QStringLiteral("From: /a/b.map"));
    EXPECT_EQ(progress.Bar->value(), 250);
    EXPECT_TRUE(progress.going(stateOf("/a/c.map", 4000, 4000)));
    EXPECT_EQ(progress.Bar->value(), 1000);
    EXPECT_EQ(progress.Label1->text(), QStringLiteral("Writing the copies to disk..."));
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_FALSE(progress.going(stateOf("/a/c.map", 4000, 4000)));
    EXPECT_EQ(progress.Label1->text(), QStringLiteral("Cancelling..."));
}

// A run that copies no bytes (a move within one file system, a deletion)
// shows how many of its items are done.
TEST_F(CopyMoveCommand, AProgressWithoutBytesGoesByItems)
{
    start();
    FrmCopyProgress::showAfterMs = 0;
    for (const auto work : {FrmCopyProgress::Work::Move, FrmCopyProgress::Work::Delete}) {
        FrmCopyProgress progress(p.ctx(), work);
        EXPECT_TRUE(progress.going(stateOf("/a/b.map", 0, 0, 300, 1200)));
        EXPECT_EQ(progress.Bar->value(), 250);
        const bool deleting = work == FrmCopyProgress::Work::Delete;
        EXPECT_EQ(progress.windowTitle(), deleting ? QStringLiteral("Deleting...") : QStringLiteral("Moving..."));
        EXPECT_EQ(progress.Label1->text(), deleting ? QStringLiteral("/a/b.map") : QStringLiteral("From: /a/b.map"));
    }
}

TEST_F(CopyMoveCommand, ANewFolderIsMadeInTheTreeAndNamedInTheRenameDialog)
{
    start();
    ASSERT_TRUE(main().FolderTree1->SelectNode(maps));
    auto name = [](const char *shown, const char *typed) {
        return [shown, typed](QWidget &w) {
            auto &dialog = static_cast<FrmRename &>(w);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rename Folder"));
            EXPECT_EQ(dialog.Text2->text(), QString::fromUtf8(shown));
            if (typed) {
                dialog.Text2->setText(QString::fromUtf8(typed));
                dialog.Command1->click();
            } else {
                dialog.Command2->click();
            }
        };
    };
    p.dialogs().expectModal("FrmRename", name("New Folder", "Levels"));
    main().mnocreatenewfolder->trigger();
    EXPECT_TRUE(QFileInfo(inMaps("Levels")).isDir());
    EXPECT_EQ(main().FolderTree1->SelectedNodePath(), inMaps("Levels"));

    // Cancel keeps the name it was made with; the next one takes the next name.
    main().FolderTree1->SelectNode(maps);
    p.dialogs().expectModal("FrmRename", name("New Folder", nullptr));
    main().sw10->click();
    main().FolderTree1->SelectNode(maps);
    p.dialogs().expectModal("FrmRename", name("New Folder (2)", nullptr));
    main().sw10->click();
    EXPECT_TRUE(QFileInfo(inMaps("New Folder")).isDir());
    EXPECT_TRUE(QFileInfo(inMaps("New Folder (2)")).isDir());

    // In the favorites view the new folder goes into the favorites tree.
    main().switchViewMode();
    p.dialogs().expectModal("FrmRename", name("New Folder", "Maps I Like"));
    main().mnocreatenewfolder->trigger();
    EXPECT_TRUE(QFileInfo(p.programPath("Favorites/Maps I Like")).isDir());
}

TEST_F(CopyMoveCommand, ANewFolderThatCannotBeMadeSaysWhy)
{
    start();
    const QString full = p.scratch("full");
    QDir().mkpath(full);
    QFile file(full + "/New Folder");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ReadOnlyFolder readOnly(full);
    if (!readOnly.effective())
        GTEST_SKIP() << "no folder can be made read-only here";
    main().FolderTree1->SelectNode(full);
    p.dialogs().expectMessageContaining("Cannot create the folder " + full + "/New Folder (2)",
                                        "Create New Folder  70");
    main().mnocreatenewfolder->trigger();
    EXPECT_FALSE(QFileInfo::exists(full + "/New Folder (2)"));
}

} // namespace
