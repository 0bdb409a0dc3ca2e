#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The icon-spacing dialog. Its spinners hold the program's spacing of the
// main and the small toolbar's buttons, which the toolbar layout reads at
// every pass, so the window is made on first use and only hidden afterwards.
class FrmIconSpacing : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmIconSpacing(ProgramContext &ctx);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QSpinBox *UpDown1 = nullptr; // main toolbar spacing
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    QSpinBox *UpDown2 = nullptr;     // small toolbar spacing
    QPushButton *Command1 = nullptr; // "&Ok"
    QPushButton *Command2 = nullptr; // "Cancel"
    QLineEdit *bu1 = nullptr;        // the spacings the dialog opened with, for Cancel
    QLineEdit *bu2 = nullptr;

    // The Settings menu's "&Change Icon Spacing": keeps the current values
    // for Cancel and shows the dialog.
    void openDialog();
    void activated() override;

    // The boxes' own checks, as the keyboard and focus run them.
    void Text1Enter();
    void Text2KeyPress(bool enter);
    void Text1LostFocus();
    void Text2LostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void spinnerChanged(QLineEdit *box, int value);
    void arrange();
    void refuse(const QString &text, const QString &title, QLineEdit *box, const QString &putBack);
    void leave(QLineEdit *box, QSpinBox *spinner, const QString &title, const QString &tooLarge);
    void Command1Click();
    void Command2Click();

    ProgramContext &m_ctx;
};
