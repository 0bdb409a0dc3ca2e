#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class FrmChooseDefault;
class FrmLoadConfig;
class LinkLabel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

// The game options page. Its controls are the current game options of the
// whole program: other areas read them directly, and the store copies them to
// and from the "Duke Options" section. It lives for the whole run; Ok and
// Cancel only hide it.
class FrmDukeOptions : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmDukeOptions(ProgramContext &ctx);
    ~FrmDukeOptions() override;

    QTabWidget *taboptions = nullptr;

    // --- Tab 0 "Duke Nukem Options" ---
    QRadioButton *mpsp = nullptr; // "&Single Player"
    QRadioButton *mpdm = nullptr; // "D&ukeMatch (Spawn)"
    QRadioButton *mpco = nullptr; // "Co-Ope&rative"
    QRadioButton *mpol = nullptr; // "Du&keMatch (No Spawn)"
    QComboBox *mprs = nullptr;    // what respawns
    QCheckBox *dse = nullptr;     // "No Sound &Effects"
    QCheckBox *dgm = nullptr;     // "No Game &Music"
    QCheckBox *enemy = nullptr;   // "Turn off Baddies"
    QComboBox *skillc = nullptr;  // the user-map skill
    QListWidget *wol = nullptr;   // the weapon order, one weapon per row
    QPushButton *Command13 = nullptr, *Command14 = nullptr, *Command8 = nullptr, *Command17 = nullptr;
    QLineEdit *ConfigFile = nullptr;                        // the game configuration file
    QLineEdit *GameCon = nullptr;                           // the game's CON file
    QPushButton *command5 = nullptr, *Command15 = nullptr;  // browse buttons
    QPushButton *Command16 = nullptr, *Command18 = nullptr; // default buttons
    QLineEdit *asww1 = nullptr;                             // additional switches; asww2 and asww3 mirror it
    QPushButton *Command4 = nullptr;

    // --- Tab 1 "Default Episodes Options" ---
    QRadioButton *Optdefault = nullptr; // "De&fault Episodes"
    QRadioButton *optepisode = nullptr; // "Episode"
    QLineEdit *leet = nullptr;          // episode number
    QLineEdit *lelt = nullptr;          // level number
    QScrollBar *lees = nullptr, *lels = nullptr;
    QListWidget *List1 = nullptr; // the episode and level list
    QLabel *sll = nullptr;        // "Skill Level"
    QComboBox *skillcde = nullptr;
    QGroupBox *Frame1 = nullptr; // the level screenshots
    QCheckBox *ssenable = nullptr;
    LinkLabel *getscreens = nullptr;
    QLabel *Image1 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLineEdit *asww2 = nullptr;
    QPushButton *Command6 = nullptr;

    // --- Tab 2 "  Advanced Switches " ---
    QCheckBox *chkfake = nullptr;
    QLineEdit *txtfake = nullptr; // the fake-player count, set by UpDown1 only
    QScrollBar *UpDown1 = nullptr;
    QLabel *Label1 = nullptr; // "Fake Players."
    QCheckBox *chkai = nullptr, *chkskipmem = nullptr;
    QCheckBox *Chknetmode = nullptr;
    QComboBox *Cmbnetmode = nullptr;
    QCheckBox *Chkpktlevel = nullptr;
    QComboBox *Cmbpktlevel = nullptr;
    QCheckBox *Chkslow = nullptr, *Chknet = nullptr;
    QLineEdit *asww3 = nullptr;
    QPushButton *Command10 = nullptr;

    // --- Buttons below the tabs ---
    QPushButton *Command1 = nullptr;  // "&Defaults"
    QPushButton *Command7 = nullptr;  // "Switches"
    QPushButton *Command9 = nullptr;  // "&Help"
    QPushButton *Command11 = nullptr; // "Save"
    QPushButton *Command12 = nullptr; // "Load"
    QPushButton *Command2 = nullptr;  // "&Ok"
    QPushButton *Command3 = nullptr;  // "Cancel"

    // --- Hidden holders ---
    QLineEdit *mpo = nullptr; // the player-type code "1" to "4"
    QLineEdit *wo = nullptr;  // the weapon order, ten digits
    QComboBox *sgc = nullptr; // "Slot 1" to "Slot 10"; stored as "Saved Game"
    // The load option: "1" for "De&fault Episodes", "2" for "Episode". Set only
    // by the store; held as the stored text.
    QString lopt = QStringLiteral("1");

    // --- Public procedures ---
    void activated() override;
    // Brings the option buttons and the enabled fields in line with the holders.
    // Throws KivError when the player-type code or the load option is no number.
    void checkboxes();
    void LoadDOFromReg();
    void SubSaveSettings();
    void defaults();
    void MakeCommandLine();
    void displaywo();
    void doorder();
    void disshot();

    // The "&Ok" and "Cancel" actions, as their buttons run them.
    void okAction();
    void cancelAction();

    // The default-configuration dialog of the "Enter Default Config File" button.
    FrmChooseDefault &frmChooseDefault();
    // The saved option sets dialog of the "Save" and "Load" buttons.
    FrmLoadConfig &frmLoadConfig();

    // The "Save" and "Load" buttons: open the saved option sets dialog.
    void saveOptionSet();
    void loadOptionSet();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildPlayerTab();
    void buildEpisodeTab();
    void buildAdvancedTab();
    void buildButtons();
    void fillLists();
    void wireReactions();

    // The enable rules of the fake-multiplayer, network-mode and packet-level boxes.
    void enableRules();
    void setEpisodeFieldsEnabled(bool enabled);
    void numberBoxChanged(QLineEdit *box, QScrollBar *spinner);
    void settleNumberBox(QLineEdit *box, QScrollBar *spinner);
    void fakeCountChanged();
    void mirrorSwitches(QLineEdit *from);
    void screenshotSwitchChanged();
    void showPlaceholder();
    void showLevelShot(int index);
    void listRowClicked(int row);

    // Configuration and CON file buttons.
    void browseConfig();
    void browseGameCon();
    void browseDataFile(QLineEdit *box, const QString &title, const QString &filter, const QString &location);
    void defaultConfig();
    void defaultGameCon();
    void showSwitches();

    // Weapon order buttons.
    void weaponUp();
    void weaponDown();
    void weaponDefault();
    void weaponInfo();
    bool refuseBeforeVersion4(const QString &text);

    void corruptReset(int code);
    // The game folder the file defaults are built from.
    QString gameFolder() const;

    ProgramContext &m_ctx;
    FrmChooseDefault *m_chooseDefault = nullptr;
    FrmLoadConfig *m_loadConfig = nullptr;
};
