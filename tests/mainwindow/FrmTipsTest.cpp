#include "mainwindow/FrmTips.h"
#include "frame/Conversions.h"
#include "frame/Twips.h"
#include "mainwindow/FrmMain.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class Tips : public ::testing::Test {
protected:
    Tips() { p.startFolders(); }
    FrmTips &t() { return p.ctx().frmTips(); }
    void writeTips(const QByteArray &bytes)
    {
        QDir().mkpath(p.programPath("Data"));
        QFile file(p.programPath("Data/TIPOFDAY.TXT"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TestProgram p;
};

TEST_F(Tips, AMissingFileSaysWhereItShouldBe)
{
    EXPECT_EQ(t().lblTipText->text(), "KIV Cannot Display any Tips Because The  " + p.programPath("Data/TIPOFDAY.TXT") +
                                          " File Cannot be found in the KIV Folder? \r\n\r\n"
                                          "You may Have to re-install KIV to Replace the Missing File...");
    t().cmdNextTip->click();
    EXPECT_TRUE(t().lblTipText->text().startsWith("KIV Cannot Display any Tips"));
}

TEST_F(Tips, EveryTipShownIsALineOfTheFileEmptyLinesIncluded)
{
    writeTips("First tip\r\n\r\nThird tip\r\n");
    ASSERT_EQ(t().tips(), QStringList({"First tip", "", "Third tip"}));
    const QSet<QString> lines = {"First tip", "", "Third tip"};
    QSet<QString> seen;
    for (int i = 0; i < 60; ++i) {
        EXPECT_TRUE(lines.contains(t().lblTipText->text())) << t().lblTipText->text().toStdString();
        seen << t().lblTipText->text();
        t().cmdNextTip->click();
    }
    EXPECT_EQ(seen, lines);
}

TEST_F(Tips, AnEmptyFileLeavesTheTipEmpty)
{
    writeTips("");
    EXPECT_TRUE(t().tips().isEmpty());
    EXPECT_EQ(t().lblTipText->text(), "");
}

TEST_F(Tips, TheFileIsFoundWhateverTheCaseOfItsName)
{
    QDir().mkpath(p.programPath("data"));
    Conv::writeLines8(p.programPath("data/tipofday.txt"), {"Only tip"});
    EXPECT_EQ(t().lblTipText->text(), "Only tip");
}

TEST_F(Tips, NoPathOrAHiddenFileIsNoTipsFile)
{
    EXPECT_FALSE(t().LoadTips(QString()));
    Conv::writeLines8(p.scratch(".tips"), {"hidden"});
    EXPECT_FALSE(t().LoadTips(p.scratch(".tips")));
}

TEST_F(Tips, TheBoxStoresTheStartupSwitchAndMovesTheMenuMark)
{
    // Loading the window ticks the box and leaves the store to start-up.
    p.store("Settings", "Show Startup Tips", "0");
    EXPECT_TRUE(t().chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(p.stored("Settings", "Show Startup Tips"), "0");
    t().chkLoadTipsAtStartup->setChecked(false);
    EXPECT_EQ(p.stored("Settings", "Show Startup Tips"), "0");
    EXPECT_FALSE(p.ctx().frmMain().mnutipsstartup->isChecked());
    t().chkLoadTipsAtStartup->click();
    EXPECT_EQ(p.stored("Settings", "Show Startup Tips"), "1");
    EXPECT_TRUE(p.ctx().frmMain().mnutipsstartup->isChecked());
}

TEST_F(Tips, TheFirstRunShowsHowToLaunchFilesOnce)
{
    p.ctx().state().FirstTimeConstant = true;
    t().activated();
    EXPECT_EQ(t().windowTitle(), "Using KIV to Load Duke Nukem 3D.");
    EXPECT_TRUE(t().Label1->isHidden());
    EXPECT_FALSE(p.ctx().state().FirstTimeConstant);
    EXPECT_EQ(t().lblTipText->text(), "=============================================\r\n"
                                      "           LOADING DUKE NUKEM FILES          \r\n"
                                      "=============================================\r\n"
                                      "To Load a Duke Nukem File such as a Map or   \r\n"
                                      "Saved Game Select the Desired File from the  \r\n"
                                      "KIV File Explorer and Click the Launch Icon at\r\n"
                                      "the Left Hand Side of the KIV Window.     \r\n"
                                      "You may also Launch Files by Double Clicking.\r\n"
                                      "\r\n"
                                      "To Load Duke Nukem 3D in Normal Mode, Click  \r\n"
                                      "the `Load Duke` Icon on the Small Toolbar.   \r\n"
                                      "                                             \r\n"
                                      "=============================================\r\n"
                                      "      DUKE NUKEM WITH WINDOWS 2000 & XP\r\n"
                                      "=============================================\r\n"
                                      "If Duke Nukem will Not Load on your Version of\r\n"
                                      "Windows, Follow the Brenk`s Duke Nukem Web Link\r\n"
                                      "in the Help File to Download a Port.");
}

TEST_F(Tips, AnOrdinaryStartShowsTheTipWindowAsItIs)
{
    writeTips("A tip\r\n");
    t().activated();
    EXPECT_EQ(t().windowTitle(), "Tip of the Day");
    EXPECT_FALSE(t().Label1->isHidden());
    EXPECT_EQ(t().Label1->text(), "Did you know...");
    EXPECT_EQ(t().lblTipText->text(), "A tip");
}

TEST_F(Tips, AWindowOffTheScreenComesBackTo3000)
{
    p.ctx().state().ScreenResWidth = 10240; // 1024 pixels
    p.ctx().state().ScreenResHeight = 7680;
    t().move(Twips::toPixels(9000), Twips::toPixels(7500));
    t().activated();
    EXPECT_EQ(t().pos(), QPoint(Twips::toPixels(9000), Twips::toPixels(3000)));
    t().move(Twips::toPixels(9960), Twips::toPixels(100));
    t().activated();
    EXPECT_EQ(t().pos(), QPoint(Twips::toPixels(3000), Twips::toPixels(100)));
}

} // namespace
