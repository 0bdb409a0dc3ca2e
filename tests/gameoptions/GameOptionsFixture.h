#pragma once

#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

// A program run with a game folder (game program, DUKE3D.CFG, GAME.CON) set
// in the program options, the full edition and version index 4.
class GameOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.startFolders();
        game = std::make_unique<FakeGameFolder>(p.scratch(QStringLiteral("Duke3D")));
        game->withProgram().withConfig({}).withFile(QStringLiteral("GAME.CON"));
        FrmOptions &o = options();
        o.pd->setText(game->path());
        o.pdf->setText(game->file(QStringLiteral("Duke3D.exe")));
        o.PF->setText(QStringLiteral("Duke3D.exe"));
        o.shortpdf->setText(QStringLiteral("Duke3D.exe"));
        o.regfull->setChecked(true);
        o.cvno->setCurrentIndex(4);
    }

    FrmOptions &options() { return p.ctx().frmOptions(); }
    FrmDukeOptions &page() { return p.ctx().frmDukeOptions(); }
    FrmMain &main() { return p.ctx().frmMain(); }
    Buffer &buffer() { return p.ctx().buffer(); }
    QString inGame(const QString &name) const { return game->file(name); }

    TestProgram p;
    std::unique_ptr<FakeGameFolder> game;
};
