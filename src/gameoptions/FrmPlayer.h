#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The player-name dialog.
class FrmPlayer : public QDialog {
    Q_OBJECT

public:
    explicit FrmPlayer(ProgramContext &ctx);

    QLineEdit *Text1 = nullptr;     // the player name
    QCheckBox *newplayer = nullptr; // "&Enabled"

private:
    ProgramContext &m_ctx;
};
