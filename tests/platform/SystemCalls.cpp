#include "SystemCalls.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unistd.h>

// These definitions take the place of the C library's for the whole test
// program, Qt's calls included (a QSaveFile takes its name through rename()).
// Each makes the real call after noting it. A kill cannot show a missing
// flush, since the system keeps what was written, so the order of the calls
// is what a test checks.
namespace {

std::atomic<std::vector<SystemCalls::Call> *> listening{nullptr};
std::atomic<SystemCalls::RenameHook> renameHook{nullptr};

std::string pathOf(int fd)
{
    char target[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

bool endsWith(const std::string &text, const char *ending)
{
    const size_t length = std::strlen(ending);
    return text.size() >= length && text.compare(text.size() - length, length, ending) == 0;
}

// A journal's text as it takes its name, so a test can tell its phase.
std::string journalText(const char *from, const char *to)
{
    if (!endsWith(to, ".journal"))
        return {};
    std::ifstream in(from, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file layer's own thread makes most of the calls.
void note(SystemCalls::Call call)
{
    static std::mutex lock;
    const std::lock_guard hold(lock);
    if (std::vector<SystemCalls::Call> *calls = listening)
        calls->push_back(std::move(call));
}

template <class Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

namespace SystemCalls {

void listen(std::vector<Call> *calls)
{
    listening = calls;
}

void beforeRename(RenameHook hook)
{
    renameHook = hook;
}

} // namespace SystemCalls

extern "C" int fsync(int fd)
{
    static const auto realFsync = real<int (*)(int)>("fsync");
    if (listening)
        note({"fsync", pathOf(fd), {}, {}});
    return realFsync(fd);
}

extern "C" int syncfs(int fd) noexcept
{
    static const auto realSyncfs = real<int (*)(int)>("syncfs");
    if (listening)
        note({"syncfs", pathOf(fd), {}, {}});
    return realSyncfs(fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    static const auto realRename = real<int (*)(const char *, const char *)>("rename");
    if (const SystemCalls::RenameHook hook = renameHook)
        hook(from, to);
    if (listening)
        note({"rename", from, to, journalText(from, to)});
    return realRename(from, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    static const auto realRename = real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (listening)
        note({"renameat2", from, to, {}});
    return realRename(fromFolder, from, toFolder, to, flags);
}
