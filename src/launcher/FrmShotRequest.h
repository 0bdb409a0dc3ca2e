#pragma once

#include "frame/ProgramContext.h"
#include "launcher/ScreenshotScan.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;

// "ScreenShots Detected ": the screenshots the game wrote during the last
// game, offered after it. The player may view them, take them off the list
// (to the trash, on request), and leave the rest in the game folder or move
// them into a folder, under free automatic names, names of their own with a
// new name asked for each one already there, or over the files there.
class FrmShotRequest : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmShotRequest(ProgramContext &ctx);

    QListWidget *List1 = nullptr;     // one row per screenshot, in lower case
    QPushButton *cmdview = nullptr;   // "&View"
    QPushButton *cmddelete = nullptr; // "&Remove"
    QGroupBox *Frame1 = nullptr;      // "Action to Take: "
    QRadioButton *optleave = nullptr;
    QRadioButton *optmove = nullptr;
    QPushButton *Command1 = nullptr; // "&Browse"
    QLineEdit *Text1 = nullptr;      // the destination folder
    QGroupBox *Frame2 = nullptr;     // "Renaming"
    QRadioButton *optauto = nullptr;
    QRadioButton *Optmr = nullptr;
    QRadioButton *optover = nullptr;
    QPushButton *Command2 = nullptr; // "&Ok"
    QPushButton *Command3 = nullptr; // "Cancel"
    QStatusBar *StatusBar1 = nullptr;

    // The rows: each shows its name in lower case and keeps the name on disk.
    void setShots(const QList<ScreenshotScan::Shot> &shots);
    // The name on disk behind a row.
    QString fileOf(int row) const;

    // Each showing: Ok enabled, no row current, Move and Auto rename chosen.
    void activated() override;
    // Browse closed the dialog to pick a folder: it is shown again.
    bool showAgain() const { return m_showAgain; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void List1_Click();
    void Text1_Change();
    void optleave_Click(bool checked);
    void optmove_Click(bool checked);
    void cmdview_Click();
    void cmddelete_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void noRowCurrent();
    // The renaming options and the destination follow Move.
    void enableMoveOptions(bool enabled);
    void tellRemoveFailure();
    void buildControls();
    void wireControls();

    // The Ok button's move (FrmShotRequestMove.cpp).
    QString gameFolder() const;
    QString sourceOf(int row) const;
    bool isGameFolder(const QString &folder) const;
    void moveAuto(const QString &destination);
    void moveOwnNames(const QString &destination);
    // A free own name for a row, asked for where one is taken; empty when the
    // player leaves the screenshot where it is. replace tells an overwrite.
    QString ownTarget(int row, const QString &destination, bool &replace);
    QString askNewName(int row, const QString &name);
    void moveShot(int row, const QString &target, bool replace);
    // A failing step of the Ok click; false once too many have failed.
    bool countFailure();

    ProgramContext &m_ctx;
    bool m_showAgain = false;
    int m_failures = 0;
};
