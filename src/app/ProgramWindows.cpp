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

namespace {

// A window that lives for the run, made on first use.
template <typename Window> Window &made(std::unique_ptr<Window> &window, ProgramContext &ctx)
{
    if (!window)
        window = std::make_unique<Window>(ctx);
    return *window;
}

// A window the program unloads: it may be unloading itself from one of its
// own buttons, so it goes once the event has run.
template <typename Window> void unloadLater(std::unique_ptr<Window> &window)
{
    if (window) {
        window->hide();
        window.release()->deleteLater();
    }
}

} // namespace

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
    return made(m_frmMain, m_ctx);
}

FrmOptions &ProgramWindows::frmOptions()
{
    return made(m_frmOptions, m_ctx);
}

FrmDukeOptions &ProgramWindows::frmDukeOptions()
{
    return made(m_frmDukeOptions, m_ctx);
}

FrmCrashed &ProgramWindows::frmCrashed()
{
    return made(m_frmCrashed, m_ctx);
}

FrmIconSpacing &ProgramWindows::frmIconSpacing()
{
    return made(m_frmIconSpacing, m_ctx);
}

FrmPlayer &ProgramWindows::frmPlayer()
{
    return made(m_frmPlayer, m_ctx);
}

FrmBackup &ProgramWindows::frmBackup()
{
    return made(m_frmBackup, m_ctx);
}

FrmColor &ProgramWindows::frmColor()
{
    return made(m_frmColor, m_ctx);
}

FrmPPattern &ProgramWindows::frmPPattern()
{
    return made(m_frmPPattern, m_ctx);
}

FrmTips &ProgramWindows::frmTips()
{
    return made(m_frmTips, m_ctx);
}

FrmLSHistory &ProgramWindows::frmLSHistory()
{
    return made(m_frmLSHistory, m_ctx);
}

FrmRestore &ProgramWindows::frmRestore()
{
    return made(m_frmRestore, m_ctx);
}

FrmDemoDiag &ProgramWindows::frmDemoDiag()
{
    return made(m_frmDemoDiag, m_ctx);
}

FrmDiag &ProgramWindows::frmDiag()
{
    return made(m_frmDiag, m_ctx);
}

FrmProperties &ProgramWindows::frmProperties()
{
    return made(m_frmProperties, m_ctx);
}

FSearch &ProgramWindows::fSearch()
{
    return made(m_fSearch, m_ctx);
}

void ProgramWindows::unloadFSearch()
{
    unloadLater(m_fSearch);
}

WinSeek &ProgramWindows::winSeek()
{
    return made(m_winSeek, m_ctx);
}

void ProgramWindows::unloadWinSeek()
{
    unloadLater(m_winSeek);
}

FrmRename &ProgramWindows::frmRename()
{
    return made(m_frmRename, m_ctx);
}

FrmTreeDialog &ProgramWindows::frmTreeDialog()
{
    return made(m_frmTreeDialog, m_ctx);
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
    return made(m_frmBugReport, m_ctx);
}

FrmAbout &ProgramWindows::frmAbout()
{
    return made(m_frmAbout, m_ctx);
}

void ProgramWindows::unloadRestore()
{
    unloadLater(m_frmRestore);
}

void ProgramWindows::unloadDemoDiag()
{
    unloadLater(m_frmDemoDiag);
}

void ProgramWindows::unloadBugReport()
{
    unloadLater(m_frmBugReport);
}

void ProgramWindows::unloadAbout()
{
    unloadLater(m_frmAbout);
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
