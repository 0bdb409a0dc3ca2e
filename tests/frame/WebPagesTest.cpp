#include "frame/WebPages.h"
#include "app/ProgramWindows.h"
#include "frame/MainWindow.h"
#include "frame/StartUp.h"
#include "options/FrmOptions.h"
#include "platform/ProcessStarter.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QThread>
#include <gtest/gtest.h>

namespace {

void touch(const QString &path, const QByteArray &content = QByteArray())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

TEST(WebAddresses, EveryKeywordHasItsPageAndOnlyTheExactKeywordMatches)
{
    const struct {
        const char *keyword;
        const char *address;
    } table[] = {
        {"home", "http://www.vantrel.com"},
        {"3drealmsdownload", "http://www.3drealms.com/duke3d/index.html"},
        {"Update", "http://www.vantrel.com/redirs/kiv/download.htm"},
        {"help", "http://www.vantrel.com/kiv/support.htm"},
        {"support", "http://www.vantrel.com/kiv/support.htm"},
        {"screenshots", "http://www.vantrel.com/kiv/download.htm"},
        {"download", "http://www.vantrel.com/kiv/download.htm"},
        {"Bug Report", "http://www.vantrel.com/kiv/bug.htm"},
        {"Port", "http://icculus.org/buildport/duke3d/"},
        {"Home", ""},
        {"bug report", ""},
        {"port", ""},
        {"", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(WebPages::webAddress(QString::fromUtf8(row.keyword)), QString::fromUtf8(row.address)) << row.keyword;
}

class WebAndHelpPages : public ::testing::Test {
protected:
    WebAndHelpPages()
    {
        tp.startFolders();
        touch(browser);
    }

    void useBrowser(const QString &path) { tp.ctx().frmOptions().TxtBrowser->setText(path); }

    TestProgram tp;
    const QString browser = tp.scratch(QStringLiteral("bin/browser"));
};

TEST_F(WebAndHelpPages, InternetOpensThePageOfTheKeywordAndNothingForAnOtherCase)
{
    tp.ctx().state().InternetSite = QStringLiteral("Port");
    tp.ctx().mainWindow().Internet();
    tp.ctx().state().InternetSite = QStringLiteral("PORT");
    tp.ctx().mainWindow().Internet();
    EXPECT_EQ(tp.desktop().openedUrls, QStringList{QStringLiteral("http://icculus.org/buildport/duke3d/")});
    EXPECT_EQ(tp.ctx().state().InternetSite, QStringLiteral("PORT")) << "the keyword keeps its last value";
}

// A desktop that opens no web page (no opener installed) says nothing of its
// own: the page goes to the options page's browser, and with none the player
// is told the address.
TEST_F(WebAndHelpPages, APageTheDesktopRefusesGoesToTheBrowserOrIsNamed)
{
    tp.desktop().accept = false;
    useBrowser(browser);
    tp.ctx().state().InternetSite = QStringLiteral("screenshots");
    tp.ctx().mainWindow().Internet();
    EXPECT_EQ(tp.desktop().openedUrls, QStringList{"http://www.vantrel.com/kiv/download.htm"});
    ASSERT_EQ(tp.processes().starts.size(), 1);
    EXPECT_EQ(tp.processes().starts.at(0).program, browser);
    EXPECT_EQ(tp.processes().starts.at(0).arguments, QStringList{"http://www.vantrel.com/kiv/download.htm"});

    useBrowser(tp.scratch(QStringLiteral("bin/gone")));
    tp.dialogs().expectBox(QStringLiteral("Cannot Load Internet/Help Site\r\nhttp://www.vantrel.com/kiv/download.htm"),
                           QStringLiteral("error  2"), Msg::OkOnly, Msg::Exclamation);
    tp.ctx().mainWindow().Internet();
    EXPECT_EQ(tp.processes().starts.size(), 1);
}

TEST_F(WebAndHelpPages, TheBrowserIsCheckedBeforeThePage)
{
    const QString missingPage = tp.programPath(QStringLiteral("Help/none.htm"));
    for (const QString &box : {QString(), QStringLiteral("   "), tp.scratch(QStringLiteral("bin/missing"))}) {
        useBrowser(box);
        tp.dialogs().expectMessage(
            QStringLiteral("There is no Valid Browser specified in the Locations Section of the Program Options Page"),
            QStringLiteral("Program not Found"));
        WebPages::OpenInBrowser(tp.ctx(), missingPage);
    }
    EXPECT_TRUE(tp.processes().starts.isEmpty());
}

TEST_F(WebAndHelpPages, AMissingOrEmptyPageIsReportedWithThePathAfterTheLineBreaks)
{
    useBrowser(browser);
    const QString missingPage = tp.programPath(QStringLiteral("Help/none.htm"));
    tp.dialogs().expectMessage(QStringLiteral("The Help File Does not Exist...\r\n\n\r") + missingPage,
                               QStringLiteral("File Missing"));
    WebPages::OpenInBrowser(tp.ctx(), QStringLiteral("  ") + missingPage + QStringLiteral(" "));
    tp.dialogs().expectMessage(QStringLiteral("The Help File Does not Exist...\r\n\n\r"),
                               QStringLiteral("File Missing"));
    WebPages::OpenInBrowser(tp.ctx(), QString());
    EXPECT_TRUE(tp.processes().starts.isEmpty());
}

// The page is one argument of the browser: blanks, quotes and shell
// characters in its path never become a command of their own.
TEST_F(WebAndHelpPages, ThePageReachesTheBrowserAsOneArgument)
{
    useBrowser(browser);
    const QString page = tp.scratch(QStringLiteral("Help pages/it's \"odd\"; $(touch x) & a|b >out.htm"));
    touch(page);
    WebPages::OpenInBrowser(tp.ctx(), QStringLiteral(" ") + page);
    ASSERT_EQ(tp.processes().starts.size(), 1);
    const FakeProcessStarter::Start &start = tp.processes().starts.first();
    EXPECT_TRUE(start.commandLine.isEmpty()) << "no command line is glued together";
    EXPECT_EQ(start.program, browser);
    EXPECT_EQ(start.arguments, QStringList{page});
    EXPECT_EQ(start.style, WindowStyle::Maximized);
}

TEST_F(WebAndHelpPages, ARealBrowserGetsExactlyThePagePath)
{
    // A browser script that writes each argument it gets on a line of its own.
    const QString record = tp.scratch(QStringLiteral("arguments.txt"));
    const QString script = tp.scratch(QStringLiteral("bin/record browser"));
    touch(script,
          QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n").arg(record).toUtf8());
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    const QString page = tp.scratch(QStringLiteral("Help pages/a b; touch pwned $(touch pwned2) `touch pwned3`.htm"));
    touch(page);

    HostProcessStarter host;
    ProgramContext ctx(
        Services{tp.settings(), tp.dialogs(), tp.ctx().files(), host, tp.system(), tp.desktop(), tp.exit()},
        ProgramWindows::make);
    StartUp::findFolders(ctx);
    ctx.frmOptions().TxtBrowser->setText(script);
    WebPages::OpenInBrowser(ctx, page);

    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(record) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(100);
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the browser did not run";
    EXPECT_EQ(QString::fromUtf8(f.readAll()), page + QLatin1Char('\n'));
    for (const char *name : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(QFile::exists(tp.scratch(QString::fromUtf8(name))));
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(QString::fromUtf8(name))));
    }
}

TEST_F(WebAndHelpPages, ABrowserThatCannotBeStartedIsReportedWithStepAndNumber)
{
    useBrowser(browser);
    const QString page = tp.programPath(QStringLiteral("Help/Trouble.htm"));
    touch(page);
    tp.processes().failWith = KivError(ErrNo::FileNotFound, QStringLiteral("cannot start"));
    tp.dialogs().expectMessage(QStringLiteral("There was an Error Loading the Browser"),
                               QStringLiteral("Error  30: 53"));
    WebPages::OpenInBrowser(tp.ctx(), page);
}

TEST_F(WebAndHelpPages, SubHelpOpensTheContentsPageByAssociationOrSaysItIsMissing)
{
    const QString contents = tp.programPath(QStringLiteral("Help/Contents.htm"));
    tp.dialogs().expectMessage(QStringLiteral("Cannot Find Help Files... \r\n") + contents,
                               QStringLiteral("File Not Found"));
    WebPages::SubHelp(tp.ctx());
    EXPECT_TRUE(tp.desktop().openedFiles.isEmpty());

    const QString onDisk = tp.programPath(QStringLiteral("help/contents.HTM"));
    touch(onDisk);
    WebPages::SubHelp(tp.ctx());
    EXPECT_EQ(tp.desktop().openedFiles, QStringList{onDisk});
}

TEST(WindowsVersion, NamesTheVersionByMajorPlatformAndMinor)
{
    const struct {
        VersionRecord record;
        const char *name;
    } table[] = {
        {{true, 3, 51, 2}, "Windows NT 3.x"},
        {{true, 3, 10, 1}, "Windows 3.x"},
        {{true, 4, 0, 2}, "Windows NT 4.0"},
        {{true, 4, 0, 1}, "Windows 95"},
        {{true, 4, 10, 1}, "Windows 98"},
        {{true, 4, 90, 1}, "Windows 98"},
        {{true, 5, 0, 2}, "Windows 2000"},
        {{true, 5, 1, 2}, "Windows 2000"},
        {{true, 6, 0, 2}, "Unknown Windows Version"},
        {{true, 0, 0, 0}, "Unknown Windows Version"},
        {{false, 5, 1, 2}, "Unknown Windows Version"},
    };
    for (const auto &row : table)
        EXPECT_EQ(WebPages::OSVersion(row.record), QString::fromUtf8(row.name))
            << row.record.major << "." << row.record.minor << " platform " << row.record.platformId;
}

TEST(WindowsVersion, AnUnreadableRecordIsReportedAndStartUpGoesOn)
{
    TestProgram tp;
    tp.system().record = VersionRecord{true, 0, 0, 0};
    WebPages::GetWindowsVersion(tp.ctx()); // no message
    tp.system().record.readable = false;
    tp.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_EQ(r.text, QStringLiteral("Cannot Determine Windows Version..."));
        EXPECT_EQ(r.title, QStringLiteral("Initilaise Error"));
        EXPECT_EQ(r.icon, Msg::Exclamation);
        return Msg::Ok;
    });
    WebPages::GetWindowsVersion(tp.ctx());
}

} // namespace
