#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The saved option sets: one dialog that saves the game options page into a
// slot ("Save Configuration") or puts a slot back onto the page ("Load
// Configuration"), and in both modes changes a slot's description in place.
// The opening button sets the mode through the action button's caption. Made
// on first use and only hidden afterwards.
class FrmLoadConfig : public QDialog, public Activatable {
    Q_OBJECT

public:
    FrmLoadConfig(ProgramContext &ctx, QWidget *owner);

    QLabel *Label1 = nullptr;        // the prompt of the mode
    QListWidget *List1 = nullptr;    // one row a slot, slots 1 to 18
    QLineEdit *Text1 = nullptr;      // the description to save (save mode only)
    QPushButton *Command3 = nullptr; // "<-": the slot's description into Text1
    QPushButton *Command2 = nullptr; // "&Change", "&Ok" while a change is under way
    QLineEdit *chg = nullptr;        // the editor laid over a row during a change
    QPushButton *save = nullptr;     // "&Save" or "&Load": the mode's action
    QPushButton *Command1 = nullptr; // "E&xit"

    // The row whose description is being changed.
    int lstindex = -1;

    void activated() override;
    // Writes the page's options into the slot of the selected row.
    void SaveTheConfig();
    // The action button (and a double-click on a row, and Enter in Text1).
    void action();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool loadMode() const;
    int selectedRow() const;
    void selectRow(int row);
    void rowClicked();
    void copyDescription();
    void changeClicked();
    void startChange();
    void commitChange();
    void cancelChange();
    bool changing() const;
    void loadTheConfig(int row);

    ProgramContext &m_ctx;
};
