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

// The least start-up that the options pages need; the start-up's own issue
// restores the window settings and runs the first-run set-up.
void FrmMain::load()
{
    FolderTree1->hide();
    ListView1->hide();
    pattern1->hide();
    SubGetSystemFolders();
    if (m_ctx.readSetting(QStringLiteral("Settings"), QStringLiteral("First Run"), QString()) != QLatin1String("1")) {
        runFirstRunSetUp();
        if (m_ctx.programEnded())
            return;
    }
    SubInitialise();
    m_ctx.frmDukeOptions().LoadDOFromReg();
    loadoptionreg();
    restoreMenuToggles();
    LoadToolbarOrder();
    ArrangeToolbars();
    SetLoadMenu();
}

void FrmMain::SubGetSystemFolders()
{
    RegName = QStringLiteral("KIV");
    Buffer &buffer = m_ctx.buffer();
    buffer.setLad(PathHelpers::GetFolder(m_ctx.system().programFile().trimmed()));
    // A host path, as the options page looks for the file; what a batch file
    // runs is its DOS form, GetShortPath(ctx.dosView(), noflb).
    noflb = PathHelpers::GetShortPath(DosView::host(), buffer.lad()) + QStringLiteral("/NOLFB.COM");
    buffer.WinDir = m_ctx.system().windowsFolder();
}

// The first run: the options page, its tabs at their defaults, must be
// confirmed before anything else; then the game options start from their
// defaults for the game just named.
void FrmMain::runFirstRunSetUp()
{
    firsttimeload = true;
    FrmOptions &options = m_ctx.frmOptions();
    defaultall = true;
    options.icondefaults();
    defaultall = false;
    options.setWindowTitle(QStringLiteral("Running KIV for the First Time"));
    Loading = true;
    options.Command2->setText(QStringLiteral("Exit"));
    m_ctx.showModal(options);
    if (m_ctx.programEnded())
        return;
    try {
        m_ctx.writeSetting(QStringLiteral("Settings"), QStringLiteral("First Run"), QStringLiteral("1"));
    } catch (const KivError &) {
        // the next start asks again
    }
    FrmDukeOptions &duke = m_ctx.frmDukeOptions();
    duke.defaults();
    m_ctx.buffer().tmp2 = QStringLiteral("ignoremakecommandline");
    duke.SubSaveSettings();
    options.Command2->setText(QStringLiteral("Cancel"));
}

void FrmMain::SubInitialise()
{
    Buffer &buffer = m_ctx.buffer();
    Loading = true;
    posfav->hide();
    mnuoptionsd->menuAction()->setVisible(false);
    viewmode = QStringLiteral("1");
    buffer.programversion = QStringLiteral(KIV_VERSION_TEXT);
    buffer.Build = QStringLiteral(KIV_BUILD_TEXT);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        ScreenResWidth = static_cast<qint16>(qMin(3276, screen->size().width()) * 10);
        ScreenResHeight = static_cast<qint16>(qMin(3276, screen->size().height()) * 10);
    }
    pattern1->clear();
    pattern1->addItems({QStringLiteral("All Files (*.*)"), QStringLiteral("List Only Custom Types")});
    pattern1->setCurrentIndex(-1);
    mnutypenormal->setChecked(true);
    buffer.rec.clear();
    buffer.sww1.clear();
    buffer.sww2.clear();
    buffer.sb2 = QStringLiteral("0");
    buffer.splitpos = QStringLiteral("2750");
    buffer.osv = OSVersion();
    dumpfile1 = m_ctx.programPath(QStringLiteral("Depend.dat"));
}

void FrmMain::activated()
{
    if (Loading) {
        // The explorer opens on the maps folder while the start-up flag still
        // holds, so a missing folder is reported as a start-up matter.
        image9mouseup();
        Loading = false;
        Timer2->start();
        pattern1->show();
        FolderTree1->show();
        ListView1->show();
        // Until the window layout restores them, the panes open at the stored
        // default split positions.
        auto splitOf = [](const QString &stored, int missing) {
            const int twips = stored.isEmpty() ? missing : int(Conv::leadingNumber(stored));
            return Twips::toPixels(qMax(1000, twips));
        };
        splitbar->setSizes({splitOf(m_ctx.buffer().splitpos, 3550), width()});
        posfav->setSizes({splitOf(m_ctx.buffer().posfav, 3250), width()});
    }
    ResizeExpWindows();
    HideFavExtensions();
    SubFavColumns();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    unloadMainWindow();
}

// The least unload step: the shutdown's own issue saves the window state and
// starts the updater.
void FrmMain::unloadMainWindow()
{
    Closing = true;
    m_ctx.endProgram();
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
