#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A small notice: a caller fills in the message, shows it modally and then
// reads which button closed it and whether "Don`t show this again" is ticked.
// It stores nothing itself and is only hidden, never unloaded.
class FrmDiag : public QDialog {
    Q_OBJECT

public:
    explicit FrmDiag(ProgramContext &ctx);

    QLabel *Label1 = nullptr;        // the message
    QCheckBox *dsa = nullptr;        // "Don`t show this again"
    QPushButton *command1 = nullptr; // "&Ok": result "1"
    QPushButton *cancel = nullptr;   // "Cancel": result "cancel" (hidden unless a caller shows it)
    QPushButton *Command2 = nullptr; // result "2" (hidden unless a caller shows it)
    QLineEdit *result = nullptr;     // the result word of the last closing

    // The message, with the program's CR LF line breaks.
    void setMessage(const QString &text);
    // Puts the check box and the Ok button below a message of several lines.
    void placeBelowMessage();

protected:
    void reject() override;

private:
    void closeWith(const QString &word);
};
