#pragma once

#include "frame/ProgramContext.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QSplitter;
class QTimer;
class QTreeView;
class QWidget;

// The main window: the program starts on it and ends with it.
class FrmMain : public QMainWindow, public Activatable {
    Q_OBJECT

public:
    explicit FrmMain(ProgramContext &ctx);
    ~FrmMain() override;

    // --- Program-wide variables (live for the run, never stored) ---
    QString RegName;
    bool Loading = false;
    bool Closing = false;
    bool PremExit = false;
    bool firsttimeload = false;
    bool defaultall = false;
    bool saveicons = false;
    bool IgnoreToolbarGetSettings = false;
    bool FirstTimeConstant = false;
    bool FirstTimeCheckUD = false;
    bool dlite = false;
    qint16 UpdateCheck = 0;
    bool DoneSetBlaster = false;
    bool ClickDOptionsOk = false;
    bool DukeFail = false; // the preparation of a game launch failed or was refused
    QString noflb;
    QString dumpfile1;
    QString DefaultSetup;
    QString CaptureFilename;
    qint16 ScreenResWidth = 0;
    qint16 ScreenResHeight = 0;
    QString FileColumn0, FileColumn1, FileColumn2, FileColumn3;
    QString viewmode;
    QString InternetSite;
    QString SaveConfig; // the section of the saved option set being read or written

    // --- Controls other windows touch ---
    QTreeView *FolderTree1 = nullptr;
    QTreeView *ListView1 = nullptr;
    QComboBox *pattern1 = nullptr;
    QWidget *posfav = nullptr;
    QWidget *hl1 = nullptr, *hl2 = nullptr, *hl3 = nullptr, *hl4 = nullptr;
    QTimer *Timer2 = nullptr;
    QLineEdit *ls = nullptr;         // the launch string (hidden)
    QLineEdit *TxtDestDir = nullptr; // a destination folder chosen in a picker (hidden)

    // Menus and menu items.
    QMenu *mnuFile = nullptr, *mnuOptions = nullptr, *mnuHelp = nullptr;
    QMenu *mnuoptionsd = nullptr; // popup of the options page's Default button
    QAction *mnudap = nullptr, *mnudtp = nullptr;
    QAction *vls = nullptr, *mvlb = nullptr, *mvsb = nullptr, *mnushowtooltips = nullptr, *mnutipsstartup = nullptr;
    QAction *mnutypenormal = nullptr;
    QAction *moptions = nullptr, *mgameoptions = nullptr;
    QAction *mexit = nullptr, *mabout = nullptr, *MnuUpdate = nullptr;
    QAction *mcontents = nullptr, *MnuTShoot = nullptr, *tat = nullptr, *mnulicense = nullptr;
    QAction *homepage = nullptr, *dn3dsite = nullptr, *MnuPort = nullptr;
    QAction *mnucaptureload = nullptr; // "Capture Load Screen to File (On/Off)"

    // --- Start-up and shutdown ---
    // The load step: the whole start-up up to the first activation.
    void load();
    void activated() override;
    // The unload step, then the end of the program.
    void unloadMainWindow();

    // --- Public procedures other areas call ---
    void SubGetSystemFolders();
    void SubInitialise();
    void loadoptionreg();
    void OptionSetup();
    void LoadToolbarOrder();
    void EpisodeList();
    void ArrangeToolbars();
    void MakeLaunchString();
    void ResizeExpWindows();
    void SubMouseMove();
    void SubFavColumns();
    void image9mouseup();
    void SetLoadMenu();
    void Internet();
    void SubUpdate();
    QString OSVersion() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildPanes();
    void runFirstRunSetUp();

    ProgramContext &m_ctx;
    QSplitter *m_splitter = nullptr;
};
