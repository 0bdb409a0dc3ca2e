#include "mainwindow/FrmTips.h"

#include "frame/Conversions.h"
#include "frame/SettingsKeys.h"
#include "frame/Twips.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/FrmMain.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList &firstRunLines()
{
    static const QStringList lines = {
        QStringLiteral("============================================="),
        QStringLiteral("           LOADING DUKE NUKEM FILES          "),
        QStringLiteral("============================================="),
        QStringLiteral("To Load a Duke Nukem File such as a Map or   "),
        QStringLiteral("Saved Game Select the Desired File from the  "),
        QStringLiteral("KIV File Explorer and Click the Launch Icon at"),
        QStringLiteral("the Left Hand Side of the KIV Window.     "),
        QStringLiteral("You may also Launch Files by Double Clicking."),
        QString(),
        QStringLiteral("To Load Duke Nukem 3D in Normal Mode, Click  "),
        QStringLiteral("the `Load Duke` Icon on the Small Toolbar.   "),
        QString(45, QLatin1Char(' ')),
        QStringLiteral("============================================="),
        // A label of the program showed "&&" as one "&"; ours shows text as it is.
        QStringLiteral("      DUKE NUKEM WITH WINDOWS 2000 & XP"),
        QStringLiteral("============================================="),
        QStringLiteral("If Duke Nukem will Not Load on your Version of"),
        QStringLiteral("Windows, Follow the Brenk`s Duke Nukem Web Link"),
        QStringLiteral("in the Help File to Download a Port."),
    };
    return lines;
}

// The lines of a text, a line end after the last one starting no tip of its own.
QStringList linesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

} // namespace

QString FrmTips::missingText(const QString &path)
{
    return QStringLiteral("KIV Cannot Display any Tips Because The  ") + path +
           QStringLiteral(" File Cannot be found in the KIV Folder? ") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("You may Have to re-install KIV to Replace the Missing File...");
}

QString FrmTips::firstRunText()
{
    return firstRunLines().join(QStringLiteral("\r\n"));
}

FrmTips::FrmTips(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmTips"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Label1 = new QLabel(QStringLiteral("Did you know..."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    Label1->setFont(heading);
    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setTextFormat(Qt::PlainText);
    auto *panel = new QVBoxLayout(Picture1);
    panel->setContentsMargins(Twips::toPixels(150), Twips::toPixels(150), Twips::toPixels(150), Twips::toPixels(150));
    panel->setSpacing(Twips::toPixels(150));
    panel->addWidget(Label1);
    panel->addWidget(lblTipText, 1);
    // Room for the panel's design size, and for the first-run text's widest
    // line and all its lines in this desktop's font.
    const QFontMetrics metrics = lblTipText->fontMetrics();
    int widest = 0;
    for (const QString &line : firstRunLines())
        widest = qMax(widest, metrics.horizontalAdvance(line));
    Picture1->setFixedSize(
        qMax(Twips::toPixels(4035), widest + Twips::toPixels(300) + 2 * Picture1->frameWidth()),
        qMax(Twips::toPixels(3780), int(firstRunLines().size() + 1) * metrics.lineSpacing() + Twips::toPixels(300)));

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    QPixmap plain(Twips::toPixels(4035), Twips::toPixels(3780));
    plain.fill(Qt::white);
    Picture2->setPixmap(plain);
    Picture2->hide();

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdNextTip->setAutoDefault(false);
    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Twips::toPixels(120), Twips::toPixels(120), Twips::toPixels(120), Twips::toPixels(120));
    grid->setHorizontalSpacing(Twips::toPixels(120));
    grid->addWidget(Picture1, 0, 0, 3, 1);
    grid->addWidget(cmdOK, 0, 1);
    grid->addWidget(cmdNextTip, 1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(chkLoadTipsAtStartup, 3, 0, 1, 2);
    for (QPushButton *b : {cmdOK, cmdNextTip})
        b->setMinimumWidth(Twips::toPixels(1215));
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Loading the window. The box starts ticked before its reaction is
    // connected: the start-up sets it from the store right after, and a
    // write here would only rewrite the settings file and, for a moment,
    // turn the player's "0" into "1".
    chkLoadTipsAtStartup->setChecked(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { hide(); });
    connect(cmdNextTip, &QPushButton::clicked, this, [this] { ShowRandomTip(); });
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [this](bool ticked) { startupBoxClicked(ticked); });

    m_random.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    const QString path = m_ctx.programPath(tipsFileName());
    if (!LoadTips(path))
        lblTipText->setText(missingText(path));
}

bool FrmTips::LoadTips(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString found = FileSystem::resolveCase(path);
    const QFileInfo info(found);
    if (!info.isFile() || info.isHidden())
        return false;
    try {
        m_tips = linesOf(Conv::readText8(found));
    } catch (const KivError &) {
        return false;
    }
    ShowRandomTip();
    return true;
}

void FrmTips::DisplayCurrentTip()
{
    if (m_tips.isEmpty())
        return;
    lblTipText->setText(m_tips.at(m_current - 1));
}

void FrmTips::ShowRandomTip()
{
    m_current = int(m_random.generateDouble() * m_tips.size() + 1);
    DisplayCurrentTip();
}

void FrmTips::startupBoxClicked(bool ticked)
{
    m_ctx.frmMain().mnutipsstartup->setChecked(ticked);
    ChromeSupport::writeSettings(
        m_ctx, SettingsKeys::section,
        {{SettingsKeys::showStartupTips.name, ticked ? QStringLiteral("1") : QStringLiteral("0")}});
}

void FrmTips::activated()
{
    // The screen values are pixels times ten, compared with the window's twips.
    QPoint at = QPoint(Twips::fromPixels(x()), Twips::fromPixels(y()));
    if (at.x() > m_ctx.state().ScreenResWidth - 300)
        at.setX(3000);
    if (at.y() > m_ctx.state().ScreenResHeight - 300)
        at.setY(3000);
    if (at != QPoint(Twips::fromPixels(x()), Twips::fromPixels(y())))
        ChromeSupport::moveToTwips(*this, at);
    if (m_ctx.state().FirstTimeConstant) {
        Picture1->setPixmap(Picture2->pixmap());
        setWindowTitle(QStringLiteral("Using KIV to Load Duke Nukem 3D."));
        Label1->hide();
        lblTipText->setText(firstRunText());
        m_ctx.state().FirstTimeConstant = false;
    }
}
