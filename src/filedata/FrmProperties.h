#pragma once

#include "filedata/PropertyFile.h"
#include "frame/ProgramContext.h"

#include <QDialog>
#include <memory>

class DescriptionBox;
class FrmBrowse1;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// The properties of the map or group file last read ("Map/Group
// Properties"): the program's record of them as well as a dialog. The loader
// fills it on every selection of such a file and before every launch; the
// launcher reads the dependants switch and list, the target and the option
// set from it; PropsOK writes it to the property file. It lives for the run
// and is only hidden. Its parts: construction and the values
// (FrmProperties.cpp), the dependant list (FrmPropertiesDependants.cpp), and
// the buttons that save, leave, help and detect (FrmPropertiesButtons.cpp).
class FrmProperties : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmProperties(ProgramContext &ctx);
    ~FrmProperties() override;

    QLabel *Image1 = nullptr;
    QLabel *times = nullptr;          // the load count as text (" 3", or "4" after a launch)
    QLabel *last = nullptr;           // the last-loaded text shown
    QLabel *lastloaded = nullptr;     // hidden: the last-loaded text PropsOK saves
    QLineEdit *tar = nullptr;         // locked: the map or group file whose properties these are
    QComboBox *cmbdoptions = nullptr; // 0 "Use Current Settings", 1 to 18 the saved option sets
    QLineEdit *ra = nullptr;          // the rating as text
    QSpinBox *vscroll1 = nullptr;     // the rating, 1 to 10
    QComboBox *size = nullptr, *difficult = nullptr, *design = nullptr;
    DescriptionBox *Text1 = nullptr; // the description
    QGroupBox *Frame1 = nullptr;     // "Player Support:"
    QCheckBox *Check3 = nullptr;     // "&Single Player:"
    QCheckBox *Check2 = nullptr;     // "Duke &Match:"
    QCheckBox *Check1 = nullptr;     // "&Cooperative:"
    QPushButton *Command1 = nullptr; // "Auto &Detect"
    QGroupBox *Frame2 = nullptr;     // "Dependant Files"
    QListWidget *List1 = nullptr;    // the dependant entries in the stored order (PropertyFile::sortedEntries)
    QCheckBox *chkdfe = nullptr;     // "&Enabled": copy the dependant files before a launch
    QPushButton *add = nullptr, *remove = nullptr;
    QPushButton *Command2 = nullptr; // "&Properties"
    QPushButton *Command3 = nullptr; // "&Help"
    QPushButton *ok = nullptr;       // "&Ok"
    QPushButton *cancel = nullptr;   // "Cancel"

    // The option-set rows: "Use Current Settings" and the eighteen saved sets.
    void fillOptionSets();

    // The values the controls hold, and the controls set from values.
    PropertyRecord record() const;
    void fill(const PropertyRecord &record);
    // The dependant entries in the list's order.
    QStringList dependantEntries() const;

    // Whether the last reading of a property file failed: the controls then
    // hold defaults, not what the file holds, and the load count before a
    // launch must not write them over it.
    bool readFailed = false;

    // Writes every value to FrmMain's PropertyFileName and hides the dialog.
    // False when nothing was written (map properties off, a refused rating, a
    // failed write).
    bool PropsOK();

    // Shows the dialog for the file the loader filled it with. The work
    // lists of the dependant copy are emptied here, when the dialog is really
    // opened for a map, not at every return to it.
    void showForFile();

    void activated() override;

    // The dependant file picker, made on first use and kept.
    FrmBrowse1 &picker();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void build();
    void buildDependants();
    void buildLayout();
    void wire();

    // The controls' reactions.
    void cmbdoptions_Click(int index);
    void vscroll1_Change(int value);
    void ra_Change(const QString &text);
    void Text1_Enter();
    void Text1_Leave();
    void Text1_Refused(const QString &named);
    void chkdfe_Click();
    void List1_Click();
    void add_Click();
    void remove_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void ok_Click();
    void cancel_Click();

    // Add, for one picked file; false stops the Add.
    bool addPicked(const QString &path);
    void addEntry(const QString &entry);
    // The leaving of the dialog that OK and Cancel share.
    void leave();

    ProgramContext &m_ctx;
    std::unique_ptr<FrmBrowse1> m_picker;
};
