#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class FolderView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

// The add-to-favorites dialog of the explorer view: names a favorite entry
// for the selected file and picks the folder of favorites to create it in.
// Made anew for each showing: Cancel discards it.
class FrmAddFav : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmAddFav(ProgramContext &ctx);

    QLabel *Label1 = nullptr;          // "&Entry Name"
    QLineEdit *TxtEntryname = nullptr; // the entry's name
    QLabel *Label2 = nullptr;          // "Create in:"
    FolderView *FolderView1 = nullptr; // the folders of favorites
    QPushButton *Command1 = nullptr;   // "&Ok"
    QPushButton *Command2 = nullptr;   // "Cancel"
    QStatusBar *StatusBar1 = nullptr;

    void activated() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Command1_Click();

    ProgramContext &m_ctx;
};
