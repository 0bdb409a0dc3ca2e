#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;

// The custom file-type dialog of the explorer's filter. It keeps its ticks
// for the whole run: made on first use and only hidden.
class FrmPPattern : public QDialog {
    Q_OBJECT

public:
    explicit FrmPPattern(ProgramContext &ctx);

    QCheckBox *smap = nullptr, *stxt = nullptr, *spro = nullptr, *sdmo = nullptr;
    QCheckBox *spcx = nullptr, *sexe = nullptr, *sgrp = nullptr, *ssav = nullptr;
    QPushButton *Command1 = nullptr; // "&Ok"

    // The boxes in digit order, 1 to 8.
    QList<QCheckBox *> boxes() const;
    // Ticks the boxes the stored custom value names; never clears one.
    void TickCheckBoxes();
    // Stores the ticked kinds, selects the custom entry of the filter box and
    // applies the filter.
    void updatepattern();

signals:
    // The filter is to be applied to the explorer list (the main window's DoPattern).
    void DoPattern();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void ok();

    ProgramContext &m_ctx;
};
