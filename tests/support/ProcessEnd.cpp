#include "support/ProcessEnd.h"

#include "platform/ProcessTable.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

namespace {

bool awaitGone(qint64 pid, int ms)
{
    QDeadlineTimer deadline(ms);
    while (ProcessEnd::running(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

ProcessEnd::~ProcessEnd()
{
    for (qint64 pid : m_started)
        end(pid);
}

bool ProcessEnd::awaitEnd(qint64 pid, int ms)
{
    if (pid <= 0)
        return false;
    if (!m_started.contains(pid))
        m_started << pid;
    return awaitGone(pid, ms);
}

bool ProcessEnd::running(qint64 pid)
{
    return ProcessTable::running(pid);
}

void ProcessEnd::end(qint64 pid)
{
    if (!running(pid))
        return;
    const QSet<qint64> tree = ProcessTable::tree(pid);
    for (qint64 each : tree)
        ::kill(static_cast<pid_t>(each), SIGTERM);
    for (qint64 each : tree)
        if (!awaitGone(each, 5000))
            ::kill(static_cast<pid_t>(each), SIGKILL);
}
