#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

// The icon-spacing dialog: the spacing of the main and the small toolbar's
// buttons. Made on first use and only hidden afterwards.
class FrmIconSpacing : public QDialog {
    Q_OBJECT

public:
    explicit FrmIconSpacing(ProgramContext &ctx);

    QSpinBox *UpDown1 = nullptr; // main toolbar
    QSpinBox *UpDown2 = nullptr; // small toolbar
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;

private:
    ProgramContext &m_ctx;
};
