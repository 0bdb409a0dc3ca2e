#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The fault dialog: shows the fault code, logs it, and ends the program.
// Every way out of it ends the run; the report preview comes back to it.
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
    // Asks, then deletes the stored settings and ends the program.
    void subreset();
    // Rebuilds the text of the report preview.
    void genreport();

    // The start-up failure message that Ok shows while the program loads.
    static QString startupFailureText();

public slots:
    // The dialog has no close box and no Cancel button: Esc does nothing.
    void reject() override {}

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void okClicked();
    void exitClicked();
    void reportClicked();
    void logFault();

    ProgramContext &m_ctx;
};
