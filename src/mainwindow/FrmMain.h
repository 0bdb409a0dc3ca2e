#pragma once

#include "frame/MainWindow.h"
#include "frame/ProgramContext.h"
#include "frame/WindowSettings.h"
#include "mainwindow/ChromeWidgets.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/WindowLayout.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QRect>
#include <array>
#include <optional>

class FileView;
class FrmColor;
class FrmPPattern;
class FolderView;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QStatusBar;
class QTimer;
class QToolButton;
class QWidget;

// The main window: the program starts on it and ends with it. Its concerns
// live in files of their own: the views (FrmMainViews.cpp), the selection
// (FrmMainSelection.cpp), the double-click dispatch (FrmMainDispatch.cpp), the
// folder and search buttons (FrmMainFolderActions.cpp), the menus and toolbars
// built from the command table (FrmMainMenus.cpp), the commands
// (FrmMainCommands.cpp) and the launch-string line (FrmMainLaunchLine.cpp).
// Other areas see it through narrow views: its procedures (MainWindow), its
// selection and hidden fields (MainSelection) and its views (MainViews).
class FrmMain : public QMainWindow, public Activatable, public MainWindow, public MainSelection, public MainViews {
    Q_OBJECT

public:
    explicit FrmMain(ProgramContext &ctx);
    ~FrmMain() override;

    QWidget &widget() override { return *this; }

    // --- Controls ---
    QComboBox *pattern1 = nullptr;   // the file-type filter box
    SplitterBar *splitbar = nullptr; // the explorer's splitter bar
    SplitterBar *posfav = nullptr;   // the favorites' splitter bar
    QWidget *hl1 = nullptr, *hl2 = nullptr, *hl3 = nullptr, *hl4 = nullptr;
    QTimer *Timer1 = nullptr; // clears scanning notices from the launch-string line
    QTimer *Timer2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // Toolbar buttons and the pictures the launch and record buttons take.
    QToolButton *Image0 = nullptr, *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr,
                *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr,
                *Image10 = nullptr, *image11 = nullptr;
    QToolButton *sw1 = nullptr, *sw2 = nullptr, *sw3 = nullptr, *sw4 = nullptr, *sw5 = nullptr, *sw6 = nullptr,
                *sw7 = nullptr, *sw8 = nullptr, *sw9 = nullptr, *sw10 = nullptr, *sw11 = nullptr;
    QIcon d1, dm, dukesa, dukegr, rec1, rec2;

    // Menus and their items, named as the command table names them.
    QMenu *mfile = nullptr, *sk = nullptr, *mnucload = nullptr, *mbu = nullptr;
    QMenu *mnuedit = nullptr, *MnuCopyLSClip = nullptr, *mview = nullptr, *mload = nullptr;
    QMenu *mSettings = nullptr, *mhelp = nullptr;
    QMenu *rc = nullptr;          // the context menu, never in the menu bar
    QMenu *mnuoptionsd = nullptr; // popup of the options page's Default button
    QAction *mnudap = nullptr, *mnudtp = nullptr;
    QAction *record = nullptr, *mnurefreshwindow = nullptr, *ekn = nullptr, *dkn = nullptr;
    QAction *mnucaptureload = nullptr, *mnuviewcapture = nullptr;
    QAction *mnubackupdata = nullptr, *redf = nullptr, *MnuConvertFavs = nullptr;
    QAction *renamefile = nullptr, *copyfile = nullptr, *movefile = nullptr, *delfile = nullptr;
    QAction *mnocreatenewfolder = nullptr, *mexit = nullptr;
    QAction *mnuaddfav = nullptr, *mnusearch2 = nullptr, *mnueditls = nullptr;
    QAction *MnuCopyNow = nullptr, *MnuCopyOff = nullptr, *MnuCopyLoading = nullptr;
    QAction *edef = nullptr, *egc = nullptr, *euc = nullptr, *mnueditconfig = nullptr;
    QAction *mvlb = nullptr, *mvsb = nullptr, *vls = nullptr;
    QAction *mnusearch = nullptr, *mvmp = nullptr, *vms2 = nullptr, *mnulsh = nullptr;
    QAction *dn3d = nullptr, *sgid = nullptr, *gfid = nullptr, *emap = nullptr, *ode = nullptr, *osc = nullptr,
            *ot = nullptr, *opr = nullptr, *sep793 = nullptr;
    QAction *loadduke = nullptr, *oedit = nullptr, *mloadsetup = nullptr, *ltx = nullptr, *d3h = nullptr;
    QAction *moptions = nullptr, *toolbar = nullptr, *mnutipsstartup = nullptr, *mnushowtooltips = nullptr;
    QAction *cplayer = nullptr, *textcolor = nullptr, *iconspace = nullptr;
    QAction *mcontents = nullptr, *MnuTShoot = nullptr, *tat = nullptr, *mnulicense = nullptr;
    QAction *MnuUpdate = nullptr, *homepage = nullptr, *dn3dsite = nullptr, *MnuPort = nullptr, *mabout = nullptr;
    QAction *mnuop = nullptr, *rcvmp = nullptr, *rclid = nullptr, *rcvtf = nullptr, *group = nullptr, *rcvss = nullptr,
            *mnu2viewss = nullptr, *rcem = nullptr, *rcpd = nullptr, *sgame = nullptr, *sss = nullptr;
    QAction *rcrm = nullptr, *rcdelm = nullptr, *rccmt = nullptr, *rcmmt = nullptr;
    QAction *mnutypenormal = nullptr;

    // --- Start-up and shutdown (FrmMainStartup.cpp) ---
    // The load step: the whole start-up up to the first activation.
    void load();
    void activated() override;
    // The unload step, then the end of the program.
    void unloadMainWindow() override;

    // --- Public procedures other areas call ---
    void SubGetSystemFolders();
    void SubInitialise();
    void loadoptionreg() override;
    void OptionSetup();
    void LoadToolbarOrder() override;
    void EpisodeList() override;
    void ArrangeToolbars() override;
    void ResizeExpWindows();
    void ResizeFavWindows();
    void DoColor();
    void SubMouseMove() override;
    void FormReset() override;
    void Internet() override;
    void SubUpdate();
    QString OSVersion() const override;

    // Views (FrmMainViews.cpp).
    void switchViewMode() override; // the click of Image8
    void SubFavColumns();
    void HideFavExtensions();

    // Selection (FrmMainSelection.cpp).
    void ListViewMouseDown() override;
    // Double-click dispatch (FrmMainDispatch.cpp).
    void DoubleClick() override;
    void favoritesDoubleClick(); // FavFile1's own dispatch
    void PreLoadProps();
    // Folder and search buttons (FrmMainFolderActions.cpp).
    void image9mouseup();
    void image0mouseup();
    // Menus (FrmMainMenus.cpp).
    void SetLoadMenu();
    void SubDoPopup();
    // Commands (FrmMainCommands.cpp): every menu item and toolbar button runs one.
    void runCommand(CommandTable::Command command);
    // A button that acts on the release of a mouse button (1, 2 or 4).
    void buttonReleased(CommandTable::Command command, int mouseButton);
    void SRecord();
    void mapdoptions() override;
    // Launch-string line (FrmMainLaunchLine.cpp).
    void MakeLaunchString() override;
    void EditLaunchString() override;

    // What the launcher does with the selection (src/launcher).
    void loadmap();
    void loadtext();
    void loadedit();
    void EditMap();
    void loadsetup();
    void loaddefaultduke();
    void vms_Click();
    void ViewCapture() override;
    void DisableCtrlAltDelete(bool bIsDisabled);

    // The text of the status bar (the launch-string line).
    QString statusText() const;
    // The action of a command-table name, or null.
    QAction *action(const QString &name) const;
    // The toolbar button of a command-table name, or null.
    QToolButton *button(const QString &name) const;

    // --- The launch (FrmMainLaunch.cpp; the work is in src/launcher and
    // src/filedata, the flags in the context's LaunchCycle). ---
    void LoadDukeSetup();
    void SubDukeNotFound();
    void JustRan() override;
    void ReadFavEntry(const QString &entryPath);
    void loadpropsreg();
    void loadprops();
    void IncreaseLoad();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanes();
    void buildHiddenFields();
    // The destination box's change rule.
    void TxtDestDir_Change();
    void buildMenus();
    void buildToolbars();
    void wireViews();
    void wireSelection();
    void wireLaunchLine();

    // Start-up and shutdown (FrmMainStartup.cpp).
    std::optional<WindowSettings::Values> restoreWindowSettings();
    int widthForToolbars(int left, int width) const;
    void deferredStartUp(); // Timer2

    // Views (FrmMainViews.cpp).
    void folderTreeBeforeSelect();
    void folderTreeAfterSelect(const QString &path);
    void folderTreeClick();
    void listFolderOpened(const QString &path);
    void listViewKeyDown(int key);
    void favTreeAfterSelect(const QString &path);
    void listAfterFill();
    void favListAfterFill();

    // Selection (FrmMainSelection.cpp).
    void umdiChanged();
    void umfiChanged();
    void popupContextMenu();

    // Launch-string line (FrmMainLaunchLine.cpp).
    void lsChanged();
    void timer1Tick();
    void copyLaunchStringNow();
    void setCopyMode(bool whenLoading);
    void captureToggle();
    void viewCaptureCommand();

    // Commands (FrmMainCommands.cpp).
    void launchCommand();
    void kindTestedLaunch(const QStringList &kinds, const QString &message);
    void textViewerCommand();
    void editMapCommand(bool kindTested);
    void plainGameCommand();
    void gameOptionsCommand(bool refreshList);
    void programOptionsCommand();
    void playerNameCommand();
    void fileOperation(CommandTable::Command command);
    void deleteCommand();
    void addFavoriteCommand();
    void systemKeysCommand(bool disable);
    void backupDataCommand();
    void toggleStored(QAction *item);
    void setStatusBarShown(bool shown);
    void applyToolbarTips();
    // Refuses when the selected favorite entry's target is missing.
    bool refusedInvalidEntry();

    ProgramContext &m_ctx;
    QLabel *m_statusLabel = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QToolButton *> m_buttons;

    // --- The window's chrome (FrmMainChrome*.cpp): the toolbars and their
    // frames, the panes' layout and splitters, colours, filter and tips ---
public:
    // Twips kept free by the last layout pass or toolbar layout (see ArrangeToolbars).
    int WindowAdjust = 0;
    QString FilterFile;    // the explorer list's patterns, as DoPattern built them
    QString FilterDisplay; // and the filter box's tip
    // The client area under the menu bar: toolbars, lines and panes stand on
    // it at places in twips from its top-left corner.
    QWidget *client = nullptr;
    QWidget *Line1 = nullptr, *Line3 = nullptr; // grey separators: at the top, under the main toolbar
    QWidget *Line2[2] = {};                     // their white twins: Line2(0) under the toolbar, Line2(1) at the top
    // The static frames of the main buttons by button number: top, left,
    // right and bottom edge.
    std::array<QWidget *, 12> ha1{}, ha2{}, ha3{}, ha4{};

    void HighlightAll();
    void addhighlights();
    void SetDefaults();
    void loadcolors();
    void DoPattern();
    void TickCheckBoxes();
    void updatepattern();

    // The window's place and outer size in twips, measured as the layout
    // passes measure it (WindowLayout::outerSize), for start-up and shutdown.
    QRect outerGeometry() const;
    void setOuterGeometry(const QRect &twips);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLines();
    void wireChrome();
    // The client area's and the toolbar buttons' mouse events; true when handled.
    bool chromeEvent(QObject *watched, QEvent *event);
    void toolbarHover(QToolButton *button, const QMouseEvent *event);
    void prepareDefaultLaunch();
    WindowLayout::Inputs layoutInputs(const QString &split) const;
    void placePanes(const WindowLayout::Pass &pass, bool explorer);
    void storeLayout(const WindowLayout::Saved &saved);
    void splitterMoved(SplitterBar *bar, int x, bool leftButton);
    void splitterReleased(SplitterBar *bar, int x);
    void statusBarCommand();
    void pattern1Click(int index);
    void colourCommand();
    void iconSpacingCommand();
    void tipsAtStartupCommand();
    FrmColor &colours();
    FrmPPattern &filterDialog();

    WindowLayout::SplitterDrag m_explorerDrag, m_favoritesDrag;
    bool m_coloursWired = false, m_filterWired = false;
};
