#pragma once

#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

// Points the program options of a run at a game folder: full edition,
// version index 4.
inline void useGameFolder(ProgramContext &ctx, const FakeGameFolder &game)
{
    FrmOptions &o = ctx.frmOptions();
    o.pd->setText(game.path());
    o.pdf->setText(game.file(QStringLiteral("Duke3D.exe")));
    o.PF->setText(QStringLiteral("Duke3D.exe"));
    o.shortpdf->setText(QStringLiteral("Duke3D.exe"));
    o.regfull->setChecked(true);
    o.cvno->setCurrentIndex(4);
}

// A program run with a game folder (game program, DUKE3D.CFG, GAME.CON) set
// in the program options.
class GameRun {
public:
    GameRun()
    {
        p.startFolders();
        game = std::make_unique<FakeGameFolder>(p.scratch(QStringLiteral("Duke3D")));
        game->withProgram().withConfig({}).withFile(QStringLiteral("GAME.CON"));
        useGameFolder(p.ctx(), *game);
    }

    FrmOptions &options() { return p.ctx().frmOptions(); }
    FrmDukeOptions &page() { return p.ctx().frmDukeOptions(); }
    FrmMain &main() { return p.ctx().frmMain(); }
    Buffer &buffer() { return p.ctx().buffer(); }
    QString inGame(const QString &name) const { return game->file(name); }

    TestProgram p;
    std::unique_ptr<FakeGameFolder> game;
};

class GameOptionsTest : public ::testing::Test, public GameRun {};
