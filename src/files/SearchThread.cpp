#include "files/SearchThread.h"

#include "platform/KivError.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>

class SearchThread::Host : public SearchHost {
public:
    explicit Host(SearchThread &owner) : m(owner) {}

    bool stopRequested() override { return m.m_stop; }
    void visiting(const QString &folder, const QStringList &subfolders) override
    {
        {
            QMutexLocker lock(&m.m_lock);
            m.m_folder = folder;
            m.m_subfolders = subfolders;
        }
        // One call on its way at a time: the window sees the latest folder.
        if (!m.m_visitPending.exchange(true))
            QMetaObject::invokeMethod(&m, &SearchThread::deliverVisit, Qt::QueuedConnection);
    }
    Msg::Answer message(const MessageRequest &request) override
    {
        Msg::Answer answer = Msg::Ok;
        QMetaObject::invokeMethod(
            &m, [&] { answer = m.m_dialogs.message(request); }, Qt::BlockingQueuedConnection);
        return answer;
    }

private:
    SearchThread &m;
};

void SearchThread::deliverVisit()
{
    m_visitPending = false;
    QString folder;
    QStringList subfolders;
    {
        QMutexLocker lock(&m_lock);
        folder = m_folder;
        subfolders = m_subfolders;
    }
    if (m_running && visited && visited(folder, subfolders))
        m_stop = true;
}

void SearchThread::run(const Job &job)
{
    Host host(*this);
    std::optional<KivError> failure;
    m_running = true;
    QThread *thread = QThread::create([&] {
        try {
            job(host);
        } catch (const KivError &error) {
            failure = error;
        }
    });
    QEventLoop loop;
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
    m_running = false;
    m_stop = false;
    if (failure)
        throw *failure;
}
