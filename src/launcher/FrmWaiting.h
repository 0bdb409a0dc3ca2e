#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The wait for the game: the program does not watch the game's process, so
// the player's Ok is the one sign that the game has ended. Its Ok runs the
// after-game clean-up (FrmMain::JustRan) before the modal wait ends.
class FrmWaiting : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmWaiting(ProgramContext &ctx);

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr; // "&Ok"

    // Each return to the program: back to the folder a copied group file
    // came from.
    void activated() override;

protected:
    // There is no close box, and Esc does not leave either: Ok is the way out.
    void reject() override {}
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ok();

    ProgramContext &m_ctx;
};
