#pragma once

class FrmMain;
class FrmOptions;
class FrmDukeOptions;
class FrmCrashed;
class FrmBugReport;
class FrmAbout;
class FrmIconSpacing;
class FrmPlayer;
class FrmBackup;
class FrmColor;
class FrmPPattern;
class FrmTips;
class FrmRestore;
class FrmLSHistory;
class FrmDemoDiag;
class FrmDiag;
class FrmProperties;
class FSearch;
class WinSeek;
class FrmRename;
class FrmTreeDialog;
class MainWindow;
struct MainSelection;
struct MainViews;
class ProgramOptions;

// The program's windows. The composition root (app/ProgramWindows) makes
// each on first use and destroys them in a fixed order; the program context
// hands them out, so frame/ knows them by name only.
class WindowSet {
public:
    virtual ~WindowSet() = default;

    // Windows that live for the whole run.
    virtual FrmMain &frmMain() = 0;
    virtual FrmOptions &frmOptions() = 0;
    virtual FrmDukeOptions &frmDukeOptions() = 0;
    virtual FrmCrashed &frmCrashed() = 0;
    virtual FrmIconSpacing &frmIconSpacing() = 0;
    virtual FrmPlayer &frmPlayer() = 0;
    virtual FrmBackup &frmBackup() = 0;
    virtual FrmColor &frmColor() = 0;
    virtual FrmPPattern &frmPPattern() = 0;
    virtual FrmTips &frmTips() = 0;
    virtual FrmLSHistory &frmLSHistory() = 0;
    virtual FrmDiag &frmDiag() = 0;
    virtual FrmProperties &frmProperties() = 0;
    virtual FSearch &fSearch() = 0;
    // The Search Assistant when it is loaded, else null (asking does not load
    // it); its Close unloads it. The search engine, unloaded by the finder's
    // Exit.
    virtual FSearch *fSearchLoaded() const = 0;
    virtual void unloadFSearch() = 0;
    virtual WinSeek &winSeek() = 0;
    virtual void unloadWinSeek() = 0;
    virtual FrmRename &frmRename() = 0;
    // Windows the program unloads, made anew when next shown.
    virtual FrmBugReport &frmBugReport() = 0;
    virtual void unloadBugReport() = 0;
    virtual FrmAbout &frmAbout() = 0;
    virtual void unloadAbout() = 0;
    virtual FrmRestore &frmRestore() = 0;
    virtual void unloadRestore() = 0;
    virtual FrmDemoDiag &frmDemoDiag() = 0;
    virtual void unloadDemoDiag() = 0;
    virtual FrmTreeDialog &frmTreeDialog() = 0;
    virtual void unloadTreeDialog() = 0;

    // Narrow views of the main window and the options page.
    virtual MainWindow &mainWindow() = 0;
    virtual MainSelection &selection() = 0;
    virtual MainViews &views() = 0;
    virtual ProgramOptions &options() = 0;
    // The options page's values if the page is made; null before (asking
    // does not make it).
    virtual const ProgramOptions *optionsIfMade() const = 0;
};
