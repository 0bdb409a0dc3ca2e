#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

// The data-file backup window.
class FrmBackup : public QDialog {
    Q_OBJECT

public:
    explicit FrmBackup(ProgramContext &ctx);

    // Copies the game's data files into the backup set of the version and
    // edition on the options page.
    void ok();
    // The backup set's name: the version code and the edition.
    QString getname() const;

private:
    ProgramContext &m_ctx;
};
