#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class FolderView;
class QLabel;
class QLineEdit;
class QPushButton;

// "Browse for Folder": a folder tree with Ok and Cancel in which the copies
// and moves of favorites pick their destination inside the favorites folder.
// It writes its outcome into the main window's destination box. Made on
// first use; Ok and Cancel only hide it, so its label, root and selection
// carry over. Closed through its title bar it is unloaded, and the next use
// makes it afresh.
class FrmTreeDialog : public QDialog {
    Q_OBJECT

public:
    explicit FrmTreeDialog(ProgramContext &ctx);

    QLabel *Label1 = nullptr; // "Copy/Move File(s) to:"
    FolderView *FolderView1 = nullptr;
    QPushButton *CmdOk = nullptr;     // "&Ok"
    QPushButton *CmdCancel = nullptr; // "Cancel", also Esc
    // Nothing assigns it; the favorite entries' copy puts it into the box.
    QString DestFolder;
    // Where Ok and Cancel write: the main window's TxtDestDir.
    QLineEdit *destinationBox = nullptr;

    // Closed through its title bar since it was last shown.
    bool closedThroughTitleBar() const { return m_closed; }

    // Shows the dialog modally, unloading it afterwards when it was closed
    // through its title bar.
    static void runModal(ProgramContext &ctx, QLineEdit *destinationBox);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Esc is Cancel.
    void reject() override;

private:
    void CmdOk_Click();
    void CmdCancel_Click();

    ProgramContext &m_ctx;
    bool m_closed = false;
};

// Shows the tree dialog with a label and a root and returns what it left in
// the destination box: a folder's path, "Cancel", or empty when it was closed
// through its title bar.
QString PickTreeFolder(ProgramContext &ctx, QLineEdit *destinationBox, const QString &title, const QString &root);
