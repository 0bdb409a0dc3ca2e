#pragma once

#include "support/SteppedFileOperations.h"

#include <QByteArray>
#include <QSemaphore>
#include <QString>
#include <QTimer>
#include <atomic>

class FrmCopyProgress;

// The progress window on the screen, if any.
FrmCopyProgress *shownProgressWindow();

// How the player gives the progress window's Cancel: a click on its button
// or Esc, each through the window system's input queue.
enum class CancelBy { Click, Esc };

// Holds the file layer's thread at the nth of its steps named `point` until
// the player's Cancel has reached the file layer, so that the Cancel lands at
// that step however fast the machine is. The file layer hears of a Cancel
// once a call of the progress window's going() has returned false: a timer of
// the window's thread, which fires inside going()'s run of the events, lets
// the hold go on the tick after the one that first saw the window cancelled,
// which runs in a later call (a timer fires once in a run of the events). A
// Cancel that never reaches the window lets the hold go after a failsafe of a
// few seconds, and the work goes on.
class CancelAtStep {
public:
    CancelAtStep(SteppedFileOperations &files, const char *point, int nth, CancelBy by);
    ~CancelAtStep();

    // The file layer was held, and let go because the window was cancelled.
    bool heard() const { return m_heard; }
    // The progress window's label when Cancel was given.
    const QString &shownFile() const { return m_shownFile; }

private:
    void holdAtTheStep(const char *point);
    void onTick();
    void giveCancel(FrmCopyProgress &progress);

    SteppedFileOperations &m_files;
    QByteArray m_point;
    int m_nth;
    CancelBy m_by;
    // The file layer's thread's side.
    std::atomic<int> m_reached{0};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_heard{false};
    QSemaphore m_letGo;
    // The window's thread's side.
    QTimer m_ticker;
    bool m_given = false;
    bool m_sawCancelled = false;
    QString m_shownFile;
};
