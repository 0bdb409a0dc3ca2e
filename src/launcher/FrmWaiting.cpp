#include "launcher/FrmWaiting.h"

#include "frame/MainWindow.h"
#include "frame/Twips.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QtMath>

namespace {

// An orange radiation symbol on black, 32 x 32 pixels.
QPixmap radiationSymbol()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::black);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(255, 140, 0));
    const QPointF centre(16, 16);
    const QRectF outer(2, 2, 28, 28);
    for (int blade = 0; blade < 3; ++blade) {
        QPainterPath path;
        const double start = 90 + blade * 120 - 30;
        path.moveTo(centre);
        path.arcTo(outer, start, 60);
        path.closeSubpath();
        paint.drawPath(path);
    }
    paint.setBrush(Qt::black);
    paint.drawEllipse(centre, 5, 5);
    paint.setBrush(QColor(255, 140, 0));
    paint.drawEllipse(centre, 3, 3);
    return picture;
}

} // namespace

FrmWaiting::FrmWaiting(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmWaiting"));
    setWindowTitle(QStringLiteral("KIV is Waiting For Game to Finish"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setMouseTracking(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(radiationSymbol());
    Picture1->setFixedSize(32, 32);
    Label1 = new QLabel(QStringLiteral("Click `OK` When You Have Finished     The Current Duke Nukem Game."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setMinimumSize(Twips::toPixels(960), Twips::toPixels(390));
    Command1->setMouseTracking(true);
    Command1->installEventFilter(this);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(Twips::toPixels(75), Twips::toPixels(75), Twips::toPixels(75), Twips::toPixels(75));
    layout->addWidget(Picture1, 0, 0, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(Command1, 1, 0, 1, 2, Qt::AlignHCenter);
    layout->setColumnStretch(1, 1);
    // The run of blanks in the text breaks it after "Finished" at the
    // designed width; the text takes at least the width its first line needs
    // in this desktop's font, and keeps it when the window is made wider for
    // its title.
    const QString text = Label1->text();
    const QString firstLine = text.left(text.indexOf(QStringLiteral("     ")));
    const int labelWidth =
        std::max(Twips::toPixels(2685), Label1->fontMetrics().horizontalAdvance(firstLine) + 2 * Label1->margin() + 2);
    Label1->setFixedWidth(labelWidth);
    layout->setAlignment(Label1, Qt::AlignLeft);
    const int width = std::max(Twips::toPixels(3435), layout->sizeHint().width());
    setFixedSize(width, std::max(Twips::toPixels(1215), layout->totalHeightForWidth(width)));

    connect(Command1, &QPushButton::clicked, this, &FrmWaiting::ok);
}

void FrmWaiting::activated()
{
    const QString from = m_ctx.launchCycle().OriginalGroupFileLocation;
    if (from.isEmpty())
        return;
    // The tree's own selection points the file list at the folder and clears
    // the launch string; the group file's name stays in umfi.
    m_ctx.views().FolderTree1->SelectNode(from);
    m_ctx.selection().umdi->setText(from);
}

void FrmWaiting::ok()
{
    hide();
    m_ctx.mainWindow().JustRan();
}

void FrmWaiting::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}

bool FrmWaiting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Command1 && event->type() == QEvent::MouseMove) {
        m_ctx.mainWindow().SubMouseMove();
        Command1->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}
