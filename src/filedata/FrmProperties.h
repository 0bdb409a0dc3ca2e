#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The least properties dialog: the caption, the target and the option-set
// choice that the main window reads. The rest of the dialog comes with the
// per-file data's own work. It lives for the run and is only hidden.
class FrmProperties : public QDialog {
    Q_OBJECT

public:
    explicit FrmProperties(ProgramContext &ctx);

    QLabel *tar = nullptr;            // the file whose properties are shown
    QComboBox *cmbdoptions = nullptr; // 0 "Use Current Settings", 1 to 18 the saved option sets
    QPushButton *Command1 = nullptr;  // "&Ok"

    // Fills the option-set list from the saved sets' descriptions.
    void fillOptionSets();

private:
    ProgramContext &m_ctx;
};
