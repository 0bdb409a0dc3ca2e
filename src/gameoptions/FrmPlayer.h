#pragma once

#include "frame/NameKeys.h"
#include "frame/ProgramContext.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The player-name dialog: the name passed to the game for multiplayer games
// and a list of preset names kept in the settings section "Names". Made on
// first use and only hidden afterwards, so its fields keep their values; the
// switch-string build reads Text1 and newplayer directly.
class FrmPlayer : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmPlayer(ProgramContext &ctx);

    // The store keeps the presets under the keys "10" to "99".
    static constexpr int maxNames = NameKeys::count;

    QLineEdit *Text1 = nullptr;      // the player name
    QCheckBox *newplayer = nullptr;  // "&Enabled": pass the name to the game
    QListWidget *List1 = nullptr;    // the presets, in alphabetical order
    QPushButton *oadd = nullptr;     // "&Add"
    QPushButton *oremove = nullptr;  // "&Remove"
    QPushButton *Command1 = nullptr; // "&Ok"
    QPushButton *Command2 = nullptr; // "Cancel"

    // The player-name command of the main window's menu and small toolbar:
    // selects the whole name, reads the presets and shows the dialog modally.
    void ChangePlayerName();

    // Fills the presets from the section "Names".
    void loadnames();
    // Writes the presets to the section "Names", in their list order.
    void savenames();

    void activated() override;
    int exec() override;

    // Whether a name can go into the game's command line as it is.
    static bool passableName(const QString &name);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Text1_Change(const QString &text);
    void newplayer_Click();
    void List1_SelectionChange();
    void List1_DblClick();
    void addName();
    void removeName();
    void presetChosen();
    void okAction();
    void cancelAction();
    bool refuseUnpassable(const QString &name);
    // The preset row that is selected, -1 for none.
    int selectedRow() const;
    void insertSorted(const QString &name);

    ProgramContext &m_ctx;
    bool m_refused = false; // the activation turned the dialog away
};
