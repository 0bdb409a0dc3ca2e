#pragma once

#include "platform/ProcessStarter.h"

#include <QList>

// The host's process start for tests that start real programs (the DOS
// runner with DOSBox): it keeps the process group of each start, waits with
// a bound for every program of those groups to end, and ends whatever of
// them still runs when it goes, so that no test leaves DOSBox behind.
class WatchedProcessStarter : public HostProcessStarter {
public:
    using HostProcessStarter::HostProcessStarter;
    ~WatchedProcessStarter() override;

    // True once every program started so far (and all it started in turn)
    // has ended; false when one still runs after the bound.
    bool allEnded(int milliseconds) const;
    qsizetype startCount() const { return m_groups.size(); }
    // Ends every program of the starts' groups that still runs: asked to end
    // first (the runner then ends DOSBox and clears up), killed after a few
    // seconds.
    void endAll() const;

protected:
    void started(qint64 processId) override;

private:
    QList<qint64> m_groups;
};
