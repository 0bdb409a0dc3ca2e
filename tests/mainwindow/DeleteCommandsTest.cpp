// Deletions through the main window: the folders that are never deleted,
// however a link names them, and the progress of a deletion by its items.
#include "MainWindowFixture.h"

#include "files/FrmCopyProgress.h"
#include "platform/FileSystem.h"
#include "support/CancelAtStep.h"

#include <QProgressBar>
#include <QSemaphore>
#include <QTimer>
#include <atomic>
#include <functional>

namespace {

const QString keptReason = QStringLiteral("It is the root of the file system, or it is or holds the game folder or "
                                          "the favorites folder.");

// A folder the player deletes while the game folder is games/Duke3D, with
// links/Game a link to it and links/Games a link to the folder holding it;
// paths under the test's scratch folder.
struct KeptRow {
    const char *label;
    bool gameSetThroughLink; // the setting names the game program under links/Game
    const char *deleted;
    bool fromList; // the one item selected in the list, else the tree's folder
};

void PrintTo(const KeptRow &row, std::ostream *os)
{
    *os << row.label;
}

class KeptFoldersThroughLinks : public MainWindowFixture, public ::testing::WithParamInterface<KeptRow> {
protected:
    KeptFoldersThroughLinks() : linkedGame(p.scratch("games/Duke3D")) {}

    void SetUp() override
    {
        linkedGame.withProgram("DUKE3D.EXE");
        QDir().mkpath(p.scratch("links"));
        ASSERT_TRUE(QFile::link(linkedGame.path(), p.scratch("links/Game")));
        ASSERT_TRUE(QFile::link(p.scratch("games"), p.scratch("links/Games")));
        p.store("Program Options", "Duke3D Full", gameFolderSet() + "/DUKE3D.EXE");
    }

    QString gameFolderSet() const
    {
        return GetParam().gameSetThroughLink ? p.scratch("links/Game") : linkedGame.path();
    }

    // The folder chosen as the player chooses it: in the tree, or as the one
    // item selected in the list of the folder that holds it.
    void choose(const QString &path, bool fromList)
    {
        FileView *list = main().ListView1;
        ASSERT_TRUE(main().FolderTree1->SelectNode(fromList ? QFileInfo(path).path() : path));
        if (!fromList)
            return;
        waitForListed(list, path);
        click(list, path);
        ASSERT_EQ(list->selectedPaths(), QStringList{path});
    }

    FakeGameFolder linkedGame;
};

TEST_P(KeptFoldersThroughLinks, AreRefusedAndNothingIsDeleted)
{
    const KeptRow &r = GetParam();
    start();
    ASSERT_EQ(options().gameFolder(), gameFolderSet());
    const QString deleted = p.scratch(QString::fromUtf8(r.deleted));
    ASSERT_NO_FATAL_FAILURE(choose(deleted, r.fromList));
    p.dialogs().expectBox("KIV does not delete this Folder:\r\n" + deleted + "\r\n\r\n" + keptReason,
                          r.fromList ? "Delete File(s)" : "Delete Folder", Msg::OkOnly, Msg::Exclamation);
    main().delfile->trigger();
    p.dialogs().verify();
    EXPECT_TRUE(FileSystem::present(deleted));
    EXPECT_TRUE(QFileInfo(deleted).isDir());
    EXPECT_TRUE(QFile::exists(linkedGame.file("DUKE3D.EXE")));
    EXPECT_EQ(QDir(p.scratch("data/Trash/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

// clang-format off
const KeptRow keptRows[] = {
    {"the game folder set through a link, the real game folder in the tree", true, "games/Duke3D", false},
    {"the game folder set through a link, the real game folder in the list", true, "games/Duke3D", true},
    {"the game folder set through a link, the real folder holding it in the tree", true, "games", false},
    {"the game folder set through a link, the real folder holding it in the list", true, "games", true},
    {"the game folder set through a link, the link itself in the tree", true, "links/Game", false},
    {"the game folder set through a link, the link itself in the list", true, "links/Game", true},
    {"the game folder set through a link, a link to the folder holding it in the tree", true, "links/Games", false},
    {"the game folder set through a link, a link to the folder holding it in the list", true, "links/Games", true},
    {"the real game folder set, a link to it in the tree", false, "links/Game", false},
    {"the real game folder set, a link to it in the list", false, "links/Game", true},
    {"the real game folder set, its path through a linked holder in the tree", false, "links/Games/Duke3D", false},
    {"the real game folder set, its path through a linked holder in the list", false, "links/Games/Duke3D", true},
    {"the real game folder set, a link to the folder holding it in the tree", false, "links/Games", false},
    {"the real game folder set, a link to the folder holding it in the list", false, "links/Games", true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Links, KeptFoldersThroughLinks, ::testing::ValuesIn(keptRows),
                         [](const ::testing::TestParamInfo<KeptRow> &info) { return std::to_string(info.index); });

// A deletion of several selected files with its progress window shown at
// once.
class DeleteProgress : public MainWindowFixture {
protected:
    ~DeleteProgress() override
    {
        p.files().onStep = nullptr;
        FrmCopyProgress::showAfterMs = 500;
    }

    // Runs the command while the file layer stops after each item it has
    // trashed until the window's thread has seen the bar show the items done
    // before that one (a failsafe ends the wait when it never does). The
    // bar's last value seen at each item, in order; -1 where the window's
    // thread saw none.
    QList<int> barAtEachItem(int items, const std::function<void()> &command)
    {
        std::atomic<int> waitingAt{-1};
        QSemaphore seen;
        QDeadlineTimer failsafe(10000);
        int trashed = 0; // the file layer's thread's own
        p.files().onStep = [&](const char *point) {
            if (qstrcmp(point, "trashed") != 0)
                return;
            waitingAt = trashed++;
            seen.tryAcquire(1, int(qMax<qint64>(0, failsafe.remainingTime())));
        };
        QList<int> shown(items, -1);
        int released = -1; // the window's thread's own
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, &reader, [&] {
            const int at = waitingAt;
            FrmCopyProgress *progress = shownProgressWindow();
            if (at <= released || at >= items || !progress)
                return;
            shown[at] = progress->Bar->value();
            if (shown[at] == at * progress->Bar->maximum() / items) {
                released = at;
                seen.release();
            }
        });
        reader.start(1);
        command();
        p.files().onStep = nullptr;
        return shown;
    }
};

// The bar goes by the items done, so a deletion of files that copies no
// bytes still shows how far it is.
TEST_F(DeleteProgress, TheBarCountsTheItemsDone)
{
    start();
    const QString four = inMaps("four");
    QStringList paths;
    for (const char *name : {"A.MAP", "B.MAP", "C.MAP", "D.MAP"}) {
        paths << four + '/' + name;
        touch(paths.last());
    }
    ASSERT_TRUE(main().FolderTree1->SelectNode(four));
    waitForItems(main().ListView1, 4);
    main().ListView1->selectAll();
    p.dialogs().expectBox("Move these 4 items to the Trash?\r\n\r\n" + paths.join("\r\n"), "Delete File(s)", Msg::YesNo,
                          Msg::Question, Msg::Yes);
    FrmCopyProgress::showAfterMs = 0;
    const QList<int> shown = barAtEachItem(4, [&] { main().delfile->trigger(); });
    p.dialogs().verify();
    EXPECT_EQ(shown, (QList<int>{0, 250, 500, 750}));
    EXPECT_EQ(QDir(four).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(p.scratch("data/Trash/files")).entryList(QDir::Files),
              (QStringList{"A.MAP", "B.MAP", "C.MAP", "D.MAP"}));
}

} // namespace
