#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The About box.
class FrmAbout : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmAbout(ProgramContext &ctx);

    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label9 = nullptr;
    QPushButton *Command1 = nullptr;

    void activated() override;

private:
    ProgramContext &m_ctx;
};
