#include "mainwindow/FrmMain.h"

#include "BuildSettings.h"
#include "frame/FrmAbout.h"
#include "frame/Help.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "frame/WebPages.h"
#include "gameoptions/EpisodeList.h"
#include "gameoptions/FrmDukeOptions.h"
#include "options/FrmOptions.h"
#include "options/OptionLoader.h"
#include "options/ToolbarOrders.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

FrmMain::FrmMain(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(ProgramContext::programTitle());
    buildMenus();
    buildPanes();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    Timer2->setSingleShot(true);

    ls = new QLineEdit(this);
    ls->setObjectName(QStringLiteral("ls"));
    ls->setReadOnly(true);
    ls->hide();
    TxtDestDir = new QLineEdit(this);
    TxtDestDir->setObjectName(QStringLiteral("TxtDestDir"));
    TxtDestDir->hide();

    for (QWidget **line : {&hl1, &hl2, &hl3, &hl4}) {
        *line = new QWidget(this);
        (*line)->hide();
    }
    hl1->setObjectName(QStringLiteral("hl1"));
    hl2->setObjectName(QStringLiteral("hl2"));
    hl3->setObjectName(QStringLiteral("hl3"));
    hl4->setObjectName(QStringLiteral("hl4"));

    resize(Twips::toPixels(8900), Twips::toPixels(6310));
}

FrmMain::~FrmMain() = default;

void FrmMain::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mexit = mnuFile->addAction(QStringLiteral("E&xit"));
    mexit->setObjectName(QStringLiteral("mexit"));
    connect(mexit, &QAction::triggered, this, [this] { unloadMainWindow(); });

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    moptions = mnuOptions->addAction(QStringLiteral("&Program Options"));
    moptions->setObjectName(QStringLiteral("moptions"));
    moptions->setShortcut(QKeySequence(Qt::Key_F8));
    connect(moptions, &QAction::triggered, this, [this] {
        OptionSetup();
        m_ctx.showModal(m_ctx.frmOptions());
    });
    mgameoptions = mnuOptions->addAction(QStringLiteral("&Duke Nukem Options"));
    mgameoptions->setObjectName(QStringLiteral("mgameoptions"));
    connect(mgameoptions, &QAction::triggered, this, [this] {
        FrmDukeOptions &page = m_ctx.frmDukeOptions();
        page.LoadDOFromReg();
        if (!m_ctx.programEnded())
            m_ctx.showModal(page);
    });

    // The view toggles start ticked; the main window's own issue stores them.
    auto *view = menuBar()->addMenu(QStringLiteral("&View"));
    vls = view->addAction(QStringLiteral("Status &Bar"));
    mvlb = view->addAction(QStringLiteral("Main &ToolBar"));
    mvsb = view->addAction(QStringLiteral("&Small Toolbar"));
    mnushowtooltips = view->addAction(QStringLiteral("Display ToolBar Tips Over Mouse"));
    mnutipsstartup = view->addAction(QStringLiteral("Display Tips During Startup"));
    for (QAction *a : {vls, mvlb, mvsb, mnushowtooltips, mnutipsstartup}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    vls->setObjectName(QStringLiteral("vls"));
    mvlb->setObjectName(QStringLiteral("mvlb"));
    mvsb->setObjectName(QStringLiteral("mvsb"));
    mnushowtooltips->setObjectName(QStringLiteral("mnushowtooltips"));
    mnutipsstartup->setObjectName(QStringLiteral("mnutipsstartup"));
    // Placed in its menu by the launch-string line's commands.
    mnucaptureload = new QAction(QStringLiteral("Capture Load Screen to File (On/Off)"), this);
    mnucaptureload->setObjectName(QStringLiteral("mnucaptureload"));
    mnucaptureload->setCheckable(true);
    mnutypenormal = new QAction(QStringLiteral("Normal Load"), this);
    mnutypenormal->setObjectName(QStringLiteral("mnutypenormal"));
    mnutypenormal->setCheckable(true);

    // Popup of the options page's Default button; never in the menu bar.
    mnuoptionsd = new QMenu(QStringLiteral("options2"), this);
    mnuoptionsd->setObjectName(QStringLiteral("mnuoptionsd"));
    mnudap = mnuoptionsd->addAction(QStringLiteral("All pages"));
    mnudap->setObjectName(QStringLiteral("mnudap"));
    mnudtp = mnuoptionsd->addAction(QStringLiteral("This page"));
    mnudtp->setObjectName(QStringLiteral("mnudtp"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    Help::buildHelpMenu(m_ctx, *this, *mnuHelp);
}

void FrmMain::buildPanes()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    m_splitter = new QSplitter(Qt::Horizontal, central);

    auto *left = new QWidget(m_splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    FolderTree1 = new QTreeView(left);
    FolderTree1->setObjectName(QStringLiteral("FolderTree1"));
    pattern1 = new QComboBox(left);
    pattern1->setObjectName(QStringLiteral("pattern1"));
    leftLayout->addWidget(FolderTree1);
    leftLayout->addWidget(pattern1);

    ListView1 = new QTreeView(m_splitter);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);

    // Until the explorer view is built the panes show the file system as is.
    auto *folders = new QFileSystemModel(this);
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders->setRootPath(QString());
    FolderTree1->setModel(folders);
    for (int c = 1; c < folders->columnCount(); ++c)
        FolderTree1->hideColumn(c);
    FolderTree1->header()->hide();
    auto *files = new QFileSystemModel(this);
    files->setFilter(QDir::Files);
    files->setRootPath(QString());
    ListView1->setModel(files);
    connect(FolderTree1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, folders, files](const QModelIndex &current) {
                const QString path = folders->filePath(current);
                ListView1->setRootIndex(files->setRootPath(path));
            });

    posfav = new QWidget(central);
    posfav->setObjectName(QStringLiteral("posfav"));
    posfav->hide();

    m_splitter->setStretchFactor(1, 1);
    layout->addWidget(m_splitter);
    setCentralWidget(central);
    statusBar()->showMessage(QString());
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
    LoadToolbarOrder();
    ArrangeToolbars();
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
        Loading = false;
        Timer2->start();
        pattern1->show();
        FolderTree1->show();
        ListView1->show();
        if (QFileSystemModel *folders = qobject_cast<QFileSystemModel *>(FolderTree1->model())) {
            const QString maps = m_ctx.frmOptions().md->text().trimmed();
            if (!maps.isEmpty() && FileSystem::exists(maps))
                FolderTree1->setCurrentIndex(folders->index(maps));
        }
    }
    ResizeExpWindows();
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

// Least versions of the main window's own procedures; the main window's issue
// builds them.
void FrmMain::ArrangeToolbars()
{
    if (m_ctx.buffer().tmp5 == QLatin1String("DEF"))
        return;
}

void FrmMain::MakeLaunchString()
{
}

void FrmMain::ResizeExpWindows()
{
    if (isMinimized() || Loading)
        return;
}

void FrmMain::SubMouseMove()
{
    for (QWidget *line : {hl1, hl2, hl3, hl4})
        line->hide();
}

void FrmMain::SubFavColumns()
{
}

void FrmMain::image9mouseup()
{
}

void FrmMain::SetLoadMenu()
{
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
