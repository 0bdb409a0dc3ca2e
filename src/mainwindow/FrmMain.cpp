#include "mainwindow/FrmMain.h"

#include "BuildSettings.h"
#include "filedata/Favorites.h"
#include "files/DestinationBox.h"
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
#include "platform/PathRules.h"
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
    TxtDestDir->setText(QStringLiteral("DestDir"));
    connect(TxtDestDir, &QLineEdit::textChanged, this, &FrmMain::TxtDestDir_Change);
}

void FrmMain::TxtDestDir_Change()
{
    const QString held = DestinationBox::held(TxtDestDir->text(), PathRules::host());
    if (held != TxtDestDir->text())
        TxtDestDir->setText(held);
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
