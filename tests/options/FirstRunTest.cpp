#include "options/FirstRun.h"
#include "filedata/FrmBackup.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"
#include "support/UnreadableStoreProgram.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

const char *const WelcomeText = "Please take the time to set up the Program Options .";

class FirstRunTest : public ::testing::Test {
protected:
    FirstRunTest() : game(p.scratch("Duke3D"))
    {
        QDir().mkpath(p.programPath("Favorites"));
        QDir().mkpath(p.programPath("Data"));
        QFile::copy(QStringLiteral(KIV_SOURCE_DATA "/Data/Splash.dat"), p.programPath("Data/Splash.dat"));
        game.withProgram("DUKE3D.EXE")
            .withConfig({"[Setup]", "SetupVersion = \"1.5\""}, "duke3d.cfg")
            .withFile("GAME.CON", "game con")
            .withGroupFile(26000000);
        // A default browser the page can look up.
        QFile browser(p.scratch("browser"));
        browser.open(QIODevice::WriteOnly);
        p.associations().classes[".htm"] = "htmlfile";
        p.associations().commands["htmlfile"] = "\"" + p.scratch("browser") + "\" \"%1\"";
    }

    FrmMain &main() { return p.ctx().frmMain(); }
    FrmOptions &options() { return p.ctx().frmOptions(); }

    // The options page as the player fills it in and confirms it.
    void confirmOptions()
    {
        options().pdf->setText(game.file("DUKE3D.EXE"));
        options().enteredduke();
        options().ok->click();
    }

    TestProgram p;
    FakeGameFolder game;
};

TEST(SplashPicture, TheProgramFoldersPictureIsOneQtReads)
{
    QImageReader reader(QStringLiteral(KIV_SOURCE_DATA "/Data/Splash.dat"));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    EXPECT_GE(picture.width(), 400);
}

// A new player's first run: picture page, options page, backup offer; the
// store and the windows are seen at each step.
TEST_F(FirstRunTest, PicturePageThenOptionsThenTheBackupOffer)
{
    const auto expectBackupOffer = [&] {
        p.dialogs().expectModal("FrmBackup", [&](QWidget &) {
            // By now the run counts as done and the game options are stored.
            EXPECT_EQ(p.stored("Settings", "First Run"), "1");
            EXPECT_EQ(p.stored("Duke Options", "GameCon File"), game.file("GAME.CON"));
            EXPECT_TRUE(p.ctx().buffer().tmp2.isEmpty());
            EXPECT_EQ(options().Command2->text(), "Cancel");
            EXPECT_EQ(p.ctx().frmBackup().Label4->text(), "V1.4/1.5 (Atomic)");
            p.dialogs().expectMessage("Backups Stored at " + p.programPath("Data/V14Full"), "Finished");
            p.ctx().frmBackup().Command1->click();
        });
    };
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        // The picture page covers the page; nothing else can be used.
        EXPECT_TRUE(p.ctx().state().firsttimeload);
        EXPECT_TRUE(p.ctx().state().Loading);
        EXPECT_EQ(options().windowTitle(), "Running KIV for the First Time");
        EXPECT_FALSE(options().IntroFrame->isHidden());
        EXPECT_EQ(options().IntroFrame->geometry(), options().rect());
        EXPECT_TRUE(options().SSTab1->isHidden());
        for (QPushButton *b : {options().Command9, options().Command2, options().default_, options().ok})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_TRUE(options().CmdNext->isEnabled());
        ASSERT_NE(options().Image1->pixmap().isNull(), true);
        EXPECT_EQ(options().TxtBrowser->text(), p.scratch("browser")); // looked up as the page became active
        EXPECT_EQ(p.stored("Settings", "Version 120", "<missing>"), "<missing>");

        options().TxtBrowser->clear();
        p.dialogs().expectBox(WelcomeText, "Welcome to KIV", Msg::OkOnly, Msg::Information);
        options().CmdNext->click();

        EXPECT_TRUE(p.ctx().state().FirstTimeConstant);
        EXPECT_TRUE(p.ctx().state().FirstTimeCheckUD);
        EXPECT_TRUE(p.ctx().state().dlite);
        EXPECT_EQ(p.stored("Settings", "Version 120"), "1");
        EXPECT_FALSE(options().SSTab1->isHidden());
        EXPECT_FALSE(options().ok->isHidden());
        EXPECT_TRUE(options().IntroFrame->isHidden());
        EXPECT_EQ(options().Command2->text(), "Exit");
        EXPECT_FALSE(options().CmdNext->isEnabled());
        EXPECT_EQ(options().TxtBrowser->text(), p.scratch("browser")); // looked up once more
        EXPECT_EQ(p.stored("Settings", "First Run", "<missing>"), "<missing>");
        confirmOptions();
        expectBackupOffer();
    });
    FirstRun::SubGetSystemFolders(p.ctx());

    EXPECT_FALSE(p.ctx().state().firsttimeload);
    EXPECT_EQ(p.stored("Program Options", "Duke3D Full"), game.file("DUKE3D.EXE"));
    QFile copy(p.programPath("Data/V14Full/GAME.CON"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "game con");
    EXPECT_EQ(p.exit().ends, 0);

    // A later opening of the page: no picture page, no browser lookup.
    options().TxtBrowser->clear();
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        EXPECT_TRUE(options().IntroFrame->isHidden());
        EXPECT_FALSE(options().CmdNext->isEnabled());
        EXPECT_EQ(options().TxtBrowser->text(), "");
        options().hide();
    });
    p.ctx().showModal(options());
}

TEST_F(FirstRunTest, NoToTheBackupCopiesNothingAndStartUpGoesOn)
{
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        p.dialogs().expectMessage(WelcomeText, "Welcome to KIV");
        options().CmdNext->click();
        confirmOptions();
        p.dialogs().expectModal("FrmBackup", [&](QWidget &) { p.ctx().frmBackup().Command2->click(); });
    });
    FirstRun::SubGetSystemFolders(p.ctx());
    EXPECT_FALSE(QDir(p.programPath("Data/V14Full")).exists());
    EXPECT_TRUE(p.ctx().buffer().tmp6.isEmpty());
    EXPECT_EQ(p.stored("Settings", "First Run"), "1");
    EXPECT_EQ(p.exit().ends, 0);
}

TEST_F(FirstRunTest, ExitInTheWizardEndsTheProgramAndTheNextStartAsksAgain)
{
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        p.dialogs().expectMessage(WelcomeText, "Welcome to KIV");
        options().CmdNext->click();
        p.dialogs().expectMessage("Setup is not Completed... KIV cannot continue until\r\n"
                                  "the Options are saved by Clicking the OK Button.\r\n\r\n"
                                  "              Do you still want to Exit?",
                                  "Exiting KIV", Msg::Yes);
        options().Command2->click();
    });
    FirstRun::SubGetSystemFolders(p.ctx());
    EXPECT_GE(p.exit().ends, 1);
    EXPECT_EQ(p.stored("Settings", "First Run", "<missing>"), "<missing>");
    EXPECT_TRUE(FirstRun::isFirstRun(p.ctx()));
}

TEST_F(FirstRunTest, AMissingPictureLeavesThePageEmptyAndTheWizardGoesOn)
{
    QFile::remove(p.programPath("Data/Splash.dat"));
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        EXPECT_TRUE(options().Image1->pixmap().isNull());
        p.dialogs().expectMessage(WelcomeText, "Welcome to KIV");
        options().CmdNext->click();
        confirmOptions();
        p.dialogs().expectModal("FrmBackup", [&](QWidget &) { p.ctx().frmBackup().Command2->click(); });
    });
    FirstRun::SubGetSystemFolders(p.ctx());
    EXPECT_EQ(p.stored("Settings", "First Run"), "1");
}

TEST_F(FirstRunTest, AMarkedRunSkipsTheSetUp)
{
    p.store("Settings", "First Run", "1");
    FirstRun::SubGetSystemFolders(p.ctx()); // no window expected
    EXPECT_FALSE(p.ctx().state().firsttimeload);
    for (const char *mark : {"0", "yes", " 1", ""}) {
        p.store("Settings", "First Run", mark);
        EXPECT_TRUE(FirstRun::isFirstRun(p.ctx())) << mark;
    }
}

TEST(FirstRunFault, AStoreThatCannotBeReadGoesToTheFaultDialog)
{
    UnreadableStoreProgram program;
    ProgramContext &ctx = program.ctx;
    program.dialogs.expectModal("FrmCrashed");
    FirstRun::SubGetSystemFolders(ctx);
    EXPECT_EQ(ctx.buffer().errform, "SAN14511");
    EXPECT_EQ(ctx.buffer().errsection, "6");
    EXPECT_EQ(ctx.buffer().errno_, "75");
    EXPECT_EQ(ctx.buffer().errcontinue, "1");
}

// --- The page's activation outside the first run ---

TEST_F(FirstRunTest, OpeningThePageFillsAMissingVersionAndFavoritesFolder)
{
    p.startFolders();
    p.ctx().state().Loading = true; // the version list keeps its tips to itself
    options().cvno->setCurrentIndex(-1);
    options().TxtFavFileToUse->setText("   ");
    p.ctx().activate(options());
    EXPECT_EQ(options().cvno->currentIndex(), 0);
    EXPECT_EQ(options().TxtFavFileToUse->text(), p.programPath("Favorites"));
    EXPECT_FALSE(options().CmdNext->isEnabled());
    EXPECT_TRUE(options().IntroFrame->isHidden());
    EXPECT_EQ(options().SSTab1->currentIndex(), 0);
    EXPECT_EQ(p.stored("Program Options", "KIV Fav File", "<missing>"), "<missing>"); // not saved yet
}

// --- The old favorites setting ---

class OldFavorites : public FirstRunTest {
protected:
    OldFavorites()
    {
        p.startFolders();
        QDir().mkpath(p.programPath("Help"));
        QFile page(p.programPath("Help/updatedfav.htm"));
        page.open(QIODevice::WriteOnly);
        // Options the page's OK accepts.
        options().pdf->setText(game.file("DUKE3D.EXE"));
        options().SubUpdatePaths();
        p.ctx().frmDukeOptions().ConfigFile->setText(game.file("duke3d.cfg"));
        p.ctx().frmDukeOptions().GameCon->setText(game.file("GAME.CON"));
        options().TxtFavFileToUse->setText("/home/player/Kiv/MyFavs.kfl");
    }
    void expectQuestion(Msg::Answer answer)
    {
        p.dialogs().expectBox("An Old Favorites Path is Listed in the Options Page will\r\n"
                              "Changed to a New Format Implemented in KIV V1.3 and Higher.\r\n"
                              "\r\n"
                              "Old Location:   /home/player/Kiv/MyFavs.kfl\r\n"
                              "New Location:   " +
                                  p.programPath("Favorites") +
                                  "\r\n"
                                  "\r\n"
                                  "Do you want to View Important Information about the New Changes?",
                              "Old Favorites Format Found", Msg::YesNo, Msg::Information, answer);
    }
};

TEST_F(OldFavorites, AnsweredNoTheSettingIsReplacedAndSavedWithoutThePage)
{
    expectQuestion(Msg::No);
    options().SubOldFavFormat(false);
    EXPECT_EQ(options().TxtFavFileToUse->text(), p.programPath("Favorites"));
    EXPECT_EQ(p.stored("Program Options", "KIV Fav File"), p.programPath("Favorites"));
    EXPECT_TRUE(p.desktop().openedFiles.isEmpty());
}

TEST_F(OldFavorites, AnsweredYesThePageAboutTheChangeOpens)
{
    expectQuestion(Msg::Yes);
    options().SubOldFavFormat(false);
    EXPECT_EQ(p.desktop().openedFiles, QStringList{p.programPath("Help/updatedfav.htm")});
}

TEST_F(OldFavorites, SkippingTheMessageTouchesNothingAndOpensThePage)
{
    options().SubOldFavFormat(true);
    EXPECT_EQ(options().TxtFavFileToUse->text(), "/home/player/Kiv/MyFavs.kfl");
    EXPECT_EQ(p.stored("Program Options", "KIV Fav File", "<missing>"), "<missing>");
    EXPECT_EQ(p.desktop().openedFiles, QStringList{p.programPath("Help/updatedfav.htm")});
}

TEST_F(OldFavorites, AMissingPageIsNamedInTheTitle)
{
    QFile::remove(p.programPath("Help/updatedfav.htm"));
    expectQuestion(Msg::Yes);
    p.dialogs().expectBox("Cannot find the Help File... You may have to Reinstall KIV.",
                          p.programPath("help/updatedfav.htm").replace("/help/", "/Help/"), Msg::OkOnly,
                          Msg::Exclamation);
    options().SubOldFavFormat(false);
    EXPECT_EQ(p.stored("Program Options", "KIV Fav File"), p.programPath("Favorites"));
}

} // namespace
