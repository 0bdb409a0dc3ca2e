#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// Asks whether the game is to use DUKE3D.CFG or to ask for its configuration
// file at start. The caller reads the chosen option after the dialog closes.
class FrmChooseDefault : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmChooseDefault(QWidget *owner);

    QRadioButton *Option1 = nullptr; // "Use DUKE3D.CFG File."
    QRadioButton *Option2 = nullptr; // "Choose During Loading."
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr; // "&Ok"

    void activated() override;
    // The dialog was left through "&Ok", not through its window frame.
    bool confirmed() const { return m_confirmed; }

private:
    void Command1_Click();

    bool m_confirmed = false;
};
