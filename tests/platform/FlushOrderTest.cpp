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

// A copy is made under a side name and takes its target's name only once it
// is on disk: its flush comes before the rename that places it, for a file
// and for each file of a folder.
TEST(FlushOrder, ACopyIsOnDiskBeforeItTakesItsName)
{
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
    std::vector<SystemCall> calls;
    listening = &calls;
    const FileOpOutcome outcome =
        files.copy(files.intoFolder({dir.filePath("from/E1L1.MAP"), dir.filePath("from/maps")}, dir.filePath("to")));
    listening = nullptr;
    ASSERT_TRUE(outcome.done()) << outcome.message.toStdString();

    const std::string copiedFile = QFile::encodeName(dir.filePath("to/E1L1.MAP")).toStdString();
    const std::string copiedFolder = QFile::encodeName(dir.filePath("to/maps")).toStdString();
    for (const std::string &target : {copiedFile, copiedFolder}) {
        SCOPED_TRACE(target);
        const auto placed = std::find_if(calls.begin(), calls.end(),
                                         [&](const SystemCall &c) { return c.name == "renameat2" && c.to == target; });
        ASSERT_NE(placed, calls.end());
        // The file itself; for a folder, its file or the whole file system
        // it is on (one syncfs serves a folder of many files).
        const std::string part = placed->path;
        const std::string flushed = target == copiedFile ? part : part + "/inner.map";
        const bool flushedFirst = std::any_of(calls.begin(), placed, [&](const SystemCall &c) {
            return (c.name == "fsync" && c.path == flushed) ||
                   (c.name == "syncfs" && target == copiedFolder && c.path.rfind(part, 0) == 0);
        });
        EXPECT_TRUE(flushedFirst) << flushed << " is not flushed before it takes its name";
    }
}

} // namespace
