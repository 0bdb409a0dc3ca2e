#include "support/ProcessEnd.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>

namespace {

// "pid (name) state ppid ...": the state and the parent, after the name.
bool readStat(qint64 pid, char &state, qint64 &parent)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2 || fields.at(0).isEmpty())
        return false;
    state = fields.at(0).at(0);
    parent = fields.at(1).toLongLong();
    return true;
}

QList<qint64> below(qint64 root)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        char state = 0;
        qint64 parent = 0;
        if (number && readStat(pid, state, parent) && parent == root)
            found << below(pid) << pid;
    }
    return found;
}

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
    char state = 0;
    qint64 parent = 0;
    return pid > 0 && readStat(pid, state, parent) && state != 'Z' && state != 'X';
}

void ProcessEnd::end(qint64 pid)
{
    if (!running(pid))
        return;
    const QList<qint64> tree = below(pid) << pid;
    for (qint64 each : tree)
        ::kill(static_cast<pid_t>(each), SIGTERM);
    for (qint64 each : tree)
        if (!awaitGone(each, 5000))
            ::kill(static_cast<pid_t>(each), SIGKILL);
}
