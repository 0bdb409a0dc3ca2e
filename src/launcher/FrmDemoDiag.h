#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The notice shown before a demo plays: how to reach the demo, and that a
// demo plays only on the game version it was recorded with.
class FrmDemoDiag : public QDialog {
    Q_OBJECT

public:
    explicit FrmDemoDiag(ProgramContext &ctx);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QCheckBox *dsa = nullptr; // "Don`t &Show This Again"
    QPushButton *Command1 = nullptr;

    // Shows the notice while the options page's sld is ticked. A ticked
    // "Don't Show This Again" unticks sld; sld is then stored under
    // "Load Demo Dialog" either way.
    static void offer(ProgramContext &ctx);

protected:
    // The close box discards the notice, which counts as an unticked box.
    void closeEvent(QCloseEvent *event) override;

private:
    ProgramContext &m_ctx;
    bool m_discarded = false;
};
