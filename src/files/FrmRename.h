#pragma once

#include "files/RenameFlags.h"
#include "frame/ProgramContext.h"

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;

// The rename dialog: one name box with Ok and Cancel. An operation fills the
// name box, shows the dialog modally and reads the flags when it hides. Made
// on first use and only hidden, so caption and name box keep their values.
class FrmRename : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmRename(ProgramContext &ctx);

    QLineEdit *Text2 = nullptr;      // the name box
    QPushButton *Command1 = nullptr; // "&Ok", the default button
    QPushButton *Command2 = nullptr; // "Cancel"

    // The message for a name Ok refuses; set at every activation.
    QString IVFN;
    // The answer of the last CheckValidName.
    bool ValidName = true;
    // RenameFail and NameNotChanged: the dialog's outcome for the operation.
    RenameFlags flags;

    // A second name test, which refuses \ / $ * < > with its own message.
    bool CheckValidName();

    void activated() override;

protected:
    // The close box and Esc are Cancel.
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Text2_Change();
    void Command1_Click();
    void Command2_Click();
    void leave();

    ProgramContext &m_ctx;
    // The search results this dialog disabled while it is up.
    QPointer<QListWidget> m_resultsDisabled;
};
