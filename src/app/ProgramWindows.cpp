#include "app/ProgramWindows.h"

#include "filedata/FrmBackup.h"
#include "filedata/FrmProperties.h"
#include "filedata/FrmRestore.h"
#include "files/FSearch.h"
#include "files/FrmRename.h"
#include "files/FrmTreeDialog.h"
#include "files/WinSeek.h"
#include "frame/FrmAbout.h"
#include "frame/FrmBugReport.h"
#include "frame/FrmCrashed.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "launcher/FrmDemoDiag.h"
#include "launcher/FrmLSHistory.h"
#include "mainwindow/FrmColor.h"
#include "mainwindow/FrmDiag.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmPPattern.h"
#include "mainwindow/FrmTips.h"
#include "options/FrmOptions.h"

ProgramWindows::ProgramWindows(ProgramContext &ctx) : m_ctx(ctx)
{
}

ProgramWindows::~ProgramWindows()
{
    // Windows go before the main window that the others refer to.
    m_frmBugReport.reset();
    m_frmAbout.reset();
    m_frmCrashed.reset();
    m_frmBackup.reset();
    m_frmColor.reset();
    m_frmPPattern.reset();
    m_frmTips.reset();
    m_frmRestore.reset();
    m_frmLSHistory.reset();
    m_frmDemoDiag.reset();
    m_fSearch.reset();
    m_winSeek.reset();
    m_frmRename.reset();
    m_frmTreeDialog.reset();
    m_frmProperties.reset();
    m_frmDiag.reset();
    m_frmPlayer.reset();
    m_frmOptions.reset();
    m_frmDukeOptions.reset();
    m_frmIconSpacing.reset();
    m_frmMain.reset();
}

std::unique_ptr<WindowSet> ProgramWindows::make(ProgramContext &ctx)
{
    return std::make_unique<ProgramWindows>(ctx);
}

FrmMain &ProgramWindows::frmMain()
{
    if (!m_frmMain)
        m_frmMain = std::make_unique<FrmMain>(m_ctx);
    return *m_frmMain;
}

FrmOptions &ProgramWindows::frmOptions()
{
    if (!m_frmOptions)
        m_frmOptions = std::make_unique<FrmOptions>(m_ctx);
    return *m_frmOptions;
}

FrmDukeOptions &ProgramWindows::frmDukeOptions()
{
    if (!m_frmDukeOptions)
        m_frmDukeOptions = std::make_unique<FrmDukeOptions>(m_ctx);
    return *m_frmDukeOptions;
}

FrmCrashed &ProgramWindows::frmCrashed()
{
    if (!m_frmCrashed)
        m_frmCrashed = std::make_unique<FrmCrashed>(m_ctx);
    return *m_frmCrashed;
}

FrmIconSpacing &ProgramWindows::frmIconSpacing()
{
    if (!m_frmIconSpacing)
        m_frmIconSpacing = std::make_unique<FrmIconSpacing>(m_ctx);
    return *m_frmIconSpacing;
}

FrmPlayer &ProgramWindows::frmPlayer()
{
    if (!m_frmPlayer)
        m_frmPlayer = std::make_unique<FrmPlayer>(m_ctx);
    return *m_frmPlayer;
}

FrmBackup &ProgramWindows::frmBackup()
{
    if (!m_frmBackup)
        m_frmBackup = std::make_unique<FrmBackup>(m_ctx);
    return *m_frmBackup;
}

FrmColor &ProgramWindows::frmColor()
{
    if (!m_frmColor)
        m_frmColor = std::make_unique<FrmColor>(m_ctx);
    return *m_frmColor;
}

FrmPPattern &ProgramWindows::frmPPattern()
{
    if (!m_frmPPattern)
        m_frmPPattern = std::make_unique<FrmPPattern>(m_ctx);
    return *m_frmPPattern;
}

FrmTips &ProgramWindows::frmTips()
{
    if (!m_frmTips)
        m_frmTips = std::make_unique<FrmTips>(m_ctx);
    return *m_frmTips;
}

FrmLSHistory &ProgramWindows::frmLSHistory()
{
    if (!m_frmLSHistory)
        m_frmLSHistory = std::make_unique<FrmLSHistory>(m_ctx);
    return *m_frmLSHistory;
}

FrmRestore &ProgramWindows::frmRestore()
{
    if (!m_frmRestore)
        m_frmRestore = std::make_unique<FrmRestore>(m_ctx);
    return *m_frmRestore;
}

FrmDemoDiag &ProgramWindows::frmDemoDiag()
{
    if (!m_frmDemoDiag)
        m_frmDemoDiag = std::make_unique<FrmDemoDiag>(m_ctx);
    return *m_frmDemoDiag;
}

FrmDiag &ProgramWindows::frmDiag()
{
    if (!m_frmDiag)
        m_frmDiag = std::make_unique<FrmDiag>(m_ctx);
    return *m_frmDiag;
}

FrmProperties &ProgramWindows::frmProperties()
{
    if (!m_frmProperties)
        m_frmProperties = std::make_unique<FrmProperties>(m_ctx);
    return *m_frmProperties;
}

FSearch &ProgramWindows::fSearch()
{
    if (!m_fSearch)
        m_fSearch = std::make_unique<FSearch>(m_ctx);
    return *m_fSearch;
}

void ProgramWindows::unloadFSearch()
{
    if (m_fSearch) {
        m_fSearch->hide();
        m_fSearch.release()->deleteLater();
    }
}

WinSeek &ProgramWindows::winSeek()
{
    if (!m_winSeek)
        m_winSeek = std::make_unique<WinSeek>(m_ctx);
    return *m_winSeek;
}

void ProgramWindows::unloadWinSeek()
{
    if (m_winSeek) {
        m_winSeek->hide();
        m_winSeek.release()->deleteLater();
    }
}

FrmRename &ProgramWindows::frmRename()
{
    if (!m_frmRename)
        m_frmRename = std::make_unique<FrmRename>(m_ctx);
    return *m_frmRename;
}

FrmTreeDialog &ProgramWindows::frmTreeDialog()
{
    if (!m_frmTreeDialog)
        m_frmTreeDialog = std::make_unique<FrmTreeDialog>(m_ctx);
    return *m_frmTreeDialog;
}

void ProgramWindows::unloadTreeDialog()
{
    if (m_frmTreeDialog) {
        m_frmTreeDialog->hide();
        m_frmTreeDialog.reset();
    }
}

FrmBugReport &ProgramWindows::frmBugReport()
{
    if (!m_frmBugReport)
        m_frmBugReport = std::make_unique<FrmBugReport>(m_ctx);
    return *m_frmBugReport;
}

FrmAbout &ProgramWindows::frmAbout()
{
    if (!m_frmAbout)
        m_frmAbout = std::make_unique<FrmAbout>(m_ctx);
    return *m_frmAbout;
}

void ProgramWindows::unloadRestore()
{
    if (m_frmRestore) {
        m_frmRestore->hide();
        m_frmRestore.release()->deleteLater();
    }
}

void ProgramWindows::unloadDemoDiag()
{
    if (m_frmDemoDiag) {
        m_frmDemoDiag->hide();
        m_frmDemoDiag.release()->deleteLater();
    }
}

void ProgramWindows::unloadBugReport()
{
    // It may be unloading itself from one of its own buttons.
    if (m_frmBugReport) {
        m_frmBugReport->hide();
        m_frmBugReport.release()->deleteLater();
    }
}

void ProgramWindows::unloadAbout()
{
    if (m_frmAbout) {
        m_frmAbout->hide();
        m_frmAbout.release()->deleteLater();
    }
}

MainWindow &ProgramWindows::mainWindow()
{
    return frmMain();
}

MainSelection &ProgramWindows::selection()
{
    return frmMain();
}

MainViews &ProgramWindows::views()
{
    return frmMain();
}

ProgramOptions &ProgramWindows::options()
{
    return frmOptions();
}

const ProgramOptions *ProgramWindows::optionsIfMade() const
{
    return m_frmOptions.get();
}
