#include "files/FrmCopyProgress.h"

#include "frame/Twips.h"
#include "mainwindow/ChromeSupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

int FrmCopyProgress::showAfterMs = 500;

namespace {

// The bar counts in thousandths, so any byte count fits its int range.
constexpr int barSteps = 1000;

} // namespace

FrmCopyProgress::FrmCopyProgress(ProgramContext &ctx, Work work) : m_ctx(ctx), m_work(work)
{
    setObjectName(QStringLiteral("FrmCopyProgress"));
    setWindowTitle(work == Work::Copy   ? QStringLiteral("Copying...")
                   : work == Work::Move ? QStringLiteral("Moving...")
                                        : QStringLiteral("Deleting..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumWidth(Twips::toPixels(5400));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Bar = new QProgressBar(this);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setRange(0, barSteps);
    Bar->setAccessibleName(work == Work::Delete ? QStringLiteral("Items deleted") : QStringLiteral("Copied so far"));
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Bar);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FrmCopyProgress::Command1_Click);
    m_clock.start();
}

bool FrmCopyProgress::going(const FileOpState &state)
{
    if (!isVisible() && !m_cancelled && m_clock.elapsed() >= showAfterMs)
        appear();
    if (isVisible()) {
        const QString shown = shownFile(state);
        if (shown != m_shownFile && !m_cancelled) {
            m_shownFile = shown;
            Label1->setText(shown);
        }
        const qint64 value = state.total > 0   ? qMin(state.done, state.total) * barSteps / state.total
                             : state.items > 0 ? qint64(qMin(state.itemsDone, state.items)) * barSteps / state.items
                                               : 0;
        Bar->setValue(int(value));
    }
    // The window's own events run; the main window takes no input meanwhile.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !m_cancelled;
}

QString FrmCopyProgress::shownFile(const FileOpState &state) const
{
    // Once every byte is copied, the copies are put on disk.
    if (state.total > 0 && state.done >= state.total)
        return QStringLiteral("Writing the copies to disk...");
    if (state.current.isEmpty())
        return m_shownFile;
    return m_work == Work::Delete ? state.current : QStringLiteral("From: ") + state.current;
}

void FrmCopyProgress::appear()
{
    ChromeSupport::centreOnOwner(m_ctx, *this);
    show();
    raise();
}

void FrmCopyProgress::Command1_Click()
{
    m_cancelled = true;
    Label1->setText(QStringLiteral("Cancelling..."));
    Command1->setEnabled(false);
}

void FrmCopyProgress::reject()
{
    if (!m_cancelled)
        Command1_Click();
}
