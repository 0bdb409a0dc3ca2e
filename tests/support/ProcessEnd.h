#pragma once

#include <QList>

// The end of processes a test started without waiting (the DOS runner and
// its DOSBox): a bounded wait for each, and at the end of the test every one
// still running is ended, with the processes it started.
class ProcessEnd {
public:
    ProcessEnd() = default;
    ~ProcessEnd();
    ProcessEnd(const ProcessEnd &) = delete;
    ProcessEnd &operator=(const ProcessEnd &) = delete;

    // Waits up to ms for the process to end; false when it still runs (it
    // is ended when this object goes).
    bool awaitEnd(qint64 pid, int ms = 60000);

    // Whether the process runs (a zombie has ended).
    static bool running(qint64 pid);
    // Ends the process and every process below it.
    static void end(qint64 pid);

private:
    QList<qint64> m_started;
};
