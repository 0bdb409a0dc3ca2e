#pragma once

#include "platform/FileOperations.h"

#include <functional>

// The real file operations, telling the test of each named step they reach
// ("copied", "committed", ...): a test changes the world there to make a
// later step fail, or ends a forked child to see what the next start finds.
class SteppedFileOperations : public HostFileOperations {
public:
    using HostFileOperations::HostFileOperations;

    std::function<void(const char *point)> onStep;

protected:
    void reached(const char *point) override
    {
        if (onStep)
            onStep(point);
    }
};
