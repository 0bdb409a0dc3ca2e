#include "files/SeekWalk.h"
#include "SearchFakes.h"
#include "files/FoundList.h"
#include "files/ListingCache.h"
#include "files/SeekPattern.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

bool walk(FolderSource &source, FoundList &found, RecordingHost &host, const QString &start, const QString &pattern)
{
    const SeekPattern p(pattern);
    SeekWalk engine(source, found, host, p);
    const bool abandoned = engine.DirSearch(start, source.list(start, p));
    found.sort(); // as the engine's walk does at its end
    return abandoned;
}

} // namespace

TEST(SeekPattern, MatchesWithoutRegardToCase)
{
    struct Case {
        const char *pattern, *name;
        bool match;
    } cases[] = {
        {"*lava*", "LavaPit.MAP", true},
        {"*LAVA*", "my_lava.map", true},
        {"*lava*", "lav.map", false},
        {"*.kmp", "E1L1.KMP", true},
        {"*.kmp", "e1l1.kmpx", false},
        {"duke3d.exe", "DUKE3D.EXE", true},
        {"duke3d.exe", "duke3d.exe.bak", false},
        {"e?l1.map", "E1L1.map", true},
        {"e?l1.map", "El1.map", false},
        {"*a*b*", "xxAyyBzz", true},
        {"*a*b*", "xxByyAzz", false},
        {"", "anything", true},
        {"*ÄNDERN*", "mapändern.map", true},
        {"?", "é", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeekPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.name)), c.match)
            << c.pattern << " / " << c.name;
}

TEST(SeekPattern, RefusesSeparatorsAndControlCharacters)
{
    EXPECT_TRUE(SeekPattern::acceptable(QStringLiteral("*lava pit*")));
    EXPECT_TRUE(SeekPattern::acceptable(QString()));
    EXPECT_FALSE(SeekPattern::acceptable(QStringLiteral("maps/e1l1")));
    EXPECT_FALSE(SeekPattern::acceptable(QStringLiteral("e1\tl1")));
}

// The sort runs where the walk ends, on the walk's thread: reading the rows
// (on the window's thread) never sorts them.
TEST(FoundList, KeepsRowsInCaseBlindOrderWithEqualsInTheirOrderAndStopsAtItsCapacity)
{
    FoundList list;
    for (const char *row : {"/m/b.map", "/m/A.map", "/M/a.MAP", "/m/c.map", "/m/a.map"})
        EXPECT_TRUE(list.add(QLatin1String(row)));
    EXPECT_EQ(list.rows(), (QStringList{"/m/b.map", "/m/A.map", "/M/a.MAP", "/m/c.map", "/m/a.map"}));
    list.sort();
    EXPECT_EQ(list.rows(), (QStringList{"/m/A.map", "/M/a.MAP", "/m/a.map", "/m/b.map", "/m/c.map"}));
    // A second walk's rows merge with those sorted before.
    list.add(QStringLiteral("/m/aa.map"));
    list.add(QStringLiteral("/M/A.map"));
    list.sort();
    EXPECT_EQ(list.rows(),
              (QStringList{"/m/A.map", "/M/a.MAP", "/m/a.map", "/M/A.map", "/m/aa.map", "/m/b.map", "/m/c.map"}));

    list.add(FoundList::checkRow());
    list.add(FoundList::noMatchRow());
    list.sort();
    EXPECT_EQ(list.rows().at(0), FoundList::noMatchRow());
    EXPECT_EQ(list.rows().at(1), FoundList::checkRow());

    list.clear();
    for (int i = 0; i < FoundList::capacity; ++i)
        ASSERT_TRUE(list.add(QStringLiteral("/r")));
    EXPECT_FALSE(list.add(QStringLiteral("/s")));
    EXPECT_EQ(list.count(), 32767);
}

// The walk over a real tree: the folders in the order of their visits (each
// folder's subfolders from the last to the first, each with its subtree, as
// the found list sees them), and the found rows in the list's order.
TEST(SeekWalk, WalksSubfoldersLastToFirstAndFindsNamesWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *file : {"Lava.map", "a/LAVA2.MAP", "a/x/LavaLamp.txt", "a/x/no.map", "b/c/MyLava.grp",
                             "B2/lava.kmp", "b/.hidden/lava.map", "b/.lava.map", "d/plain.map"})
        touch(root + QLatin1Char('/') + QLatin1String(file));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/a"), root + QStringLiteral("/d/loop")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Lava.map"), root + QStringLiteral("/d/lavalink.map")));

    HostFolderSource source;
    FoundList found;
    RecordingHost host;
    EXPECT_FALSE(walk(source, found, host, root, QStringLiteral("*lava*")));

    const QStringList folders = {root,          root + "/d", root + "/B2", root + "/b",
                                 root + "/b/c", root + "/a", root + "/a/x"};
    EXPECT_EQ(host.visited, folders);
    EXPECT_EQ(found.rows(), (QStringList{root + "/a/LAVA2.MAP", root + "/a/x/LavaLamp.txt", root + "/b/c/MyLava.grp",
                                         root + "/B2/lava.kmp", root + "/d/lavalink.map", root + "/Lava.map"}));
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST(SeekWalk, ARootFolderTakesNoSecondSeparator)
{
    FakeFolders folders;
    folders.folder(QStringLiteral("/"), {}, {QStringLiteral("duke3d.exe")});
    FoundList found;
    RecordingHost host;
    walk(folders, found, host, QStringLiteral("/"), QStringLiteral("duke3d.exe"));
    EXPECT_EQ(found.rows(), QStringList{QStringLiteral("/duke3d.exe")});
}

TEST(SeekWalk, NeverReadsTheSystemsOwnTrees)
{
    EXPECT_TRUE(HostFolderSource::isSystemTree(QStringLiteral("/proc")));
    EXPECT_TRUE(HostFolderSource::isSystemTree(QStringLiteral("/sys/kernel")));
    EXPECT_TRUE(HostFolderSource::isSystemTree(QStringLiteral("/run/user")));
    EXPECT_FALSE(HostFolderSource::isSystemTree(QStringLiteral("/devices")));
    EXPECT_FALSE(HostFolderSource::isSystemTree(QStringLiteral("/home/dev")));
    HostFolderSource source;
    const QStringList top = source.list(QStringLiteral("/"), SeekPattern(QStringLiteral("x"))).subfolders;
    EXPECT_FALSE(top.contains(QStringLiteral("/proc")));
    EXPECT_FALSE(top.contains(QStringLiteral("/dev")));
    EXPECT_THROW(source.list(QStringLiteral("/proc"), SeekPattern()), KivError);
}

TEST(SeekWalk, AStopEndsTheWalkAndKeepsTheRowsSoFar)
{
    FakeFolders folders;
    folders.folder("/m", {"/m/a", "/m/b"}, {"top.map"})
        .folder("/m/a", {}, {"a1.map", "a2.map"})
        .folder("/m/b", {}, {"b1.map", "b2.map"});
    FoundList found;
    RecordingHost host;
    // The player presses Stop while the first file of /m/a is added.
    host.onStopTest = [&found](RecordingHost &h) {
        if (found.count() == 3)
            h.stop = true;
    };
    EXPECT_FALSE(walk(folders, found, host, "/m", "*.map"));
    EXPECT_EQ(found.rows(), (QStringList{"/m/a/a1.map", "/m/b/b1.map", "/m/b/b2.map"}));
    EXPECT_EQ(host.visited, (QStringList{"/m", "/m/b", "/m/a"}));

    // Stopped before it starts: nothing is visited.
    FoundList none;
    RecordingHost stopped;
    stopped.stop = true;
    walk(folders, none, stopped, "/m", "*.map");
    EXPECT_TRUE(stopped.visited.isEmpty());
    EXPECT_TRUE(none.isEmpty());
}

TEST(SeekWalk, UnreadableSubfoldersAreSkippedCountedAndNotedOnceFromTwo)
{
    FakeFolders folders;
    folders.folder("/m", {"/m/a", "/m/bad1", "/m/bad2", "/m/c"}, {"top.map"})
        .folder("/m/a", {"/m/a/bad"}, {"a.map"})
        .folder("/m/c", {}, {"c.map"});
    folders.failing = {{"/m/bad1", 70}, {"/m/bad2", 76}, {"/m/a/bad", 70}};
    FoundList found;
    RecordingHost host;
    EXPECT_FALSE(walk(folders, found, host, "/m", "*.map"));
    EXPECT_EQ(found.rows(), (QStringList{"/m/a/a.map", "/m/c/c.map", "/m/top.map"}));
    // /m/a counted one error (no note); /m counted two.
    EXPECT_EQ(host.messages, QStringList{"Search Errors|NOTE:  2 Unknown Errors Occured during The Search..."});
}

TEST(SeekWalk, FiftyErrorsInOneFolderAbandonTheWalkWithTheirMessage)
{
    FakeFolders folders;
    QStringList subfolders;
    for (int i = 0; i < 60; ++i) {
        subfolders << QStringLiteral("/m/s%1").arg(i, 2, 10, QLatin1Char('0'));
        folders.failing.insert(subfolders.last(), 70);
    }
    subfolders.prepend("/m/good");
    folders.folder("/m", subfolders, {"top.map"}).folder("/m/good", {}, {"good.map"});
    FoundList found;
    RecordingHost host;
    EXPECT_TRUE(walk(folders, found, host, "/m", "*.map"));
    EXPECT_EQ(host.messages, QStringList{" 32- 70|To Many Errors are Ocurring... Aborting"});
    // Abandoned before the first subfolder and the folder's own files.
    EXPECT_TRUE(found.isEmpty());
}

TEST(SeekWalk, AFullListAbandonsTheWalkOnceAndKeepsItsRows)
{
    FakeFolders folders;
    QStringList many;
    for (int i = 0; i < FoundList::capacity; ++i)
        many << QStringLiteral("f%1.map").arg(i);
    folders.folder("/m", {"/m/a", "/m/b"}, {"top.map"}).folder("/m/b", {}, many).folder("/m/a", {}, {"a.map"});
    FoundList found;
    RecordingHost host;
    EXPECT_TRUE(walk(folders, found, host, "/m", "*.map"));
    EXPECT_EQ(found.count(), FoundList::capacity);
    EXPECT_FALSE(found.rows().contains("/m/a/a.map"));
    EXPECT_EQ(host.messages, QStringList{"KIV For Duke Nukem 3D|You've filled the list box. Abandoning search..."});
    // No visit after the one that filled it; the start folder's files stay out.
    EXPECT_EQ(host.visited, (QStringList{"/m", "/m/b", "/m/a"}));
    EXPECT_FALSE(found.rows().contains("/m/top.map"));
}

TEST(SeekPattern, AsciiNamesMatchAsTheirDecodedTexts)
{
    const char *patterns[] = {"*lava*", "*.KMP", "e?l1.map", "*a*b*", "", "duke3d.exe"};
    const char *names[] = {"LavaPit.MAP", "e1l1.kmp", "E1L1.MAP", "xAyBz", "duke3d.EXE", "lav.map", "a.kmpx"};
    for (const char *p : patterns) {
        const SeekPattern pattern{QString::fromLatin1(p)};
        ASSERT_TRUE(pattern.isAscii());
        for (const char *n : names)
            EXPECT_EQ(pattern.matchesAscii(n, qstrlen(n)), pattern.matches(QString::fromLatin1(n))) << p << " / " << n;
    }
    EXPECT_FALSE(SeekPattern(QStringLiteral("*é*")).isAscii());
}

// The pass for group files reads no folder the pass for maps read.
TEST(ListingCache, ASecondPatternReadsNoFolderAgain)
{
    class Counting : public FakeFolders {
    public:
        QStringList read;
        FolderListing list(const QString &folder, const SeekPattern &pattern) override
        {
            read << folder;
            return FakeFolders::list(folder, pattern);
        }
    } folders;
    folders.folder("/m", {"/m/a"}, {"x.kmp", "y.kgp"}).folder("/m/a", {}, {"z.KGP", "w.kmp"});
    folders.failing.insert("/m/bad", 70);
    ListingCache cache(folders);
    EXPECT_EQ(cache.list("/m", SeekPattern("*.kmp")).files, QStringList{"x.kmp"});
    EXPECT_EQ(cache.list("/m/a", SeekPattern("*.kmp")).files, QStringList{"w.kmp"});
    EXPECT_EQ(cache.list("/m", SeekPattern("*.kgp")).files, QStringList{"y.kgp"});
    EXPECT_EQ(cache.list("/m/a", SeekPattern("*.kgp")).files, QStringList{"z.KGP"});
    EXPECT_EQ(cache.list("/m", SeekPattern("*.kgp")).subfolders, QStringList{"/m/a"});
    EXPECT_EQ(folders.read, (QStringList{"/m", "/m/a"}));
    EXPECT_THROW(cache.list("/m/bad", SeekPattern()), KivError);
    EXPECT_THROW(cache.list("/m/bad", SeekPattern()), KivError);
    EXPECT_EQ(folders.read.count("/m/bad"), 2);
}
