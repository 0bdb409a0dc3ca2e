#include "platform/FileOpWatch.h"

#include "platform/FileOperations.h"

#include <QThread>
#include <memory>
#include <utility>

void FileOpWatch::setCurrent(const QString &file)
{
    QMutexLocker hold(&m_lock);
    m_current = file;
}

QString FileOpWatch::currentFile()
{
    QMutexLocker hold(&m_lock);
    return m_current;
}

void FileOpWatch::onWaitingThread(const std::function<void()> &job)
{
    QMutexLocker hold(&m_lock);
    m_job = &job;
    m_wake.release();
    while (m_job)
        m_jobDone.wait(&m_lock);
}

void FileOpWatch::runWaitingJob()
{
    const std::function<void()> *job = nullptr;
    {
        QMutexLocker hold(&m_lock);
        job = m_job;
    }
    if (!job)
        return;
    // The work waits for its job either way; what the job threw goes on to
    // the caller once the work has ended.
    try {
        (*job)();
    } catch (...) {
        if (!m_thrown)
            m_thrown = std::current_exception();
    }
    QMutexLocker hold(&m_lock);
    m_job = nullptr;
    m_jobDone.wakeAll();
}

bool FileOpWatch::tell(FileOpProgress &progress)
{
    FileOpState state;
    state.current = currentFile();
    state.done = done;
    state.total = total;
    state.itemsDone = itemsDone;
    state.items = items;
    return progress.going(state);
}

void FileOpWatch::watchWhile(FileOpProgress &progress, const std::function<void()> &work)
{
    std::atomic<bool> finished{false};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        work();
        finished = true;
        m_wake.release();
    }));
    worker->start();
    // The first look comes at once: the caller's window may have waited
    // for the work to be set up.
    constexpr int tellEveryMs = 10;
    for (int wait = 1; !finished; wait = tellEveryMs) {
        m_wake.tryAcquire(1, wait);
        runWaitingJob();
        // The progress hears on after a Cancel too: taking back the item under
        // way and placing those before it takes a while.
        if (!finished && !tell(progress))
            cancelled = true;
    }
    worker->wait();
    if (m_thrown)
        std::rethrow_exception(std::exchange(m_thrown, nullptr));
}
