#include "frame/FrmAbout.h"
#include "frame/LinkLabel.h"
#include "mainwindow/FrmMain.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AboutBox : public ::testing::Test {
protected:
    AboutBox()
    {
        tp.startFolders();
        tp.ctx().buffer().programversion = QStringLiteral("1.55");
        tp.ctx().buffer().Build = QStringLiteral("1000");
    }

    // The Help menu's "&About" shows the box; act runs while it is shown.
    void showAbout(std::function<void(FrmAbout &)> act)
    {
        tp.dialogs().expectModal(QStringLiteral("FrmAbout"), [act](QWidget &w) { act(static_cast<FrmAbout &>(w)); });
        tp.ctx().frmMain().mabout->trigger();
    }

    TestProgram tp;
};

TEST_F(AboutBox, NamesTheProgramVersionBuildAndMaker)
{
    showAbout([](FrmAbout &about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("  About"));
        EXPECT_EQ(about.Label1->text(), QStringLiteral("KIV 1.55  build 1000"));
        EXPECT_EQ(about.Label3->text(), QStringLiteral("Vantrel Software.  Australia"));
        EXPECT_EQ(about.Label9->text(), QStringLiteral("http://www.vantrel.com"));
        EXPECT_EQ(about.Command1->text(), QStringLiteral("&Close"));
        EXPECT_TRUE(about.Command1->isDefault());
        about.Command1->click();
    });
}

TEST_F(AboutBox, BothTextsOpenTheHomePageAndTheBoxStays)
{
    QPointer<FrmAbout> shown;
    showAbout([&shown](FrmAbout &about) {
        shown = &about;
        QTest::mouseClick(about.Label9, Qt::LeftButton);
        QTest::mouseClick(about.Label5, Qt::LeftButton);
        about.Command1->click();
    });
    EXPECT_EQ(tp.desktop().openedUrls,
              (QStringList{QStringLiteral("http://www.vantrel.com"), QStringLiteral("http://www.vantrel.com")}));
    EXPECT_EQ(tp.ctx().state().InternetSite, QStringLiteral("home"));
    EXPECT_EQ(&tp.ctx().frmAbout(), shown.data());
}

TEST_F(AboutBox, CloseHidesAndTheNextShowingRewritesTheVersionLine)
{
    QPointer<FrmAbout> first;
    showAbout([&first](FrmAbout &about) {
        first = &about;
        about.Label1->setText(QStringLiteral("changed"));
        about.Command1->click();
    });
    tp.ctx().buffer().Build = QStringLiteral("1001");
    showAbout([&first](FrmAbout &about) {
        EXPECT_EQ(&about, first.data()) << "Close only hides the box";
        EXPECT_EQ(about.Label1->text(), QStringLiteral("KIV 1.55  build 1001"));
        about.Command1->click();
    });
}

TEST_F(AboutBox, TheCloseBoxUnloadsItAndTheNextShowingBuildsItAfresh)
{
    QPointer<FrmAbout> first;
    showAbout([&first](FrmAbout &about) {
        first = &about;
        about.Label3->setText(QStringLiteral("changed"));
        about.close();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    showAbout([](FrmAbout &about) {
        EXPECT_EQ(about.Label3->text(), QStringLiteral("Vantrel Software.  Australia"));
        EXPECT_EQ(about.Label1->text(), QStringLiteral("KIV 1.55  build 1000"));
        about.Command1->click();
    });
}

} // namespace
