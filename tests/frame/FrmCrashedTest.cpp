#include "frame/FrmCrashed.h"
#include "frame/Conversions.h"
#include "frame/FrmBugReport.h"
#include "mainwindow/FrmMain.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FaultReport faultAt(const QString &location, const QString &step = QString(), const QString &number = QString())
{
    FaultReport report;
    report.location = location;
    report.step = step;
    report.number = number;
    return report;
}

void writeBytes(const QString &path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

class FaultDialog : public ::testing::Test {
protected:
    FaultDialog() { tp.startFolders(); }

    QString logPath() { return tp.programPath(QStringLiteral("Error.log")); }
    QByteArray logLine(const QString &code)
    {
        return (code + QStringLiteral("     ") + Conv::dateTimeText(tp.system().clock)).toLatin1() + "\r\n";
    }
    FrmMain &main() { return tp.ctx().frmMain(); }
    FrmCrashed &crashed() { return tp.ctx().frmCrashed(); }

    // Reports the usual fault; the test acts on the dialog while it is shown.
    void fault(std::function<void(FrmCrashed &)> act)
    {
        tp.dialogs().expectModal(QStringLiteral("FrmCrashed"),
                                 [act](QWidget &w) { act(static_cast<FrmCrashed &>(w)); });
        tp.ctx().reportFault(FaultReport{.location = QStringLiteral("LOMA7581"),
                                         .step = QStringLiteral("407"),
                                         .number = QStringLiteral("53"),
                                         .mayContinue = QStringLiteral("0"),
                                         .context = {QStringLiteral("E1L1.MAP")}});
    }

    void settingsToReset()
    {
        tp.store(QStringLiteral("Settings"), QStringLiteral("First Run"), QStringLiteral("1"));
        tp.store(QStringLiteral("Program Options"), QStringLiteral("Version"), QStringLiteral("4"));
        tp.store(QStringLiteral("Duke Options"), QStringLiteral("Config"), QStringLiteral("/g/DUKE3D.CFG"));
        tp.store(QStringLiteral("SavedConfig 01"), QStringLiteral("Name"), QStringLiteral("Coop"));
        tp.store(QStringLiteral("Names"), QStringLiteral("Name1"), QStringLiteral("Duke"));
        tp.settings().write(QStringLiteral("Other"), QStringLiteral("Settings"), QStringLiteral("Kept"),
                            QStringLiteral("yes"));
    }

    void expectResetQuestions(Msg::Answer first, Msg::Answer second = Msg::Cancel)
    {
        tp.dialogs().expectMessageWith([first](const MessageRequest &r) {
            EXPECT_EQ(r.title.toStdString(), "       ! ! ! ! ! ! ! ! ! !     WARNING     ! ! ! ! ! ! ! ! ! ! ");
            EXPECT_EQ(r.text.toStdString(), "   This Will Reset *ALL* Program Settings to the Default\r\n"
                                            "   And Then Exit... Only Continue if a Major Problem is \r\n"
                                            "   Preventing the Program from Functioning Correctly.\r\n");
            EXPECT_EQ(r.buttons, Msg::OkCancel);
            EXPECT_EQ(r.icon, Msg::Exclamation);
            EXPECT_EQ(r.defaultButton, 2); // Cancel
            return first;
        });
        if (first == Msg::Ok)
            tp.dialogs().expectMessageWith([second](const MessageRequest &r) {
                EXPECT_EQ(r.text, QStringLiteral("Do you want to Delete any Saved Duke Options Settings as well?"));
                EXPECT_EQ(r.title, QStringLiteral("Confirmation"));
                EXPECT_EQ(r.buttons, Msg::YesNoCancel);
                EXPECT_EQ(r.icon, Msg::Information);
                return second;
            });
    }

    TestProgram tp;
};

TEST_F(FaultDialog, ShowsTheFaultCodeMarksThePrematureEndAndLogsIt)
{
    fault([this](FrmCrashed &dialog) {
        EXPECT_EQ(dialog.lbled->text(), QStringLiteral("LOMA-7581-407-53-1019100"));
        EXPECT_TRUE(tp.ctx().state().PremExit);
        EXPECT_EQ(readAll(logPath()), logLine(QStringLiteral("LOMA-7581-407-53-1019100")));
        EXPECT_EQ(dialog.ProStatus[0], QStringLiteral("E1L1.MAP"));
        dialog.Command1->click(); // Ok after start-up: no message
    });
    EXPECT_EQ(tp.exit().ends, 1);
    EXPECT_TRUE(tp.ctx().programEnded());
    EXPECT_FALSE(tp.ctx().state().Closing) << "Ok ends the program without any unload step";
}

TEST_F(FaultDialog, CaptionsAndButtonsAreThoseOfTheProgram)
{
    FrmCrashed &dialog = crashed();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("KIV Program Fault"));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("The Program has Encountered an Error... "));
    EXPECT_EQ(dialog.Label1->text(),
              QStringLiteral("Click 'Ok' to Contine or 'Report' to Send the Bug Details to the Developers..."));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Error Details:"));
    EXPECT_EQ(dialog.Command6->text(), QStringLiteral("Reset"));
    EXPECT_EQ(dialog.Command5->text(), QStringLiteral("&Report"));
    EXPECT_EQ(dialog.Command2->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(dialog.Command1->text(), QStringLiteral("&Ok"));
    EXPECT_TRUE(dialog.Command2->isDefault());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // Esc does not leave it.
    dialog.show();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
}

TEST(FaultLog, TakesLinesUntilItIsLargerThanFiftyThousandBytes)
{
    struct Case {
        qint64 before; // -1: no log
        bool appended;
    };
    for (const Case c : {Case{-1, true}, Case{0, true}, Case{50000, true}, Case{50001, false}}) {
        TestProgram tp; // a fresh run each time: the fault dialog ends the run
        tp.startFolders();
        const QString log = tp.programPath(QStringLiteral("Error.log"));
        if (c.before >= 0)
            writeBytes(log, c.before);
        // The clock stands at 14 December 2026, 12:00, and the tests run in the C locale.
        const QByteArray line = "FOOP-FOOP-2-9-1019100     14 Dec 2026 12:00:00\r\n";
        tp.dialogs().expectModal(QStringLiteral("FrmCrashed"),
                                 [](QWidget &w) { static_cast<FrmCrashed &>(w).Command1->click(); });
        tp.ctx().reportFault(faultAt(QStringLiteral("FOOP"), QStringLiteral("2"), QStringLiteral("9")));
        const QByteArray after = readAll(log);
        if (c.appended) {
            EXPECT_EQ(after.size(), qMax<qint64>(c.before, 0) + line.size()) << c.before;
            EXPECT_TRUE(after.endsWith(line)) << c.before;
        } else {
            EXPECT_EQ(after.size(), c.before) << "nothing is appended and nothing is said";
        }
        EXPECT_EQ(tp.exit().ends, 1);
    }
}

TEST_F(FaultDialog, TheLogFileIsFoundWithoutRegardToCase)
{
    const QString existing = tp.programPath(QStringLiteral("error.LOG"));
    writeBytes(existing, 3);
    fault([](FrmCrashed &dialog) { dialog.Command1->click(); });
    EXPECT_EQ(readAll(existing).size(), 3 + logLine(QStringLiteral("LOMA-7581-407-53-1019100")).size());
    EXPECT_FALSE(QFile::exists(logPath()));
}

TEST_F(FaultDialog, ALogThatCannotBeWrittenEndsTheProgramWithTheFatalMessage)
{
    // The program folder is gone: the log cannot be opened (step 150, path not found).
    tp.ctx().buffer().setLad(tp.scratch(QStringLiteral("missing")));
    tp.dialogs().expectMessage(QStringLiteral("FATAL ERROR LO 150: 76"), QStringLiteral("KIV For Duke Nukem 3D"));
    tp.ctx().reportFault(faultAt(QStringLiteral("LOMA7581"), QStringLiteral("407"), QStringLiteral("53")));
    EXPECT_TRUE(tp.ctx().state().Closing) << "the main window is unloaded";
    EXPECT_TRUE(tp.ctx().state().PremExit) << "so its unload step saves nothing";
    EXPECT_EQ(tp.exit().ends, 1);
}

TEST_F(FaultDialog, ALogThatIsAFolderIsAFailureToo)
{
    QDir().mkpath(logPath());
    tp.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.text.startsWith(QStringLiteral("FATAL ERROR LO 150: "))) << r.text.toStdString();
        EXPECT_EQ(r.title, QStringLiteral("KIV For Duke Nukem 3D"));
        EXPECT_EQ(r.icon, Msg::NoIcon);
        return Msg::Ok;
    });
    tp.ctx().reportFault(faultAt(QStringLiteral("FOOP")));
    EXPECT_EQ(tp.exit().ends, 1);
}

TEST_F(FaultDialog, OkWhileLoadingShowsTheStartupFailureMessageFirst)
{
    tp.ctx().state().Loading = true;
    fault([this](FrmCrashed &dialog) {
        tp.dialogs().expectMessageWith([this](const MessageRequest &r) {
            EXPECT_EQ(r.title, QStringLiteral("Cannot load."));
            EXPECT_EQ(r.icon, Msg::Information);
            EXPECT_EQ(r.buttons, Msg::OkOnly);
            EXPECT_EQ(r.text.toStdString(), "The Program is experiencing an error while loading...\r\n"
                                            "\r\n"
                                            "If the problem re-occurs after rebooting your System,\r\n"
                                            "you may need to use the `Reset` Button in the Crash Page.\r\n"
                                            "\r\n"
                                            "You can also Visit www.vantrel.com to Download \r\n"
                                            "an Updated Version of KIV which may have this Bug fixed.");
            EXPECT_EQ(tp.exit().ends, 0) << "the message comes before the end";
            return Msg::Ok;
        });
        dialog.Command1->click();
    });
    EXPECT_EQ(tp.exit().ends, 1);
}

TEST_F(FaultDialog, ExitUnloadsTheMainWindowWhichSavesNothing)
{
    fault([](FrmCrashed &dialog) { dialog.Command2->click(); });
    EXPECT_TRUE(tp.ctx().state().Closing);
    EXPECT_TRUE(tp.ctx().state().PremExit);
    EXPECT_EQ(tp.exit().ends, 1);
}

TEST_F(FaultDialog, ReportThenCancelComesBackAndLogsTheFaultOnceMore)
{
    fault([this](FrmCrashed &dialog) {
        tp.dialogs().expectModal(QStringLiteral("FrmBugReport"),
                                 [](QWidget &w) { static_cast<FrmBugReport &>(w).Command4->click(); });
        dialog.Command5->click();
        EXPECT_EQ(tp.exit().ends, 0) << "the preview returns to the fault dialog";
        const QByteArray line = logLine(QStringLiteral("LOMA-7581-407-53-1019100"));
        EXPECT_EQ(readAll(logPath()), line + line);
        EXPECT_EQ(dialog.ProStatus[0], QString()) << "Cancel clears the context values";
        dialog.Command1->click();
    });
    EXPECT_EQ(tp.exit().ends, 1);
}

TEST_F(FaultDialog, ResetCancelledAtEitherQuestionDeletesNothingAndStays)
{
    settingsToReset();
    fault([this](FrmCrashed &dialog) {
        expectResetQuestions(Msg::Cancel);
        dialog.Command6->click();
        expectResetQuestions(Msg::Ok, Msg::Cancel);
        dialog.Command6->click();
        EXPECT_EQ(tp.exit().ends, 0);
        EXPECT_EQ(tp.stored(QStringLiteral("Settings"), QStringLiteral("First Run")), QStringLiteral("1"));
        EXPECT_EQ(tp.stored(QStringLiteral("Duke Options"), QStringLiteral("Config")), QStringLiteral("/g/DUKE3D.CFG"));
        dialog.Command1->click();
    });
}

TEST_F(FaultDialog, ResetWithYesDeletesTheWholeApplicationAndEnds)
{
    settingsToReset();
    fault([this](FrmCrashed &dialog) {
        expectResetQuestions(Msg::Ok, Msg::Yes);
        dialog.Command6->click();
    });
    EXPECT_EQ(tp.exit().ends, 1);
    for (const char *section : {"Settings", "Program Options", "Duke Options", "SavedConfig 01", "Names"})
        EXPECT_TRUE(tp.settings().read("KIV", section, "Name1", "gone") == "gone" &&
                    tp.settings().read("KIV", section, "Name", "gone") == "gone" &&
                    tp.settings().read("KIV", section, "First Run", "gone") == "gone")
            << section;
    EXPECT_EQ(tp.settings().read("Other", "Settings", "Kept", ""), "yes");
}

TEST_F(FaultDialog, ResetWithNoDeletesTheThreeSectionsAndKeepsSavedSetsAndNames)
{
    settingsToReset();
    fault([this](FrmCrashed &dialog) {
        expectResetQuestions(Msg::Ok, Msg::No);
        dialog.Command6->click();
    });
    EXPECT_EQ(tp.exit().ends, 1);
    EXPECT_EQ(tp.stored("Settings", "First Run", "gone"), "gone");
    EXPECT_EQ(tp.stored("Program Options", "Version", "gone"), "gone");
    EXPECT_EQ(tp.stored("Duke Options", "Config", "gone"), "gone");
    EXPECT_EQ(tp.stored("SavedConfig 01", "Name"), "Coop");
    EXPECT_EQ(tp.stored("Names", "Name1"), "Duke");
}

// A section that is already absent counts as deleted: the reset goes on.
TEST_F(FaultDialog, ResetWithNoPassesOverAnAbsentSection)
{
    settingsToReset();
    tp.settings().deleteSection("KIV", "Settings");
    fault([this](FrmCrashed &dialog) {
        expectResetQuestions(Msg::Ok, Msg::No);
        dialog.Command6->click();
    });
    EXPECT_EQ(tp.exit().ends, 1);
    EXPECT_EQ(tp.stored("Program Options", "Version", "gone"), "gone");
    EXPECT_EQ(tp.stored("Duke Options", "Config", "gone"), "gone");
    EXPECT_EQ(tp.stored("Names", "Name1"), "Duke");
}

// An editor saved the settings file with a byte-order mark: every deletion
// of the reset succeeds and says so.
TEST_F(FaultDialog, ResetWithNoDeletesEverySectionOfAFileWithAByteOrderMark)
{
    settingsToReset();
    QFile file(tp.settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF" + text + "\n");
    file.close();
    fault([this](FrmCrashed &dialog) {
        expectResetQuestions(Msg::Ok, Msg::No);
        dialog.Command6->click();
    });
    EXPECT_EQ(tp.exit().ends, 1);
    IniSettingsStore reopened(tp.settingsFile());
    EXPECT_EQ(reopened.read("KIV", "Settings", "First Run", "gone"), "gone");
    EXPECT_EQ(reopened.read("KIV", "Program Options", "Version", "gone"), "gone");
    EXPECT_EQ(reopened.read("KIV", "Duke Options", "Config", "gone"), "gone");
    EXPECT_EQ(reopened.read("KIV", "Names", "Name1", ""), "Duke");
}

TEST_F(FaultDialog, ResetWithNoStopsAtAStoreThatCannotBeWritten)
{
    settingsToReset();
    // The settings file's folder becomes a regular file: no write can succeed,
    // whatever the rights of the user running the test.
    const QString folder = QFileInfo(tp.settingsFile()).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    writeBytes(folder, 1);
    fault([this, folder](FrmCrashed &dialog) {
        expectResetQuestions(Msg::Ok, Msg::No);
        // The store's own explanation names the file first.
        tp.dialogs().expectBox("Cannot write the settings file " + tp.settingsFile() + ": its folder " + folder +
                                   " does not exist. Check that its folder exists and can be written.",
                               "Settings Error", Msg::OkOnly, Msg::Exclamation);
        tp.dialogs().expectMessageWith([](const MessageRequest &r) {
            EXPECT_EQ(r.text, QStringLiteral("Cannot Delete Registry Settings..."));
            EXPECT_EQ(r.title, QStringLiteral("Fatal error - 75"));
            EXPECT_EQ(r.icon, Msg::Critical);
            return Msg::Ok;
        });
        dialog.Command6->click();
        EXPECT_EQ(tp.exit().ends, 0) << "the fault dialog stays";
        dialog.Command1->click();
    });
    EXPECT_EQ(tp.exit().ends, 1);
}

} // namespace
