#pragma once

#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QWaitCondition>
#include <atomic>
#include <exception>
#include <functional>

class FileOpProgress;

// What a watched operation's thread shares with the thread that waits for
// it: how far the work is, the Cancel, and the jobs that must run on the
// waiting thread (a question, a failure told) while the work waits.
struct FileOpWatch {
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<qsizetype> itemsDone{0};
    std::atomic<qsizetype> items{0};
    std::function<void()> fileCopied; // after each file copied

    void setCurrent(const QString &file);
    QString currentFile();

    // From the work's thread: runs the job on the waiting thread and returns
    // once it has run there.
    void onWaitingThread(const std::function<void()> &job);

    // Runs the work on a thread of its own while this thread tells the
    // progress how far it is every few milliseconds and runs the jobs the
    // work hands it, so that a window pumping its events here never stalls.
    void watchWhile(FileOpProgress &progress, const std::function<void()> &work);

private:
    void runWaitingJob();
    bool tell(FileOpProgress &progress);

    QMutex m_lock;
    QWaitCondition m_jobDone;
    QSemaphore m_wake;
    QString m_current;
    const std::function<void()> *m_job = nullptr;
    std::exception_ptr m_thrown;
};

// Runs a job on the waiting thread of a watched operation, or in place when
// the operation is not watched.
inline void onWaitingThread(FileOpWatch *watch, const std::function<void()> &job)
{
    if (watch)
        watch->onWaitingThread(job);
    else
        job();
}
