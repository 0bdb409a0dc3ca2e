#pragma once

#include "files/SearchHost.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

class KivError;

// Runs one search job (a walk or a filter) on a thread of its own while the
// window's thread goes on with its events, as if the job let them run at every
// folder it visits: the player can stop it, resize the window or close it,
// and the window never waits on the disk. The job's messages are shown on the
// window's thread and the job waits for each answer. run() returns when the
// job has ended; a KivError the job threw is thrown again from there.
class SearchThread : public QObject {
    Q_OBJECT

public:
    using Job = std::function<void(SearchHost &)>;

    // The job's messages are asked through the dialog layer, on the
    // window's thread; the job goes on with the player's answer.
    explicit SearchThread(Dialogs &dialogs) : m_dialogs(dialogs) {}

    // Told of the folder the job visits (the latest of those visited since
    // the last call), on the window's thread; true asks the job to stop.
    std::function<bool(const QString &, const QStringList &)> visited;

    void run(const Job &job);
    bool running() const { return m_running; }
    // The job ends at its next stop test.
    void requestStop() { m_stop = true; }
    bool stopRequested() const { return m_stop; }

private:
    class Host;
    void deliverVisit();

    Dialogs &m_dialogs;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_visitPending{false};
    bool m_running = false;
    QMutex m_lock;
    QString m_folder;
    QStringList m_subfolders;
};
