#pragma once

#include <string>
#include <vector>

// The calls of this test program to the system that make files durable or
// give them their names: fsync, syncfs, rename and renameat2, the program's
// own and Qt's. They are defined in SystemCalls.cpp, which notes each call
// while a test listens, and lets a test stop the process at a chosen rename,
// before it makes the real call.
namespace SystemCalls {

struct Call {
    std::string name;
    std::string path;    // the file flushed, or the rename's source
    std::string to;      // the rename's target
    std::string content; // a renamed journal's text, read as it takes its name
};

// Notes every call in `calls` until listen(nullptr). Not for use while
// another thread makes such calls that the test does not mean to see.
void listen(std::vector<Call> *calls);

// Called before every rename() of the process with its two paths, from the
// thread that renames; none by default.
using RenameHook = void (*)(const char *from, const char *to);
void beforeRename(RenameHook hook);

} // namespace SystemCalls
