#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class LinkLabel;
class QLabel;
class QListWidget;
class QPushButton;

// The backup files dialog: the game files that dependant copies backed up
// into the program folder's "Depends", to move back into the game folder,
// look at or delete by hand. Offered when a dependant log cannot be read,
// so that nothing it kept is out of the player's reach.
class FrmDependExists : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmDependExists(ProgramContext &ctx);

    QLabel *Label1 = nullptr; // what the files are
    QLabel *Label8 = nullptr; // where they are
    QListWidget *File1 = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *Label2 = nullptr;     // restore
    LinkLabel *Label5 = nullptr;     // remove
    LinkLabel *Label4 = nullptr;     // properties
    LinkLabel *Label6 = nullptr;     // view
    QPushButton *Command2 = nullptr; // "&Browse"
    QPushButton *Command1 = nullptr; // "&Close"

    // Reads the backup folder into the list.
    void SubCheck();
    void activated() override;

    // Shows the dialog when the backup folder holds files.
    static void offer(ProgramContext &ctx);

private:
    void Label2_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Command2_Click();

    QString folder() const;
    QString pathOf(const QString &name) const;
    QStringList selectedNames() const;
    // The no-files message when nothing is selected; true then.
    bool noneSelected(const QStringList &names);

    ProgramContext &m_ctx;
};
