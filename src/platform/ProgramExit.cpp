#include "platform/ProgramExit.h"

#include <cstdio>
#include <cstdlib>

void HostProgramExit::endProgram(int code)
{
    // Every setting is on disk already; nothing else must run.
    std::fflush(nullptr);
    std::_Exit(code);
}
