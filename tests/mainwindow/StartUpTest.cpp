#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class StartUp : public ::testing::Test {
protected:
    StartUp() : game(p.scratch("Duke3D"))
    {
        // What the installation brings into the program folder.
        QDir().mkpath(p.programPath("Favorites"));
        game.withProgram("DUKE3D.EXE")
            .withConfig({"[Setup]", "SetupVersion = \"1.5\""}, "duke3d.cfg")
            .withFile("GAME.CON")
            .withGroupFile(26000000);
    }

    FrmMain &main() { return p.ctx().frmMain(); }
    FrmOptions &options() { return p.ctx().frmOptions(); }

    TestProgram p;
    FakeGameFolder game;
};

// The first run shows the options page before anything else; once it is
// confirmed the run is no longer a first run and the game options point at
// the game just named.
TEST_F(StartUp, TheFirstRunAsksForTheOptionsAndStartsTheGameOptionsFromTheGameNamed)
{
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        EXPECT_TRUE(main().firsttimeload);
        EXPECT_TRUE(main().Loading);
        EXPECT_EQ(options().windowTitle(), "Running KIV for the First Time");
        EXPECT_EQ(options().Command2->text(), "Exit");
        EXPECT_EQ(options().TxtFavFileToUse->text(), p.programPath("Favorites"));
        options().pdf->setText(game.file("DUKE3D.EXE"));
        options().enteredduke(); // Enter in the box: quiet during the first run
        options().ok->click();
    });
    main().load();

    EXPECT_FALSE(main().firsttimeload);
    EXPECT_EQ(p.stored("Settings", "First Run"), "1");
    EXPECT_EQ(p.stored("Program Options", "Duke3D Full"), game.file("DUKE3D.EXE"));
    EXPECT_EQ(p.stored("Program Options", "Version"), "4");
    EXPECT_EQ(p.stored("Program Options", "Registration"), "1");
    EXPECT_EQ(p.stored("Duke Options", "Config"), game.file("duke3d.cfg"));
    EXPECT_EQ(p.stored("Duke Options", "GameCon File"), game.file("GAME.CON"));
    EXPECT_EQ(options().Command2->text(), "Cancel");
    EXPECT_EQ(p.exit().ends, 0);
}

TEST_F(StartUp, LeavingTheFirstRunWithExitEndsTheProgramAndTheNextStartAsksAgain)
{
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        p.dialogs().expectMessage("Setup is not Completed... KIV cannot continue until\r\n"
                                  "the Options are saved by Clicking the OK Button.\r\n\r\n"
                                  "              Do you still want to Exit?",
                                  "Exiting KIV", Msg::Yes);
        options().Command2->click();
    });
    main().load();
    EXPECT_GE(p.exit().ends, 1);
    EXPECT_EQ(p.stored("Settings", "First Run", "<missing>"), "<missing>");
}

TEST_F(StartUp, ALaterRunLoadsTheStoredOptionsWithoutAsking)
{
    p.store("Settings", "First Run", "1");
    p.store("Program Options", "Duke3D Full", game.file("DUKE3D.EXE"));
    p.store("Program Options", "Version", "3");
    p.store("Program Options", "KIV Fav File", p.programPath("Favorites"));
    p.store("Duke Options", "Config", game.file("duke3d.cfg"));
    p.store("Duke Options", "GameCon File", game.file("GAME.CON"));
    p.store("Program Options", "Maps Dir", game.path());
    main().load();
    EXPECT_TRUE(main().Loading);
    EXPECT_EQ(options().pdf->text(), game.file("DUKE3D.EXE"));
    EXPECT_EQ(options().pd->text(), game.path());
    EXPECT_EQ(options().cvno->currentIndex(), 3);
    main().activated();
    EXPECT_FALSE(main().Loading);
    // The explorer opens on the maps folder.
    EXPECT_EQ(main().umdi->text(), game.path());
}

// A maps folder that is gone is reported when the window first shows, and the
// panes stay usable.
TEST_F(StartUp, AMissingMapsFolderIsReportedAtTheFirstActivation)
{
    p.store("Settings", "First Run", "1");
    p.store("Program Options", "Duke3D Full", game.file("DUKE3D.EXE"));
    p.store("Duke Options", "Config", game.file("duke3d.cfg"));
    p.store("Duke Options", "GameCon File", game.file("GAME.CON"));
    p.store("Program Options", "Maps Dir", p.scratch("gone"));
    main().load();
    p.dialogs().expectBox(
        "The Maps Folder or Duke Nukem Path Specified  \r\nin the Program Options Page does not Exist...",
        "Cannot Move to Maps Folder", Msg::OkOnly, Msg::Exclamation);
    main().activated();
    EXPECT_FALSE(main().Loading);
    EXPECT_FALSE(main().FolderTree1->isHidden());
    EXPECT_FALSE(main().ListView1->isHidden());
}

} // namespace
