#pragma once

#include "filedata/PropertyFile.h"
#include "frame/ProgramContext.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The properties of the map or group file last read: the program's record of
// them as well as a dialog. The loader fills it on every selection of such a
// file and before every launch; the launcher reads the dependants switch and
// list, the target and the option set from it; PropsOK writes it to the
// property file. It lives for the run and is only hidden.
//
// This is the least dialog the launch needs: every field the property file
// holds, the Ok that saves them, and the option-set warning. Editing the
// dependant list (Add, Remove), the help button and the rest of the dialog's
// own behaviour come with the properties dialog's own work.
class FrmProperties : public QDialog {
    Q_OBJECT

public:
    explicit FrmProperties(ProgramContext &ctx);

    QLabel *times = nullptr;          // the load count as text (" 3", or "4" after a launch)
    QLabel *last = nullptr;           // the last-loaded text shown
    QLabel *lastloaded = nullptr;     // hidden: the last-loaded text PropsOK saves
    QLineEdit *tar = nullptr;         // locked: the map or group file whose properties these are
    QComboBox *cmbdoptions = nullptr; // 0 "Use Current Settings", 1 to 18 the saved option sets
    QCheckBox *Check3 = nullptr;      // "&Single Player:"
    QCheckBox *Check2 = nullptr;      // "Duke &Match:"
    QCheckBox *Check1 = nullptr;      // "&Cooperative:"
    QSpinBox *vscroll1 = nullptr;     // the rating, 1 to 10
    QLineEdit *ra = nullptr;          // the rating as text
    QComboBox *design = nullptr, *difficult = nullptr, *size = nullptr;
    QPlainTextEdit *Text1 = nullptr; // the description
    QCheckBox *chkdfe = nullptr;     // "&Enabled": copy the dependant files before a launch
    QListWidget *List1 = nullptr;    // the dependant entries, sorted
    QPushButton *Command1 = nullptr; // "&Ok"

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

private:
    ProgramContext &m_ctx;
};
