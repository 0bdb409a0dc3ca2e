#include "mainwindow/FrmMain.h"

#include "BuildSettings.h"
#include "filedata/Favorites.h"
#include "frame/Conversions.h"
#include "frame/Help.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "frame/WebPages.h"
#include "gameoptions/EpisodeList.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "options/FrmOptions.h"
#include "options/OptionLoader.h"
#include "options/ToolbarOrders.h"
#include "platform/KivError.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

FrmMain::FrmMain(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(ProgramContext::programTitle());
    buildHiddenFields();
    buildPanes();
    buildToolbars();
    buildMenus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    Timer2->setSingleShot(true);

    for (QWidget **line : {&hl1, &hl2, &hl3, &hl4}) {
        *line = new QWidget(this);
        (*line)->hide();
    }
    hl1->setObjectName(QStringLiteral("hl1"));
    hl2->setObjectName(QStringLiteral("hl2"));
    hl3->setObjectName(QStringLiteral("hl3"));
    hl4->setObjectName(QStringLiteral("hl4"));

    wireViews();
    wireSelection();
    wireLaunchLine();
    Timer1->start();

    resize(Twips::toPixels(8900), Twips::toPixels(6310));
}

FrmMain::~FrmMain() = default;

void FrmMain::buildHiddenFields()
{
    auto hidden = [this](const char *name) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->hide();
        return box;
    };
    ls = hidden("ls");
    ls->setReadOnly(true);
    umdi = hidden("umdi");
    umfi = hidden("umfi");
    shortumdi = hidden("shortumdi");
    shortumfi = hidden("shortumfi");
    shortumdf = hidden("shortumdf");
    TxtDestDir = hidden("TxtDestDir");
}

void FrmMain::buildPanes()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    mainToolbar = new QWidget(central);
    mainToolbar->setObjectName(QStringLiteral("mainToolbar"));
    smallToolbar = new QWidget(central);
    smallToolbar->setObjectName(QStringLiteral("smallToolbar"));
    layout->addWidget(mainToolbar);
    layout->addWidget(smallToolbar);

    // Explorer mode: the folder tree with the filter box beside the file list.
    splitbar = new QSplitter(Qt::Horizontal, central);
    splitbar->setObjectName(QStringLiteral("splitbar"));
    splitbar->setChildrenCollapsible(false);
    auto *left = new QWidget(splitbar);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    FolderTree1 = new FolderView(left);
    FolderTree1->setObjectName(QStringLiteral("FolderTree1"));
    pattern1 = new QComboBox(left);
    pattern1->setObjectName(QStringLiteral("pattern1"));
    leftLayout->addWidget(FolderTree1);
    leftLayout->addWidget(pattern1);
    ListView1 = new FileView(splitbar);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    splitbar->setStretchFactor(1, 1);

    // Favorites mode: the favorites tree beside the entry list.
    posfav = new QSplitter(Qt::Horizontal, central);
    posfav->setObjectName(QStringLiteral("posfav"));
    posfav->setChildrenCollapsible(false);
    FavTree1 = new FolderView(posfav);
    FavTree1->setObjectName(QStringLiteral("FavTree1"));
    FavFile1 = new FileView(posfav);
    FavFile1->setObjectName(QStringLiteral("FavFile1"));
    FavFile1->setFilePattern(QStringLiteral("*.kfe"));
    posfav->setStretchFactor(1, 1);
    posfav->hide();
    FavTree1->hide();
    FavFile1->hide();

    layout->addWidget(splitbar, 1);
    layout->addWidget(posfav, 1);
    setCentralWidget(central);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusLabel = new QLabel(StatusBar1);
    m_statusLabel->setObjectName(QStringLiteral("StatusBar1Text"));
    m_statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusBar1->addWidget(m_statusLabel, 1);
    StatusBar1->installEventFilter(this);
    StatusBar1->setMouseTracking(true);
    m_statusLabel->setMouseTracking(true);
    m_statusLabel->installEventFilter(this);
}

QString FrmMain::statusText() const
{
    return m_statusLabel->text();
}

void FrmMain::loadoptionreg()
{
    OptionLoader::loadoptionreg(m_ctx);
}

void FrmMain::OptionSetup()
{
    OptionLoader::OptionSetup(m_ctx);
}

void FrmMain::LoadToolbarOrder()
{
    ToolbarOrders::LoadToolbarOrder(m_ctx);
}

void FrmMain::EpisodeList()
{
    ::EpisodeList::fill(m_ctx);
}

// Least versions of the layout passes and the colours; the window layout and
// the colours come with their own work.
void FrmMain::ResizeExpWindows()
{
    if (isMinimized() || Loading)
        return;
}

void FrmMain::ResizeFavWindows()
{
    if (isMinimized() || Loading)
        return;
}

void FrmMain::DoColor()
{
}

void FrmMain::SubMouseMove()
{
    for (QWidget *line : {hl1, hl2, hl3, hl4})
        line->hide();
}

void FrmMain::mouseMoveEvent(QMouseEvent *event)
{
    SubMouseMove();
    QMainWindow::mouseMoveEvent(event);
}

void FrmMain::FormReset()
{
    // The pause lets an outside program that covered the window go first.
    QThread::msleep(1000);
    for (QToolButton *b : std::as_const(m_buttons))
        b->repaint();
    repaint();
}

void FrmMain::HideFavExtensions()
{
    Favorites::HideFavExtensions(m_ctx);
}

void FrmMain::Internet()
{
    WebPages::Internet(m_ctx);
}

void FrmMain::SubUpdate()
{
    Help::SubUpdate(m_ctx);
}

QString FrmMain::OSVersion() const
{
    return WebPages::OSVersion(m_ctx.system().versionRecord());
}
