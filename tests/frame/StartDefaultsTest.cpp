#include "frame/StartDefaults.h"
#include "frame/StartUp.h"
#include "frame/Twips.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <gtest/gtest.h>

namespace {

TEST(StartDefaults, TheValuesTable)
{
    const StartDefaults::Values v =
        StartDefaults::values(QStringLiteral("/opt/Kiv"), QSize(15360, 11520), QStringLiteral("Linux"));
    EXPECT_TRUE(v.Loading);
    EXPECT_EQ(v.viewmode, "1");
    EXPECT_EQ(v.programversion, "1.55"); // this build's version
    EXPECT_EQ(v.Build, "1000");
    EXPECT_EQ(v.ScreenResWidth, 15360);
    EXPECT_EQ(v.ScreenResHeight, 11520);
    EXPECT_EQ(v.filterItems, (QStringList{"All Files (*.*)", "List Only Custom Types"}));
    EXPECT_EQ(v.optionsPageWidth, 7695);
    EXPECT_EQ(v.rec, "");
    EXPECT_EQ(v.sww1, "");
    EXPECT_EQ(v.sww2, "");
    EXPECT_EQ(v.sb2, "0");
    EXPECT_EQ(v.splitpos, "2750");
    EXPECT_EQ(v.osv, "Linux");
    EXPECT_EQ(v.dumpfile1, "/opt/Kiv/Depend.dat");
    // A program in the root folder.
    EXPECT_EQ(StartDefaults::values(QString(), {}, {}).dumpfile1, "/Depend.dat");
}

class StartUpSteps : public ::testing::Test {
protected:
    FrmMain &main() { return p.ctx().frmMain(); }
    TestProgram p;
};

TEST_F(StartUpSteps, SubInitialiseSetsTheTableOnTheMainWindowAndBuffer)
{
    p.startFolders();
    Buffer &buffer = p.ctx().buffer();
    buffer.rec = " /r";
    buffer.sww1 = "-l1";
    buffer.splitpos = "4000";
    main().pattern1->addItem("left over");
    p.ctx().frmMain().SubInitialise();
    EXPECT_TRUE(p.ctx().state().Loading);
    EXPECT_TRUE(main().posfav->isHidden());
    EXPECT_FALSE(main().mnuoptionsd->menuAction()->isVisible());
    EXPECT_EQ(p.ctx().state().viewmode, "1");
    EXPECT_EQ(buffer.programversion, "1.55");
    EXPECT_EQ(buffer.Build, "1000");
    const QSize screen = StartUp::screenTwips();
    EXPECT_EQ(p.ctx().state().ScreenResWidth, std::min(screen.width(), 32767));
    EXPECT_EQ(p.ctx().state().ScreenResHeight, std::min(screen.height(), 32767));
    ASSERT_EQ(main().pattern1->count(), 2);
    EXPECT_EQ(main().pattern1->itemText(0), "All Files (*.*)");
    EXPECT_EQ(main().pattern1->itemText(1), "List Only Custom Types");
    EXPECT_EQ(main().pattern1->currentIndex(), -1);
    EXPECT_TRUE(main().mnutypenormal->isChecked());
    EXPECT_GE(p.ctx().frmOptions().width(), Twips::toPixels(7695));
    EXPECT_EQ(buffer.rec, "");
    EXPECT_EQ(buffer.sww1, "");
    EXPECT_EQ(buffer.sb2, "0");
    EXPECT_EQ(buffer.splitpos, "2750");
    EXPECT_EQ(buffer.osv, p.ctx().mainWindow().OSVersion());
    EXPECT_EQ(p.ctx().state().dumpfile1, p.programPath("Depend.dat"));
}

TEST_F(StartUpSteps, TheScreenIsMeasuredInTwips)
{
    const QSize twips = StartUp::screenTwips();
    EXPECT_EQ(twips.width(), Twips::fromPixels(QGuiApplication::primaryScreen()->virtualSize().width()));
    EXPECT_GT(twips.width(), QGuiApplication::primaryScreen()->virtualSize().width() * 10);
}

TEST_F(StartUpSteps, FoldersComeFromTheProgramFileAndTheSystem)
{
    EXPECT_TRUE(StartUp::findFolders(p.ctx()));
    EXPECT_EQ(p.ctx().state().RegName, "KIV");
    EXPECT_EQ(p.ctx().buffer().lad(), p.programFolder());
    EXPECT_EQ(p.ctx().buffer().WinDir, p.system().windows);
    EXPECT_EQ(p.ctx().state().noflb, p.programFolder() + "/NOLFB.COM");
}

TEST_F(StartUpSteps, ALongProgramPathIsKeptWhole)
{
    QString folder = p.scratch();
    while (folder.size() < 400)
        folder += "/a-rather-long-folder-name";
    QDir().mkpath(folder);
    p.system().program = folder + "/kiv";
    EXPECT_TRUE(StartUp::findFolders(p.ctx()));
    EXPECT_EQ(p.ctx().buffer().lad(), folder);
    EXPECT_EQ(p.ctx().state().noflb, folder + "/NOLFB.COM");
}

const char *const NoWindowsText = "Cannot Detemine The Windows Folder...";
const char *const Prompt = "You Must Manually Enter the Path to your Windows Folder (ex. C:\\Windows)";

TEST_F(StartUpSteps, WithoutAWindowsFolderThePlayerNamesOne)
{
    p.system().windows = "  ";
    p.dialogs().expectBox(NoWindowsText, "Folder Detect Error", Msg::OkOnly, Msg::Critical);
    p.dialogs().expectInput(Prompt, p.scratch());
    EXPECT_TRUE(StartUp::findFolders(p.ctx()));
    EXPECT_EQ(p.ctx().buffer().WinDir, p.scratch());
    EXPECT_EQ(p.exit().ends, 0);
}

TEST_F(StartUpSteps, AnAnswerThatIsNoFolderEndsTheProgram)
{
    QFile file(p.scratch("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString answers[] = {QString(), QStringLiteral("   "), p.scratch("missing"), p.scratch("a-file")};
    for (const QString &answer : answers) {
        TestProgram q;
        q.system().windows.clear();
        q.dialogs().expectBox(NoWindowsText, "Folder Detect Error", Msg::OkOnly, Msg::Critical);
        q.dialogs().expectInput(Prompt, answer);
        q.dialogs().expectBox("That Path is Invalid...", "Unrecoverable Problem", Msg::OkOnly, Msg::Critical);
        EXPECT_FALSE(StartUp::findFolders(q.ctx())) << answer.toStdString();
        EXPECT_EQ(q.exit().ends, 1);
        EXPECT_TRUE(q.ctx().state().PremExit); // nothing is saved
    }
}

} // namespace
