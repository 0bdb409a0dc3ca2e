#include "mainwindow/FirstActivation.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void touchFile(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class FirstActivationTest : public ::testing::Test {
protected:
    FirstActivationTest() { p.startFolders(); }

    FrmMain &main() { return p.ctx().frmMain(); }
    FrmOptions &options() { return p.ctx().frmOptions(); }
    void soundCard(bool ticked, const QString &line)
    {
        p.ctx().state().Loading = true; // the page's reactions stay quiet
        options().ChkSetBlaster->setChecked(ticked);
        options().TxtSetBlaster->setText(line);
        p.ctx().state().Loading = false;
    }
    QString batch() { return p.programPath("Blaster.bat"); }

    TestProgram p;
};

TEST_F(FirstActivationTest, TheSoundCardLineIsWrittenAndStartedOncePerRun)
{
    soundCard(true, "SET BLASTER=A220 I5 D1 T6");
    FirstActivation::setBlaster(p.ctx()); // the file is new: nothing to report
    EXPECT_EQ(bytesOf(batch()), "SET BLASTER=A220 I5 D1 T6\r\n");
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts.first().program, batch());
    EXPECT_EQ(p.processes().starts.first().style, WindowStyle::MinimizedNoFocus);
    EXPECT_TRUE(p.ctx().state().DoneSetBlaster);

    QFile::remove(batch());
    FirstActivation::setBlaster(p.ctx());
    EXPECT_FALSE(QFile::exists(batch()));
    EXPECT_EQ(p.processes().starts.size(), 1);
}

TEST_F(FirstActivationTest, AlreadyRunOrNotTickedWritesNothing)
{
    soundCard(true, "SET BLASTER=A220 I5 D1 T6");
    p.ctx().state().DoneSetBlaster = true; // the switch build ran it during the first-run set-up
    FirstActivation::setBlaster(p.ctx());
    soundCard(false, "SET BLASTER=A220 I5 D1 T6");
    p.ctx().state().DoneSetBlaster = false;
    FirstActivation::setBlaster(p.ctx());
    EXPECT_FALSE(QFile::exists(batch()));
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

TEST_F(FirstActivationTest, ALineWithALineBreakIsRefused)
{
    soundCard(true, "SET BLASTER=A220\r\ndel *.*");
    p.dialogs().expectBox("Unable to Inilialise the Setblaster Command...", "Error  5", Msg::OkOnly, Msg::Exclamation);
    FirstActivation::setBlaster(p.ctx());
    EXPECT_FALSE(QFile::exists(batch()));
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_TRUE(p.ctx().state().DoneSetBlaster);
}

TEST_F(FirstActivationTest, AStartThatFailsIsReportedAndCountsAsDone)
{
    soundCard(true, "SET BLASTER=A220 I5 D1 T6");
    p.processes().failWith = KivError(ErrNo::FileNotFound, "no DOS runner");
    p.dialogs().expectBox("Unable to Inilialise the Setblaster Command...", "Error  53", Msg::OkOnly, Msg::Exclamation);
    FirstActivation::setBlaster(p.ctx());
    EXPECT_EQ(bytesOf(batch()), "SET BLASTER=A220 I5 D1 T6\r\n");
    EXPECT_TRUE(p.ctx().state().DoneSetBlaster);
}

// A start the player can mend names what is missing, as the switch build
// does, instead of the plain failure message.
TEST_F(FirstActivationTest, ARefusedStartSaysWhatIsMissing)
{
    soundCard(true, "SET BLASTER=A220 I5 D1 T6");
    p.processes().refuseWith = StartRefused(ErrNo::FileNotFound, "DOSBox is not installed.");
    p.dialogs().expectBox("DOSBox is not installed.", "Error  53", Msg::OkOnly, Msg::Exclamation);
    FirstActivation::setBlaster(p.ctx());
    EXPECT_TRUE(p.ctx().state().DoneSetBlaster);
}

TEST(UpdateReminder, ComesMoreThanSixtyDaysAfterTheRelease)
{
    EXPECT_EQ(FirstActivation::releaseDate(), QDate(2004, 11, 23));
    EXPECT_FALSE(FirstActivation::updateReminderDue(QDate(2005, 1, 22))); // 60 days
    EXPECT_TRUE(FirstActivation::updateReminderDue(QDate(2005, 1, 23)));  // 61 days
    EXPECT_FALSE(FirstActivation::updateReminderDue(QDate(2004, 11, 23)));
}

const char *const ReminderText = "This Version of KIV was released more than 60 days ago...\r\n"
                                 "\r\n"
                                 "            Do you want to Check for an update?";

TEST_F(FirstActivationTest, TheReminderIsOfferedOnceAfterTheFirstRunWhenThereIsAnUpdater)
{
    p.ctx().state().FirstTimeCheckUD = true;
    p.system().clock = QDateTime(QDate(2005, 1, 23), QTime(9, 0));
    // No updater comes with KIV: a question whose Yes could only fail is
    // not asked.
    FirstActivation::offerUpdate(p.ctx());
    EXPECT_FALSE(p.ctx().state().FirstTimeCheckUD);

    p.ctx().state().FirstTimeCheckUD = true;
    touchFile(p.programPath("update.EXE"));
    p.dialogs().expectBox(ReminderText, "Check for Update", Msg::YesNo, Msg::Information, Msg::Yes);
    FirstActivation::offerUpdate(p.ctx());
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts.at(0).program, p.programPath("update.EXE"));
    EXPECT_TRUE(p.processes().starts.at(0).arguments.isEmpty());
    EXPECT_FALSE(p.ctx().state().FirstTimeCheckUD);
    FirstActivation::offerUpdate(p.ctx()); // never again in this run
}

TEST_F(FirstActivationTest, TooEarlyOrNotAFirstRunAsksNothing)
{
    p.ctx().state().FirstTimeCheckUD = true;
    p.system().clock = QDateTime(QDate(2005, 1, 22), QTime(9, 0));
    FirstActivation::offerUpdate(p.ctx());
    p.ctx().state().FirstTimeCheckUD = false;
    p.system().clock = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
    FirstActivation::offerUpdate(p.ctx());
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

TEST(OldFavoritesSetting, TheOldFormatEndsInKfl)
{
    EXPECT_TRUE(FirstActivation::isOldFavoritesSetting("C:\\Games\\Kiv\\MyFavs.kfl"));
    EXPECT_TRUE(FirstActivation::isOldFavoritesSetting("/home/p/MyFavs.KfL"));
    EXPECT_FALSE(FirstActivation::isOldFavoritesSetting("/home/p/Kiv/Favorites"));
    EXPECT_FALSE(FirstActivation::isOldFavoritesSetting("/home/p/kfl"));
}

TEST_F(FirstActivationTest, TheDeferredTasksRunInTheirOrder)
{
    QStringList ran;
    p.ctx().state().FirstTimeCheckUD = true;
    touchFile(p.programPath("Update.exe"));
    options().TxtFavFileToUse->setText("/home/p/MyFavs.kfl");
    // The old setting is replaced first (the page refuses the options here:
    // no game is set), then the tips, then the reminder.
    p.dialogs().expectMessageWith([&](const MessageRequest &r) {
        ran << "options: " + r.title;
        return Msg::Ok;
    });
    p.dialogs().expectMessageWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Old Favorites Format Found");
        ran << "favorites";
        return Msg::No;
    });
    p.dialogs().expectMessageWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Check for Update");
        ran << "reminder";
        return Msg::No;
    });
    const QList<FirstActivation::Task> tasks = FirstActivation::deferredTasks(p.ctx(), [&] { ran << "tips"; });
    QStringList names;
    for (const FirstActivation::Task &task : tasks) {
        names << task.name;
        task.run();
    }
    EXPECT_EQ(names, (QStringList{"old favorites setting", "tips of the day", "update reminder"}));
    ASSERT_EQ(ran.size(), 4);
    EXPECT_EQ(ran.mid(1), (QStringList{"favorites", "tips", "reminder"}));
    EXPECT_EQ(options().TxtFavFileToUse->text(), p.programPath("Favorites"));
}

} // namespace
