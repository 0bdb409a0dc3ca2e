#include "platform/FileOperations.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>
#include <unistd.h>
#include <vector>

// The file layer's calls to the system as this test program sees them: the
// program's own fsync, syncfs and renameat2 are these, which note each call while a
// test listens and then make the real one. A kill cannot show a missing
// flush (the system keeps what was written), so the order of the calls does.
namespace {

struct SystemCall {
    std::string name;
    std::string path; // the file flushed, or the rename's source
    std::string to;   // the rename's target
};

std::vector<SystemCall> *listening = nullptr;

std::string pathOf(int fd)
{
    char target[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

template <class Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto realFsync = real<int (*)(int)>("fsync");
    if (listening)
        listening->push_back({"fsync", pathOf(fd), {}});
    return realFsync(fd);
}

extern "C" int syncfs(int fd) noexcept
{
    static const auto realSyncfs = real<int (*)(int)>("syncfs");
    if (listening)
        listening->push_back({"syncfs", pathOf(fd), {}});
    return realSyncfs(fd);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    static const auto realRename = real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (listening)
        listening->push_back({"renameat2", from, to});
    return realRename(fromFolder, from, toFolder, to, flags);
}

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
        std::vector<SystemCall> calls;
        listening = &calls;
        GoingOn progress;
        const FileOpOutcome outcome =
            run ? files.runWatched({{items.at(0)}, {items.at(1)}}, false, progress).value(1, {FileOpOutcome::Failed})
                : files.copy(items);
        listening = nullptr;
        ASSERT_TRUE(outcome.done()) << outcome.message.toStdString();

        const std::string copiedFile = QFile::encodeName(dir.filePath("to/E1L1.MAP")).toStdString();
        const std::string copiedFolder = QFile::encodeName(dir.filePath("to/maps")).toStdString();
        const std::string targetFolder = QFile::encodeName(dir.filePath("to")).toStdString();
        for (const std::string &target : {copiedFile, copiedFolder}) {
            SCOPED_TRACE(target);
            const auto placed = std::find_if(calls.begin(), calls.end(), [&](const SystemCall &c) {
                return c.name == "renameat2" && c.to == target;
            });
            ASSERT_NE(placed, calls.end());
            const std::string part = placed->path;
            const std::string flushed = target == copiedFile ? part : part + "/inner.map";
            const bool flushedFirst = std::any_of(calls.begin(), placed, [&](const SystemCall &c) {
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
        std::vector<SystemCall> calls;
        listening = &calls;
        GoingOn progress;
        const QList<FileOpOutcome> outcomes = files.runWatched(items, false, progress);
        listening = nullptr;
        ASSERT_EQ(outcomes.size(), count);
        EXPECT_TRUE(outcomes.last().done()) << outcomes.last().message.toStdString();

        const std::string journalFolder = QFile::encodeName(journals.path()).toStdString();
        int syncfsCalls = 0, otherFlushes = 0;
        for (const SystemCall &c : calls) {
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
