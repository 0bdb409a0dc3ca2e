#include "frame/FrmBugReport.h"
#include "frame/FrmCrashed.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char *const header = " << KIV REPORT PREVIEW\r\n"
                           "\r\n"
                           "KIV Version:  1.55   Build 1000\r\n";

class ReportPreview : public ::testing::Test {
protected:
    ReportPreview()
    {
        tp.startFolders();
        tp.ctx().buffer().programversion = QStringLiteral("1.55");
        tp.ctx().buffer().Build = QStringLiteral("1000");
    }

    // Reports a fault with two context values and opens the preview from the
    // fault dialog; act runs while the preview is shown.
    void preview(const QString &location, std::function<void(FrmBugReport &)> act,
                 std::function<void(FrmCrashed &)> after = {})
    {
        tp.dialogs().expectModal(QStringLiteral("FrmCrashed"), [this, act, after](QWidget &w) {
            auto &crashed = static_cast<FrmCrashed &>(w);
            tp.dialogs().expectModal(QStringLiteral("FrmBugReport"),
                                     [act](QWidget &p) { act(static_cast<FrmBugReport &>(p)); });
            crashed.Command5->click();
            if (after)
                after(crashed);
            crashed.Command1->click();
        });
        FaultReport report;
        report.location = location;
        report.step = QStringLiteral("407");
        report.number = QStringLiteral("53");
        report.context = {QStringLiteral("/maps/My Map.map"), QStringLiteral("duke3d.exe -map x")};
        tp.ctx().reportFault(report);
    }

    TestProgram tp;
};

TEST_F(ReportPreview, ShowsTheReportWithTheStatusBlockAndTheExactCaptions)
{
    preview(QStringLiteral("vms.click"), [](FrmBugReport &p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Create Crash Report"));
        EXPECT_EQ(
            p.Label1->text(),
            QStringLiteral("KIV has created a Report and will direct you to the Vantrel Software Bug Report Site."));
        EXPECT_EQ(p.Label2->text(), QStringLiteral("Please make sure that you are connected to the Internet before "
                                                   "clicking the Report Button..."));
        EXPECT_EQ(p.ChkIncludeStatus->text(), QStringLiteral("Include &Program Status Information."));
        EXPECT_EQ(p.Command3->text(), QStringLiteral("&Report >"));
        EXPECT_EQ(p.Command2->text(), QStringLiteral("&Privacy"));
        EXPECT_EQ(p.Command4->text(), QStringLiteral("Cancel"));
        EXPECT_TRUE(p.Text1->isReadOnly());
        EXPECT_EQ(p.reportText().toStdString(), std::string(header) + "Error Type:  vms.-lick-407-53-1019100\r\n"
                                                                      "\r\n"
                                                                      "PROGRAM STATUS:\r\n"
                                                                      "\r\n"
                                                                      "/maps/My Map.map\r\n"
                                                                      "duke3d.exe -map x\r\n"
                                                                      "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        p.Command4->click();
    });
}

TEST_F(ReportPreview, TheBoxTakesTheStatusBlockOutAndBringsItBack)
{
    preview(QStringLiteral("LOMA7581"), [](FrmBugReport &p) {
        const QString full = p.reportText();
        p.ChkIncludeStatus->setChecked(false);
        EXPECT_EQ(p.reportText().toStdString(), std::string(header) + "Error Type:  LOMA-7581-407-53-1019100\r\n"
                                                                      "\r\n");
        p.ChkIncludeStatus->setChecked(true);
        EXPECT_EQ(p.reportText(), full);
        p.Command4->click();
    });
}

TEST_F(ReportPreview, ReportCopiesTheTextOpensTheBugPageAndComesBackToTheFaultDialog)
{
    QString shown;
    preview(
        QStringLiteral("LOMA7581"),
        [this, &shown](FrmBugReport &p) {
            shown = p.Text1->toPlainText();
            tp.dialogs().expectBox("The report is on the clipboard, and also in the file\r\n\r\n" +
                                       tp.programPath("Bug Report.txt") + "\r\n\r\nwhich keeps it after KIV has ended.",
                                   "Bug Report", Msg::OkOnly, Msg::Information);
            p.Command3->click();
        },
        [this, &shown](FrmCrashed &crashed) {
            // The preview's lines, each ended by CR LF, on the clipboard and in the file.
            shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
            QFile kept(tp.programPath("Bug Report.txt"));
            EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(kept.readAll()), shown);
            EXPECT_EQ(tp.desktop().openedUrls, QStringList{QStringLiteral("http://www.vantrel.com/kiv/bug.htm")});
            EXPECT_EQ(tp.ctx().state().InternetSite, QStringLiteral("Bug Report"));
            for (const QString &value : crashed.ProStatus)
                EXPECT_TRUE(value.isEmpty());
            // Back in the fault dialog, which logged the fault once more.
            QFile log(tp.programPath(QStringLiteral("Error.log")));
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_EQ(log.readAll().count("LOMA-7581-407-53-1019100"), 2);
        });
    EXPECT_TRUE(shown.contains(QStringLiteral("/maps/My Map.map\r\n")));
    EXPECT_EQ(tp.exit().ends, 1);
}

// A context value may hold a line feed of its own: the clipboard and the
// kept file hold the text exactly as the preview was built, line feed and all.
TEST_F(ReportPreview, ALineFeedInsideAValueReachesTheClipboardAsItIs)
{
    tp.dialogs().expectModal(QStringLiteral("FrmCrashed"), [this](QWidget &w) {
        auto &crashed = static_cast<FrmCrashed &>(w);
        tp.dialogs().expectModal(QStringLiteral("FrmBugReport"), [this](QWidget &p) {
            tp.dialogs().expectMessageContaining("Bug Report.txt", "Bug Report");
            static_cast<FrmBugReport &>(p).Command3->click();
        });
        crashed.Command5->click();
        crashed.Command1->click();
    });
    FaultReport report;
    report.location = QStringLiteral("LOMA7581");
    report.step = QStringLiteral("1");
    report.number = QStringLiteral("53");
    report.context = {QStringLiteral("first\nsecond"), QStringLiteral("cr\rhere")};
    tp.ctx().reportFault(report);
    const std::string expected = std::string(header) + "Error Type:  LOMA-7581-1-53-1019100\r\n"
                                                       "\r\n"
                                                       "PROGRAM STATUS:\r\n"
                                                       "\r\n"
                                                       "first\nsecond\r\n"
                                                       "cr\rhere\r\n"
                                                       "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    QFile kept(tp.programPath("Bug Report.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), expected);
}

TEST_F(ReportPreview, ASecondPreviewAfterCancelStartsTickedWithEmptyStatusLines)
{
    preview(
        QStringLiteral("LOMA7581"),
        [](FrmBugReport &p) {
            p.ChkIncludeStatus->setChecked(false);
            p.Command4->click();
        },
        [this](FrmCrashed &crashed) {
            tp.dialogs().expectModal(QStringLiteral("FrmBugReport"), [](QWidget &w) {
                auto &p = static_cast<FrmBugReport &>(w);
                EXPECT_TRUE(p.ChkIncludeStatus->isChecked()) << "the preview was unloaded";
                EXPECT_TRUE(p.reportText().endsWith(
                    QStringLiteral("PROGRAM STATUS:\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n")));
                p.Command4->click();
            });
            crashed.Command5->click();
        });
}

TEST_F(ReportPreview, TheCloseBoxUnloadsThePreviewButKeepsTheContextValues)
{
    preview(
        QStringLiteral("LOMA7581"), [](FrmBugReport &p) { p.close(); },
        [](FrmCrashed &crashed) { EXPECT_EQ(crashed.ProStatus[0], QStringLiteral("/maps/My Map.map")); });
}

// The Escape key runs Cancel, which (unlike the close box) clears the values.
TEST_F(ReportPreview, EscIsCancel)
{
    preview(
        QStringLiteral("LOMA7581"), [](FrmBugReport &p) { QTest::keyClick(&p, Qt::Key_Escape); },
        [](FrmCrashed &crashed) { EXPECT_EQ(crashed.ProStatus[0], QString()); });
}

TEST_F(ReportPreview, PrivacyShowsTheMessageAndThePreviewStays)
{
    preview(QStringLiteral("LOMA7581"), [this](FrmBugReport &p) {
        tp.dialogs().expectMessageWith([](const MessageRequest &r) {
            EXPECT_EQ(r.title, QStringLiteral("Privacy Details"));
            EXPECT_EQ(r.icon, Msg::Information);
            EXPECT_EQ(r.text.toStdString(),
                      "The Bug Report contains information about the Error Type and \r\n"
                      "any Program Data that caused the Error During the Time of the crash... \r\n"
                      "The Report does not contain any information about your computer\r\n"
                      "Software, Hardware, System Details, Personal Info or user behaviour...\r\n"
                      "\r\n"
                      "What you view in the Preview pane is exactly what is transmitted to\r\n"
                      "the Vantrel Software Bug Report Page... Vantrel Software only uses\r\n"
                      "This report to determine the cause of the crash and to try and rectify\r\n"
                      "the problem in a future release. Reports are not Avaliable to any Person \r\n"
                      "Except for the Author and Webmaster.");
            return Msg::Ok;
        });
        p.Command2->click();
        EXPECT_FALSE(p.Text1->toPlainText().isEmpty());
        p.Command4->click();
    });
}

} // namespace
