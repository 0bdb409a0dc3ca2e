#pragma once

#include "frame/WindowSet.h"

#include <memory>

class ProgramContext;

// The program's windows, for one run: each is made on first use and all go
// in a fixed order at the end. main() and the tests hand make() to the
// program context.
class ProgramWindows : public WindowSet {
public:
    explicit ProgramWindows(ProgramContext &ctx);
    ~ProgramWindows() override;

    static std::unique_ptr<WindowSet> make(ProgramContext &ctx);

    FrmMain &frmMain() override;
    FrmOptions &frmOptions() override;
    FrmDukeOptions &frmDukeOptions() override;
    FrmCrashed &frmCrashed() override;
    FrmIconSpacing &frmIconSpacing() override;
    FrmPlayer &frmPlayer() override;
    FrmBackup &frmBackup() override;
    FrmColor &frmColor() override;
    FrmPPattern &frmPPattern() override;
    FrmTips &frmTips() override;
    FrmLSHistory &frmLSHistory() override;
    FrmRestore &frmRestore() override;
    FrmDemoDiag &frmDemoDiag() override;
    FrmDiag &frmDiag() override;
    FrmProperties &frmProperties() override;
    FSearch &fSearch() override;
    FSearch *fSearchLoaded() const override { return m_fSearch.get(); }
    void unloadFSearch() override;
    WinSeek &winSeek() override;
    void unloadWinSeek() override;
    FrmRename &frmRename() override;
    FrmTreeDialog &frmTreeDialog() override;
    FrmBugReport &frmBugReport() override;
    FrmAbout &frmAbout() override;
    void unloadRestore() override;
    void unloadDemoDiag() override;
    void unloadBugReport() override;
    void unloadAbout() override;
    void unloadTreeDialog() override;

    MainWindow &mainWindow() override;
    MainSelection &selection() override;
    MainViews &views() override;
    ProgramOptions &options() override;
    const ProgramOptions *optionsIfMade() const override;

private:
    ProgramContext &m_ctx;
    std::unique_ptr<FrmMain> m_frmMain;
    std::unique_ptr<FrmOptions> m_frmOptions;
    std::unique_ptr<FrmDukeOptions> m_frmDukeOptions;
    std::unique_ptr<FrmCrashed> m_frmCrashed;
    std::unique_ptr<FrmBugReport> m_frmBugReport;
    std::unique_ptr<FrmAbout> m_frmAbout;
    std::unique_ptr<FrmIconSpacing> m_frmIconSpacing;
    std::unique_ptr<FrmPlayer> m_frmPlayer;
    std::unique_ptr<FrmBackup> m_frmBackup;
    std::unique_ptr<FrmColor> m_frmColor;
    std::unique_ptr<FrmPPattern> m_frmPPattern;
    std::unique_ptr<FrmTips> m_frmTips;
    std::unique_ptr<FrmRestore> m_frmRestore;
    std::unique_ptr<FrmLSHistory> m_frmLSHistory;
    std::unique_ptr<FrmDemoDiag> m_frmDemoDiag;
    std::unique_ptr<FrmDiag> m_frmDiag;
    std::unique_ptr<FrmProperties> m_frmProperties;
    std::unique_ptr<FSearch> m_fSearch;
    std::unique_ptr<WinSeek> m_winSeek;
    std::unique_ptr<FrmRename> m_frmRename;
    std::unique_ptr<FrmTreeDialog> m_frmTreeDialog;
};
