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
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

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

    wireViews();
    wireSelection();
    wireLaunchLine();
    wireChrome();
    Timer1->start();

    setOuterGeometry(QRect(1000, 300, 8900, 6310));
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
