#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The data-file backup window: explains the backup of the game's data files,
// names the game version it is for and asks whether to make it. `ok` makes
// the backup set; the options page calls it without showing the window.
class FrmBackup : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmBackup(ProgramContext &ctx);

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QListWidget *List1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton *Command1 = nullptr; // "&Yes"
    QPushButton *Command2 = nullptr; // "&No"

    // The set name from the last getname: version code and edition.
    QString buname2;

    void activated() override;
    // Names the backup set after the version and edition on the options page.
    void getname();
    // Copies the game's data files into the backup set, asking before it
    // replaces a copy that is there.
    void ok();

private:
    ProgramContext &m_ctx;
};
