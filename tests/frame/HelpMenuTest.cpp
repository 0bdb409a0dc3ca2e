#include "frame/Help.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class HelpMenu : public ::testing::Test {
protected:
    HelpMenu()
    {
        tp.startFolders();
        touch(browser);
        tp.ctx().frmOptions().TxtBrowser->setText(browser);
    }

    FrmMain &main() { return tp.ctx().frmMain(); }

    // The one start the command made: the browser with the page.
    void expectBrowserOn(const QString &page)
    {
        ASSERT_EQ(tp.processes().starts.size(), 1);
        EXPECT_EQ(tp.processes().starts.first().program, browser);
        EXPECT_EQ(tp.processes().starts.first().arguments, QStringList{page});
        tp.processes().starts.clear();
    }

    TestProgram tp;
    const QString browser = tp.scratch(QStringLiteral("browser"));
};

TEST_F(HelpMenu, HoldsTheProgramsItemsInOrder)
{
    QStringList items;
    for (QAction *a : main().mhelp->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->text());
    EXPECT_EQ(items, (QStringList{"mcontents=Help &Contents", "MnuTShoot=Trouble Shooting", "tat=&Tips and Tricks",
                                  "mnulicense=License Details", "-", "MnuUpdate=Check for KIV Update",
                                  "homepage=&Vantrel Software Homepage", "dn3dsite=&Official Duke Nukem Site",
                                  "MnuPort=Tavin`s Duke Nukem Port", "-", "mabout=&About"}));
    EXPECT_EQ(main().mcontents->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(HelpMenu, HelpContentsOpensTheIndexPageOrSaysItIsMissing)
{
    const QString index = tp.programPath(QStringLiteral("Help/index.htm"));
    tp.dialogs().expectMessageWith([&index](const MessageRequest &r) {
        EXPECT_EQ(r.text, QStringLiteral("The Main Help File does not Exist...\r\n\r\n") + index);
        EXPECT_EQ(r.title, QStringLiteral("Help Error"));
        EXPECT_EQ(r.icon, Msg::Exclamation);
        return Msg::Ok;
    });
    main().mcontents->trigger();
    EXPECT_TRUE(tp.processes().starts.isEmpty());

    touch(index);
    main().mcontents->trigger();
    expectBrowserOn(index);
}

TEST_F(HelpMenu, HelpPagesAreFoundWithoutRegardToCase)
{
    const QString trouble = tp.programPath(QStringLiteral("help/TROUBLE.HTM"));
    const QString tips = tp.programPath(QStringLiteral("help/Tips and tricks.htm"));
    touch(trouble);
    touch(tips);
    main().MnuTShoot->trigger();
    expectBrowserOn(trouble);
    main().tat->trigger();
    expectBrowserOn(tips);
}

TEST_F(HelpMenu, AMissingPageIsReportedByTheBrowserOpener)
{
    tp.dialogs().expectMessage(QStringLiteral("The Help File Does not Exist...\r\n\n\r") +
                                   tp.programPath(QStringLiteral("Help/tips and Tricks.htm")),
                               QStringLiteral("File Missing"));
    main().tat->trigger();
    EXPECT_TRUE(tp.processes().starts.isEmpty());
}

TEST_F(HelpMenu, TheLicencePageOpensByItsAssociation)
{
    const QString license = tp.programPath(QStringLiteral("Help/License.htm"));
    tp.dialogs().expectMessage(QStringLiteral("Cannot Find The License File...\r\n") + license,
                               QStringLiteral("File Not Found"));
    main().mnulicense->trigger();
    touch(license);
    main().mnulicense->trigger();
    EXPECT_EQ(tp.desktop().openedFiles, QStringList{license});
    EXPECT_TRUE(tp.processes().starts.isEmpty());
}

TEST_F(HelpMenu, TheLicencePageGoesToTheBrowserWhereTheDesktopCannotOpenIt)
{
    const QString license = tp.programPath(QStringLiteral("Help/License.htm"));
    touch(license);
    tp.desktop().accept = false;
    main().mnulicense->trigger();
    expectBrowserOn(license);

    // With no browser either, the player is told where to name one.
    tp.ctx().frmOptions().TxtBrowser->clear();
    tp.dialogs().expectMessage(
        QStringLiteral("There is no Valid Browser specified in the Locations Section of the Program Options Page"),
        QStringLiteral("Program not Found"));
    main().mnulicense->trigger();
    EXPECT_TRUE(tp.processes().starts.isEmpty());
}

TEST_F(HelpMenu, TheWebItemsOpenTheirPages)
{
    main().homepage->trigger();
    main().dn3dsite->trigger();
    main().MnuPort->trigger();
    EXPECT_EQ(tp.desktop().openedUrls,
              (QStringList{"http://www.vantrel.com", "http://www.3drealms.com/duke3d/index.html",
                           "http://icculus.org/buildport/duke3d/"}));
    EXPECT_EQ(tp.ctx().state().InternetSite, QStringLiteral("Port"));
}

TEST_F(HelpMenu, CheckForUpdateStartsTheUpdaterPlainly)
{
    tp.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_EQ(r.text,
                  QStringLiteral("Cannot Find Update.exe in the KIV Folder... \r\nYou may have to Reinstall KIV. "));
        EXPECT_EQ(r.title, QStringLiteral("File Missing"));
        EXPECT_EQ(r.icon, Msg::Exclamation);
        return Msg::Ok;
    });
    main().MnuUpdate->trigger();
    EXPECT_TRUE(tp.processes().starts.isEmpty());
    EXPECT_EQ(tp.exit().ends, 0) << "the program goes on";

    const QString updater = tp.programPath(QStringLiteral("update.EXE"));
    touch(updater);
    main().MnuUpdate->trigger();
    ASSERT_EQ(tp.processes().starts.size(), 1);
    EXPECT_EQ(tp.processes().starts.first().program, updater);
    EXPECT_TRUE(tp.processes().starts.first().arguments.isEmpty());
}

TEST_F(HelpMenu, AnUpdaterThatCannotStartIsNotReported)
{
    touch(tp.programPath(QStringLiteral("Update.exe")));
    tp.processes().failWith = KivError(ErrNo::InvalidCall, QStringLiteral("no DOS runner"));
    main().SubUpdate(); // no message expected
    EXPECT_EQ(tp.exit().ends, 0);
}

} // namespace
