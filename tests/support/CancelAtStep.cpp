#include "support/CancelAtStep.h"

#include "files/FrmCopyProgress.h"
#include "support/WindowSystemInput.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Long enough for any machine to deliver the Cancel; only a window that never
// takes it waits this long.
constexpr int failsafeMs = 5000;

} // namespace

FrmCopyProgress *shownProgressWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *progress = qobject_cast<FrmCopyProgress *>(w); progress && progress->isVisible())
            return progress;
    return nullptr;
}

CancelAtStep::CancelAtStep(SteppedFileOperations &files, const char *point, int nth, CancelBy by)
    : m_files(files), m_point(point), m_nth(nth), m_by(by)
{
    m_files.onStep = [this](const char *reached) { holdAtTheStep(reached); };
    QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] { onTick(); });
    m_ticker.start(5);
}

CancelAtStep::~CancelAtStep()
{
    m_files.onStep = nullptr;
}

void CancelAtStep::holdAtTheStep(const char *point)
{
    if (m_point != point || ++m_reached != m_nth)
        return;
    m_held = true;
    m_heard = m_letGo.tryAcquire(1, failsafeMs);
}

void CancelAtStep::onTick()
{
    FrmCopyProgress *progress = m_held ? shownProgressWindow() : nullptr;
    if (!progress)
        return;
    if (!m_given) {
        // The label names the file under way once the window has been told of it.
        if (!progress->Label1->text().isEmpty())
            giveCancel(*progress);
        return;
    }
    if (!progress->cancelled())
        return;
    // This tick may run in the very call of going() that took the Cancel,
    // before the file layer hears of it; a later tick runs after.
    if (m_sawCancelled) {
        m_letGo.release();
        m_ticker.stop();
    }
    m_sawCancelled = true;
}

void CancelAtStep::giveCancel(FrmCopyProgress &progress)
{
    m_shownFile = progress.Label1->text();
    if (m_by == CancelBy::Click)
        WindowSystemInput::click(*progress.Command1);
    else
        WindowSystemInput::key(progress, Qt::Key_Escape);
    m_given = true;
}
