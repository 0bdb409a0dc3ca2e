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

FrmCopyProgress::FrmCopyProgress(ProgramContext &ctx, bool moving) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmCopyProgress"));
    setWindowTitle(moving ? QStringLiteral("Moving...") : QStringLiteral("Copying..."));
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
    Bar->setAccessibleName(QStringLiteral("Bytes copied"));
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

void FrmCopyProgress::startItem(bool counted)
{
    m_counted = counted;
}

void FrmCopyProgress::itemDone(qint64 bytes)
{
    m_before += bytes;
}

bool FrmCopyProgress::going(const QString &current, qint64 done, qint64 total)
{
    if (!isVisible() && !m_cancelled && m_clock.elapsed() >= showAfterMs)
        appear();
    if (isVisible()) {
        // Once every byte is copied, the copies are put on disk.
        const QString shown = total > 0 && done >= total ? QStringLiteral("Writing the copies to disk...")
                              : current.isEmpty()        ? m_shownFile
                                                         : QStringLiteral("From: ") + current;
        if (shown != m_shownFile && !m_cancelled) {
            m_shownFile = shown;
            Label1->setText(shown);
        }
        const qint64 copied = m_before + (m_counted ? done : 0);
        Bar->setValue(m_bytes > 0 ? int(qMin(copied, m_bytes) * barSteps / m_bytes) : 0);
    }
    // The window's own events run; the main window takes no input meanwhile.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !m_cancelled;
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
