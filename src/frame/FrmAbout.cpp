#include "frame/FrmAbout.h"

#include "BuildSettings.h"
#include "frame/LinkLabel.h"
#include "frame/MainWindow.h"
#include "frame/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

FrmAbout::FrmAbout(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("  About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFrameShape(QFrame::Box);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setFixedSize(Twips::toPixels(1170), Twips::toPixels(2340));
    const QIcon icon = QApplication::windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_ComputerIcon, nullptr, this)
                           : QApplication::windowIcon();
    Image2->setPixmap(icon.pixmap(Twips::toPixels(720)));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label3 = new QLabel(QStringLiteral("Vantrel Software.") + QStringLiteral("  ") + QStringLiteral(KIV_MAKER_COUNTRY),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label9 = new LinkLabel(QStringLiteral(KIV_MAKER_SITE), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label5 = new LinkLabel(QStringLiteral(" "), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // A plain text that the player may click; only the address looks like a link.
    Label5->setWordWrap(true);
    Label5->unsetCursor();
    Label5->setStyleSheet(QString());
    QFont plain = Label5->font();
    plain.setUnderline(false);
    Label5->setFont(plain);
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Image2, 0, 0, 5, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1, 1, 2);
    layout->addWidget(Label3, 1, 1, 1, 2);
    layout->setRowStretch(2, 1);
    layout->addWidget(Label9, 3, 2, Qt::AlignRight);
    layout->addWidget(Label5, 4, 1);
    layout->addWidget(Command1, 4, 2, Qt::AlignRight | Qt::AlignBottom);
    setFixedSize(Twips::toPixels(4980), Twips::toPixels(3315));

    connect(Label9, &LinkLabel::clicked, this, &FrmAbout::openHomePage);
    connect(Label5, &LinkLabel::clicked, this, &FrmAbout::openHomePage);
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
}

void FrmAbout::activated()
{
    Label1->setText(QStringLiteral("KIV ") + m_ctx.buffer().programversion + QStringLiteral("  build ") +
                    m_ctx.buffer().Build);
}

void FrmAbout::openHomePage()
{
    m_ctx.state().InternetSite = QStringLiteral("home");
    m_ctx.mainWindow().Internet();
}

void FrmAbout::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        m_ctx.unloadAbout();
}

void FrmAbout::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    m_ctx.mainWindow().SubMouseMove();
}
