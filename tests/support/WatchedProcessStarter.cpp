#include "support/WatchedProcessStarter.h"

#include "platform/ProcessTable.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

// Whether a process of the group is alive (an ended one that nobody has
// reaped yet counts as ended).
bool groupRuns(qint64 group)
{
    for (const ProcessTable::Entry &entry : ProcessTable::all())
        if (entry.group == group && entry.state != 'Z')
            return true;
    return false;
}

} // namespace

WatchedProcessStarter::~WatchedProcessStarter()
{
    endAll();
}

void WatchedProcessStarter::started(qint64 processId)
{
    HostProcessStarter::started(processId);
    // A detached start is its own session, so its group holds it and every
    // program it starts (the runner's DOSBox).
    const pid_t group = ::getpgid(pid_t(processId));
    m_groups << (group > 0 ? group : processId);
}

bool WatchedProcessStarter::allEnded(int milliseconds) const
{
    QDeadlineTimer deadline(milliseconds);
    for (;;) {
        bool running = false;
        for (qint64 group : m_groups)
            running = running || groupRuns(group);
        if (!running)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

void WatchedProcessStarter::endAll() const
{
    // Asked first, so the runner ends its DOSBox and clears its drive links;
    // whatever does not end within a few seconds is killed.
    bool asked = false;
    for (qint64 group : m_groups)
        if (groupRuns(group) && ::kill(-pid_t(group), SIGTERM) == 0)
            asked = true;
    if (!asked || allEnded(3000))
        return;
    for (qint64 group : m_groups)
        if (groupRuns(group))
            ::kill(-pid_t(group), SIGKILL);
}
