#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class FrmChooseDefault;
struct SwitchInputs;
class FrmLoadConfig;
class LinkLabel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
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
    // --- Layout (FrmDukeOptions.cpp) ---
    void buildPlayerTab();
    QWidget *buildWeaponFrame(QWidget *page);
    QWidget *buildDataFilesFrame(QWidget *page);
    void buildEpisodeTab();
    void buildAdvancedTab();
    void buildButtons();
    void fillLists();
    // Connects the controls' events to the reactions below, one line a connection.
    void wireReactions();

    // --- Player type, switches and buttons (FrmDukeOptions.cpp) ---
    void mpsp_Click(bool on);
    void mpco_Click(bool on);
    void mpdm_Click(bool on);
    void mpol_Click(bool on);
    // The enable rules of the fake-multiplayer, network-mode and packet-level boxes.
    void enableRules();
    void UpDown1_Change(int value);
    void txtfake_Change();
    void mirrorSwitches(QLineEdit *from);
    // The "Clear" buttons of the three "Additional Switches" frames.
    void clearSwitches();
    void Command9_Click();
    void ConfigFile_ToolTip();
    void GameCon_ToolTip();
    void taboptions_MouseMove();
    // A release of another mouse button than the left over a browse button;
    // the left one comes through the button's own released signal.
    bool browseButton_MouseUp(QObject *button, QMouseEvent *release);

    // --- Episode tab (FrmDukeOptionsEpisodes.cpp) ---
    void Optdefault_Click(bool on);
    void optepisode_Click(bool on);
    void setEpisodeFieldsEnabled(bool enabled);
    // The episode and level boxes and their spinners.
    void numberBox_Change(QLineEdit *box, QScrollBar *spinner);
    void settleNumberBox(QLineEdit *box, QScrollBar *spinner);
    void lees_Change(int value);
    void lels_Change(int value);
    // A row chosen, by the player or by code; a click on the row already chosen.
    void List1_RowChange(int row);
    void List1_ItemClick(QListWidgetItem *item);
    void List1_Click(int row);

    // --- Level screenshots (FrmDukeOptionsLevelShots.cpp) ---
    void ssenable_Click();
    void HScroll1_Change(int index);
    void getscreens_Click();
    void showPlaceholder();

    // --- Configuration and CON files (FrmDukeOptionsDataFiles.cpp) ---
    void command5_Click();
    void Command15_Click();
    void browseDataFile(QLineEdit *box, const QString &title, const QString &filter, const QString &location);
    void Command16_Click();
    void Command18_Click();
    void Command7_Click();

    // --- Weapon order (FrmDukeOptionsWeaponOrder.cpp) ---
    void Command13_Click();
    void Command14_Click();
    void Command8_Click();
    void Command17_Click();
    bool refuseBeforeVersion4(const QString &text);

    // --- The store, in its numbered steps (FrmDukeOptionsStore.cpp) ---
    // Steps 12 to 17, 18 to 27 and 28 to 37 of LoadDOFromReg.
    void loadPlayerOptions(int &step);
    void loadFilesAndLists(int &step, const QString &pd);
    void loadAdvancedOptions(int &step);
    void writeSettings();
    void corruptReset(int code);
    // The game folder the file defaults are built from.
    QString gameFolder() const;

    // --- The switch strings (FrmDukeOptionsCommandLine.cpp) ---
    // Writes and starts Blaster.bat once a run.
    void setBlasterOnce(int &step);
    // The inputs of the switch strings, read from the controls.
    SwitchInputs switchInputs(const QString &pd);

    ProgramContext &m_ctx;
    FrmChooseDefault *m_chooseDefault = nullptr;
    FrmLoadConfig *m_loadConfig = nullptr;
};
