#include "platform/ProcessTable.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A shell whose child writes its own pid to a file and sleeps: a process
// with one below it, as the DOS runner with its DOSBox.
struct ShellWithChild {
    pid_t shell = 0;
    qint64 child = 0;

    explicit ShellWithChild(const QString &pidFile)
    {
        const QByteArray script = "sleep 30 & echo $! > '" + pidFile.toUtf8() + "'; wait";
        shell = ::fork();
        if (shell == 0) {
            ::execl("/bin/sh", "sh", "-c", script.constData(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        QDeadlineTimer deadline(5000);
        QFile file(pidFile);
        while (!deadline.hasExpired() && child == 0) {
            if (file.open(QIODevice::ReadOnly)) {
                child = file.readAll().trimmed().toLongLong();
                file.close();
            }
            if (child == 0)
                QThread::msleep(20);
        }
    }
    ~ShellWithChild()
    {
        if (child > 0)
            ::kill(pid_t(child), SIGKILL);
        if (shell > 0) {
            ::kill(shell, SIGKILL);
            ::waitpid(shell, nullptr, 0);
        }
    }
};

} // namespace

TEST(ProcessTable, TheTreeOfAProcessHoldsItAndWhatItStartedAndNothingElse)
{
    QTemporaryDir dir;
    ShellWithChild started(dir.filePath(QStringLiteral("child.pid")));
    ASSERT_GT(started.child, 0);

    const QSet<qint64> tree = ProcessTable::tree(started.shell);
    EXPECT_TRUE(tree.contains(started.shell));
    EXPECT_TRUE(tree.contains(started.child));
    EXPECT_FALSE(tree.contains(::getpid()));

    ProcessTable::Entry entry;
    ASSERT_TRUE(ProcessTable::read(started.child, entry));
    EXPECT_EQ(entry.parent, started.shell);
}

TEST(ProcessTable, AProcessThatEndedRunsNoMoreEvenBeforeItIsReaped)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    QDeadlineTimer deadline(5000);
    while (ProcessTable::running(child) && !deadline.hasExpired())
        QThread::msleep(20);
    // Not reaped yet: the table still lists it, as ended.
    ProcessTable::Entry entry;
    ASSERT_TRUE(ProcessTable::read(child, entry));
    EXPECT_EQ(entry.state, 'Z');
    EXPECT_FALSE(ProcessTable::running(child));
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(ProcessTable::read(child, entry));
    EXPECT_FALSE(ProcessTable::running(-1));
}
