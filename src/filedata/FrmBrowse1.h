#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class FolderView;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The dependant file picker "Add File to Dependants List": a drive (a mount
// point of this machine), a folder and a file of the chosen types. Its only
// user is the properties dialog's Add, which sets the drive and folder,
// shows it and then reads what was chosen. Closing only hides it, so the
// file type chosen last stays for the next showing.
class FrmBrowse1 : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmBrowse1(ProgramContext &ctx);

    QComboBox *Drive1 = nullptr;      // the mount points
    FolderView *Dir1 = nullptr;       // the folders of the drive
    QListWidget *File1 = nullptr;     // the files of the current folder of the chosen types
    QLineEdit *txtfilename = nullptr; // the chosen file's path; empty when cancelled
    QPushButton *Command1 = nullptr;  // "&Add"
    QComboBox *Combo1 = nullptr;      // the file types
    QPushButton *Command2 = nullptr;  // "Cancel"

    // The mount point that holds a path.
    static QString driveOf(const QString &path);
    // Moves the picker to the drive holding a path, and to a folder.
    void setDrive(const QString &path);
    void setFolder(const QString &folder);
    // The folder shown last.
    QString folder() const;
    // The files chosen: the path in the file-name box (a click on a file
    // puts it there); nothing after Cancel.
    QStringList chosenPaths() const;

    void activated() override;

protected:
    void reject() override;

private:
    void Drive1_Change(int index);
    void Dir1_Change(const QString &path);
    void File1_Click();
    void File1_DblClick();
    void Combo1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void readFiles();

    ProgramContext &m_ctx;
    QString m_folder;
};
