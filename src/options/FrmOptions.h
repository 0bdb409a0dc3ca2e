#pragma once

#include "frame/ProgramContext.h"
#include "frame/ProgramOptions.h"

#include <QDialog>
#include <QVariant>
#include <exception>
#include <functional>

class LinkLabel;
class QCheckBox;
class QComboBox;
class QFrame;
class QFocusEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The program options page. Its controls are the live program options that
// every other area reads; it is made hidden on first use and lives for the
// whole run, so closing it only hides it.
class FrmOptions : public QDialog, public Activatable, public ProgramOptions {
    Q_OBJECT

public:
    explicit FrmOptions(ProgramContext &ctx);
    ~FrmOptions() override;

    // The values every area reads (ProgramOptions).
    QString gameFolder() const override;
    QString gameProgram() const override;
    QString favoritesFolder() const override;
    QString browser() const override;
    int gameVersion() const override;

    // --- Public variables ---
    bool ChangeDukeLoc = false; // the game program's location was changed
    QString LongName;           // the last result of sLongName from a lookup

    // --- Bottom row ---
    QPushButton *Command9 = nullptr; // "&Help"
    QPushButton *default_ = nullptr; // "Defa&ult" (objectName "default")
    QPushButton *ok = nullptr;       // "&Ok"
    QPushButton *Command2 = nullptr; // "Cancel"

    QTabWidget *SSTab1 = nullptr;

    // --- Tab 0 "General Settings " ---
    QGroupBox *FrameMisc = nullptr;
    QCheckBox *exital = nullptr, *reopenkiv = nullptr, *emp = nullptr, *dskeys1 = nullptr, *dskeys2 = nullptr;
    QCheckBox *pass = nullptr, *det = nullptr, *ChKCheckUpdate = nullptr;
    QComboBox *cvno = nullptr;
    QPushButton *Command1 = nullptr; // "De&tect"
    QPushButton *Command5 = nullptr; // "Displa&y"
    QRadioButton *regsw = nullptr, *regfull = nullptr;
    QRadioButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr;

    // --- Tab 1 "  File Locations  " ---
    QLineEdit *pdf = nullptr, *md = nullptr, *npdf = nullptr, *medf = nullptr, *pvdf = nullptr;
    QLineEdit *TxtFavFileToUse = nullptr, *TxtBrowser = nullptr;
    // Default buttons.
    QPushButton *Command18 = nullptr, *Command16 = nullptr, *cmdgetwindir = nullptr, *command22 = nullptr;
    QPushButton *Command4 = nullptr, *Command12 = nullptr, *Command13 = nullptr;
    // Browse buttons.
    QPushButton *Command21 = nullptr, *Command20 = nullptr, *Command19 = nullptr, *Command7 = nullptr;
    QPushButton *Command3 = nullptr, *Command11 = nullptr, *Command10 = nullptr;
    // Hidden boxes derived from the paths.
    QLineEdit *pd = nullptr, *PF = nullptr, *shortpdf = nullptr, *med = nullptr, *npd = nullptr, *pvd = nullptr;

    // --- Tab 2 "  ToolBar Order   " ---
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr, *List4 = nullptr;
    QPushButton *tba = nullptr, *tbr = nullptr, *tbu = nullptr, *tbd = nullptr;
    QPushButton *sba = nullptr, *sbr = nullptr, *sbu = nullptr, *sbd = nullptr;

    // --- Tab 3 " Sound && Screen  " ---
    QGroupBox *Frame2 = nullptr, *Frame11 = nullptr;
    QLabel *lblgeneral[9] = {};
    QLabel *Label18 = nullptr;
    QCheckBox *ChkSetBlaster = nullptr;
    QLineEdit *TxtSetBlaster = nullptr;
    LinkLabel *Label17 = nullptr; // "Grab Settings From Duke3D.cfg"
    LinkLabel *Label16 = nullptr; // the sound help page
    LinkLabel *lblDNP = nullptr;  // the engine port's page
    QCheckBox *ChkSVGA = nullptr;

    // --- Tab 4 "  Advanced    " ---
    QCheckBox *usp = nullptr, *batchpause = nullptr, *cpdl = nullptr, *uspflme = nullptr, *ChkShellSetup = nullptr;
    QLineEdit *sbf = nullptr, *saf = nullptr;
    QCheckBox *sem = nullptr, *sld = nullptr, *sbos = nullptr, *smpne = nullptr, *chkGroupLoad = nullptr;
    QLineEdit *cmd = nullptr;

    // --- First-run picture page ---
    QFrame *IntroFrame = nullptr;
    QLabel *Image1 = nullptr;
    QFrame *Picture1 = nullptr;
    QFrame *Line1 = nullptr; // the white line along the bar's top edge
    QPushButton *CmdNext = nullptr;

    // --- Public procedures ---
    void activated() override;
    // The OK action, as the "&Ok" button runs it; also while the page is hidden.
    void ok1();
    void icondefaults();
    void enabbuttons();
    void enablechecks();
    void DisableCtrlAltDelete(bool bDisabled);
    void SubUpdatePaths();
    void enteredduke();
    void version();
    void dvnumber();
    QString sLongName(const QString &sShortName);
    // The value of an association key: the class of an extension, or the
    // open command of "<class>\shell\open\command"; empty text otherwise.
    QVariant regQuery_A_Key(quint32 hKey, const QString &sRegKeyPath, const QString &sRegSubKey);
    // The browser's Default action; the first-run wizard and the page's
    // activation run it too.
    void lookUpDefaultBrowser();

    // The first run's picture page: it covers the page, whose tabs and buttons
    // hide, until "&Next >" (CmdNext) leads on to the options.
    void showPicturePage();
    void leavePicturePage();
    // Replaces a favorites setting of the old single-file format by the
    // favorites folder, stores the options and offers the page about it.
    void SubOldFavFormat(bool skipMessage);

    // The page's one open-file dialog. Each browse sets some of its
    // properties and keeps the others as the previous browse left them.
    FileRequest CommonDialog1;

    // The Cancel action of Command2; Esc runs it too.
    void cancelPage();
    void reject() override;

    // A control's reaction runs its work through runReaction. When a guarded
    // procedure (runGuarded) set the value, a failure of the reaction is
    // handed back to that procedure, which counts or reports it; otherwise
    // the reaction reports it itself, so no failure reaches the event loop.
    void runReaction(const std::function<void()> &work);
    // Runs work; throws what work or any reaction it set off failed with.
    void runGuarded(const std::function<void()> &work);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGeneralTab();
    void buildLocationsTab();
    void buildToolbarTab();
    void buildSoundTab();
    void buildAdvancedTab();
    void buildIntroPage();

    // Each concern connects its controls' events to the reactions below,
    // one line a connection.
    void wireConfirmation();
    void wireDefaults();
    void wireToolbarEditor();
    void wireLaunchOptions();
    void wireSoundOptions();
    void wireGameDetection();
    void wireFileLocations();
    void wireWizard();
    // A reaction that runs its work through runReaction.
    std::function<void()> guarded(void (FrmOptions::*reaction)());

    // --- Bottom row and the Default button's popup (FrmOptions.cpp, FrmOptionsDefaults.cpp) ---
    void Command9_Click();
    void default_Click();
    void mnudap_Click();
    void mnudtp_Click();

    // --- OK, in its numbered steps (FrmOptionsConfirm.cpp) ---
    // Steps 1 to 10: false when a check refused the options.
    bool okChecks(int &step);
    void okRefuse(const QString &text, const QString &title, int tab);
    // Steps 11 and 12.
    void okCompletePaths(int &step);
    // Steps 20 to 25.
    void okStoreOptions(int &step);
    // Steps 26 and 27: true when the program ends for a new game location.
    bool okCloseOrQuit(int &step);
    // Steps 30 to 3000.
    void okStoreToolbarOrders(int &step, bool firstRun);

    // --- The defaults, in their numbered steps (FrmOptionsDefaults.cpp) ---
    // Steps 3 to 25: true when the reset toolbar orders were stored.
    bool resetToolbarOrders(int &step, int tab);
    void resetGeneralTab(int &step);
    void resetSoundTab(int &step);
    void resetAdvancedTab(int &step);

    // --- Toolbar order tab (FrmOptionsToolbarEditor.cpp) ---
    void SSTab1_Click(int index);
    void SSTab1_MouseMove();

    // --- Launch options (FrmOptionsLaunchOptions.cpp) ---
    void ChKCheckUpdate_Click();
    void exital_Click();
    void reopenkiv_MouseUp();
    void usp_Click();
    void uspflme_Click();
    void sbos_MouseUp();
    void dskeys1_Click();
    void dskeys2_Click();
    void systemKeysBox_Click(QCheckBox *box, const QString &key);
    // Takes a mouse release over reopenkiv or sbos, whose clicked reaction
    // then knows that the mouse made the click.
    bool clickedByMouse(QObject *box, QEvent *release);

    // --- Sound and screen (FrmOptionsSoundScreen.cpp) ---
    void ChkSetBlaster_Click();
    void Label17_Click();
    void Label16_Click();
    void ChkSVGA_Click();
    void lblDNP_Click();

    // --- Game program, version and edition (FrmOptionsGameDetection.cpp) ---
    void pd_Change(const QString &text);
    void PF_Change(const QString &text);
    // The game program, map editor and text viewer boxes: while the options
    // load, the derived boxes follow them.
    void programBox_Change();
    bool pdf_KeyPress(QKeyEvent *event);
    void Command1_Click();
    void Command5_Click();
    void cvno_Click(int index);

    // --- File locations (FrmOptionsFileLocations.cpp) ---
    void md_Change();
    void md_LostFocus();
    void stripMapsSeparator();
    void folderBox_Change(QLineEdit *folder, const QString &text);
    void pvdf_Change(const QString &text);
    void locationBox_MouseMove(QLineEdit *box);
    void mapEditBox_GotFocus(QFocusEvent *event);
    // The file browse shared by five buttons: true when a path was written.
    // The caller's step moves on to the numbers it gives the two tests and
    // the storing, so that its fault message names the part that failed.
    struct BrowseSteps {
        int emptyTest, existsTest, storing;
    };
    bool browseFile(QLineEdit *box, int *step = nullptr, BrowseSteps steps = {});
    void browseFolder(QLineEdit *box, const QString &title);
    // The warning before the game's location changes; true on OK.
    bool confirmNewGameLocation(bool browseForm);
    void Command21_Click();
    void Command19_Click();
    void Command7_Click();
    void Command3_Click();
    void Command10_Click();
    void Command20_Click();
    void Command11_Click();
    void Command18_Click();
    void Command16_Click();
    void cmdgetwindir_Click();
    void command22_Click();
    void Command4_Click();
    void Command12_Click();

    ProgramContext &m_ctx;
    // The browse buttons get the style's folder icon when the page first
    // shows: loading it costs the start of every run some milliseconds.
    QList<QPushButton *> m_browseButtons;
    int m_guardDepth = 0;
    std::exception_ptr m_reactionFailure;
    // The box whose mouse release is being handled (clickedByMouse).
    QObject *m_releasedBox = nullptr;
};
