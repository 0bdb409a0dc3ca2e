#include "SystemCalls.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using SystemCalls::Call;

namespace {

// A progress that lets every operation go on.
class GoingOn : public FileOpProgress {
public:
    bool going(const FileOpState &) override { return true; }
};

// A copy is made under a side name and takes its target's name only once it
// is on disk: its flush, or that of the whole file system it is on (one
// syncfs serves many files), comes before the rename that places it, for a
// file and for each file of a folder, in one operation and in a run.
TEST(FlushOrder, ACopyIsOnDiskBeforeItTakesItsName)
{
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "a run" : "one operation");
        QTemporaryDir dir;
        QTemporaryDir journals;
        QDir(dir.path()).mkpath(QStringLiteral("from/maps"));
        QDir(dir.path()).mkpath(QStringLiteral("to"));
        for (const char *name : {"from/E1L1.MAP", "from/maps/inner.map"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("a map");
        }
        ScriptedDialogs dialogs;
        HostFileOperations files(dialogs, journals.path());
        const QList<Transfer> items =
            files.intoFolder({dir.filePath("from/E1L1.MAP"), dir.filePath("from/maps")}, dir.filePath("to"));
        std::vector<Call> calls;
        SystemCalls::listen(&calls);
        GoingOn progress;
        const FileOpOutcome outcome =
            run ? files.runWatched({{items.at(0)}, {items.at(1)}}, false, progress).value(1, {FileOpOutcome::Failed})
                : files.copy(items);
        SystemCalls::listen(nullptr);
        ASSERT_TRUE(outcome.done()) << outcome.message.toStdString();

        const std::string copiedFile = QFile::encodeName(dir.filePath("to/E1L1.MAP")).toStdString();
        const std::string copiedFolder = QFile::encodeName(dir.filePath("to/maps")).toStdString();
        const std::string targetFolder = QFile::encodeName(dir.filePath("to")).toStdString();
        for (const std::string &target : {copiedFile, copiedFolder}) {
            SCOPED_TRACE(target);
            const auto placed = std::find_if(calls.begin(), calls.end(),
                                             [&](const Call &c) { return c.name == "renameat2" && c.to == target; });
            ASSERT_NE(placed, calls.end());
            const std::string part = placed->path;
            const std::string flushed = target == copiedFile ? part : part + "/inner.map";
            const bool flushedFirst = std::any_of(calls.begin(), placed, [&](const Call &c) {
                return (c.name == "fsync" && c.path == flushed) ||
                       (c.name == "syncfs" && (c.path == targetFolder || c.path.rfind(part, 0) == 0));
            });
            EXPECT_TRUE(flushedFirst) << flushed << " is not flushed before it takes its name";
        }
    }
}

} // namespace

namespace {

// A run of many files costs what one folder of them costs: its copies go on
// disk with one syncfs, and only the folders it changed are flushed besides,
// however many items it has.
TEST(FlushOrder, ARunPutsItsCopiesOnDiskOnce)
{
    for (const int count : {4, 40}) {
        SCOPED_TRACE(count);
        QTemporaryDir dir;
        QTemporaryDir journals;
        QDir(dir.path()).mkpath(QStringLiteral("from"));
        QDir(dir.path()).mkpath(QStringLiteral("to"));
        QList<RunItem> items;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("from/MAP%1.MAP").arg(i);
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("a map");
            items.append({{dir.filePath(name), dir.filePath(QStringLiteral("to/MAP%1.MAP").arg(i))}, false});
        }
        ScriptedDialogs dialogs;
        HostFileOperations files(dialogs, journals.path());
        std::vector<Call> calls;
        SystemCalls::listen(&calls);
        GoingOn progress;
        const QList<FileOpOutcome> outcomes = files.runWatched(items, false, progress);
        SystemCalls::listen(nullptr);
        ASSERT_EQ(outcomes.size(), count);
        EXPECT_TRUE(outcomes.last().done()) << outcomes.last().message.toStdString();

        const std::string journalFolder = QFile::encodeName(journals.path()).toStdString();
        int syncfsCalls = 0, otherFlushes = 0;
        for (const Call &c : calls) {
            if (c.path.rfind(journalFolder, 0) == 0)
                continue;
            syncfsCalls += c.name == "syncfs";
            otherFlushes += c.name == "fsync";
        }
        EXPECT_EQ(syncfsCalls, 1);
        EXPECT_LE(otherFlushes, 1) << "the target folder's entries, once";
    }
}

} // namespace

namespace {

std::string folderOf(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

std::string encoded(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).canonicalFilePath()).toStdString();
}

bool isRename(const Call &c)
{
    return c.name == "rename" || c.name == "renameat2";
}

// A run whose calls are listened to: three files into a folder that holds
// one of their names already, within the test's file system or onto another.
struct JournalRun {
    QTemporaryDir dir;
    QTemporaryDir journals;
    QTemporaryDir shm{QStringLiteral("/dev/shm/kiv-test-XXXXXX")};
    std::vector<Call> calls;

    // False when there is no second file system for a run onto one.
    bool run(bool moving, bool otherFileSystem)
    {
        const QString target = otherFileSystem ? shm.path() : dir.filePath(QStringLiteral("to"));
        if (otherFileSystem && (!shm.isValid() || FileSystem::sameFileSystem(shm.path(), dir.path())))
            return false;
        QDir().mkpath(dir.filePath(QStringLiteral("from")));
        QDir().mkpath(target);
        QList<RunItem> items;
        for (const char *name : {"E1L1.MAP", "E1L2.MAP", "E1L3.MAP"}) {
            put(dir.filePath(QStringLiteral("from/") + QLatin1String(name)), "a map");
            items.append({{dir.filePath(QStringLiteral("from/") + QLatin1String(name)),
                           QDir(target).filePath(QLatin1String(name))},
                          false});
        }
        put(QDir(target).filePath(QStringLiteral("E1L2.MAP")), "the map it replaces");
        ScriptedDialogs dialogs;
        HostFileOperations files(dialogs, journals.path());
        GoingOn progress;
        SystemCalls::listen(&calls);
        const QList<FileOpOutcome> outcomes = files.runWatched(items, moving, progress);
        SystemCalls::listen(nullptr);
        for (const FileOpOutcome &outcome : outcomes)
            EXPECT_TRUE(outcome.done()) << outcome.message.toStdString();
        return true;
    }

    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    bool isJournal(const Call &c) const { return c.name == "rename" && folderOf(c.to) == encoded(journals.path()); }
    // Whether the folder is flushed among the calls from `first` up to `end`.
    bool flushedBetween(const std::string &folder, size_t first, size_t end) const
    {
        for (size_t i = first; i < end; ++i)
            if (calls[i].name == "fsync" && calls[i].path == folder)
                return true;
        return false;
    }
};

struct FlushRow {
    const char *label;
    bool moving;
    bool otherFileSystem;
};

void PrintTo(const FlushRow &row, std::ostream *os)
{
    *os << row.label;
}

class JournalFlushes : public ::testing::TestWithParam<FlushRow> {};

// After a power cut the next start sees what was on disk. Each time the
// journal is written, its folder is flushed before anything it speaks of
// changes, so the journal is there to put right what changed; and the
// folders whose entries the run renamed are flushed before the journal says
// the run is placed, since the next start then removes what the items
// replaced and the sources of moves that copied, and the items' new names
// must not be lost then.
TEST_P(JournalFlushes, TheJournalIsOnDiskBeforeWhatItSpeaksOfAndSaysPlacedOnlyOnceTheNewNamesAre)
{
    JournalRun r;
    if (!r.run(GetParam().moving, GetParam().otherFileSystem))
        GTEST_SKIP() << "no second file system";
    const std::vector<Call> &calls = r.calls;
    const std::string journalFolder = encoded(r.journals.path());

    size_t placed = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (!r.isJournal(calls[i]))
            continue;
        SCOPED_TRACE(calls[i].content);
        size_t next = i + 1;
        while (next < calls.size() && !isRename(calls[next]))
            ++next;
        EXPECT_TRUE(r.flushedBetween(journalFolder, i + 1, next))
            << "the journal's folder is not flushed after the journal took its name";
        if (calls[i].content.find("\"phase\":\"placed\"") != std::string::npos)
            placed = i;
    }
    ASSERT_LT(placed, calls.size()) << "no journal said the run is placed";

    // Each folder whose entries the run renamed, with its last rename.
    std::map<std::string, size_t> lastRenameIn;
    for (size_t i = 0; i < placed; ++i)
        if (isRename(calls[i]) && !r.isJournal(calls[i]))
            for (const std::string &folder : {folderOf(calls[i].path), folderOf(calls[i].to)})
                lastRenameIn[folder] = i;
    ASSERT_FALSE(lastRenameIn.empty());
    for (const auto &[folder, last] : lastRenameIn)
        EXPECT_TRUE(r.flushedBetween(folder, last + 1, placed))
            << folder << " is not flushed between its last rename and the journal that says the run is placed";
}

const FlushRow flushRows[] = {
    {"a copy within one file system", false, false},
    {"a move within one file system", true, false},
    {"a move to another file system", true, true},
};

INSTANTIATE_TEST_SUITE_P(Runs, JournalFlushes, ::testing::ValuesIn(flushRows),
                         [](const ::testing::TestParamInfo<FlushRow> &info) { return std::to_string(info.index); });

} // namespace
