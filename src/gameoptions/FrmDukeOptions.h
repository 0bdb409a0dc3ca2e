#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

// The game options page. Its controls are the current game options; it lives
// for the whole run.
class FrmDukeOptions : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmDukeOptions(ProgramContext &ctx);
    ~FrmDukeOptions() override;

    QLineEdit *ConfigFile = nullptr; // the game configuration file
    QLineEdit *GameCon = nullptr;    // the game's CON file
    QListWidget *List1 = nullptr;    // the episode and level list

    void activated() override;
    void LoadDOFromReg();
    void defaults();
    void SubSaveSettings();
    void MakeCommandLine();

private:
    ProgramContext &m_ctx;
};
