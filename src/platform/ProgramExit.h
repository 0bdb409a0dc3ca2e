#pragma once

// The one controlled way the program ends: no window's unload step runs.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    // Ends the program. The host never returns; a test's fake records the
    // end and returns, so callers return straight after calling it.
    virtual void endProgram(int code = 0) = 0;
};

class HostProgramExit : public ProgramExit {
public:
    void endProgram(int code) override;
};
