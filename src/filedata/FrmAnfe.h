#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class FolderView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

// The new favorite entry dialog of the favorites view: a favorite entry for
// any file the player picks, in a folder of favorites. Every activation
// starts it empty.
class FrmAnfe : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmAnfe(ProgramContext &ctx);

    QLineEdit *EName = nullptr;        // the entry's name
    QPushButton *Command4 = nullptr;   // "<-": the source file's name as the entry's
    QLineEdit *Target = nullptr;       // locked: the source file, the entry's target
    QPushButton *Command3 = nullptr;   // browse for the source file
    FolderView *FolderView1 = nullptr; // the folders of favorites
    QPushButton *Command1 = nullptr;   // "&Ok"
    QPushButton *Command2 = nullptr;   // "Cancel"
    QLineEdit *title = nullptr;        // hidden: the source file's name
    QStatusBar *StatusBar1 = nullptr;

    void activated() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void EName_Change();
    // The folder to create the entry in: the one chosen in the tree, else
    // the favorites folder itself.
    QString chosenFolder() const;

    ProgramContext &m_ctx;
};
