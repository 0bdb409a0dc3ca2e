#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The fault dialog: shows the fault code, logs it, and ends the program.
class FrmCrashed : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmCrashed(ProgramContext &ctx);

    // Context values of the failing procedure, ProStatus1 to ProStatus9.
    QString ProStatus[9];

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLabel *lbled = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command5 = nullptr, *Command6 = nullptr;

    void activated() override;
    void subreset();
    void genreport();

private:
    ProgramContext &m_ctx;
};
