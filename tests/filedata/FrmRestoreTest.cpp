#include "filedata/FrmRestore.h"
#include "frame/Conversions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FileBytes.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FrmRestoreTest : public ::testing::Test {
protected:
    FrmRestoreTest()
    {
        program.startFolders();
        program.ctx().state().Loading = true;
        program.ctx().state().dumpfile1 = program.programPath(QStringLiteral("Depend.dat"));
        QDir().mkpath(program.scratch(QStringLiteral("Duke3D")));
        QDir().mkpath(program.scratch(QStringLiteral("Maps")));
        program.ctx().frmOptions().pd->setText(program.scratch(QStringLiteral("Duke3D")));
        program.ctx().frmOptions().PF->setText(QStringLiteral("DUKE3D.EXE"));
        make(program.scratch(QStringLiteral("Duke3D/GAME.CON")), "the game's GAME.CON");
        make(program.scratch(QStringLiteral("Maps/Hollow.map")), "a map");
        make(program.scratch(QStringLiteral("Maps/game.con")), "the map's GAME.CON");
        make(program.scratch(QStringLiteral("Maps/sky.art")), "the map's sky");
    }

    FrmMain &main() { return program.ctx().frmMain(); }
    DependantLists &lists() { return program.ctx().dependantLists(); }

    static void make(const QString &path, const QByteArray &bytes) { ASSERT_TRUE(putFile(path, bytes)); }
    static QByteArray bytes(const QString &path) { return fileBytes(path); }

    // The copy of a launch of Hollow.map with its two dependants.
    Dependants::LaunchCopy copyForLaunch()
    {
        return Dependants::CopyDependants(
            program.ctx(), Dependants::inputs(program.ctx(), {QStringLiteral("game.con"), QStringLiteral("sky.art")},
                                              program.scratch(QStringLiteral("Maps/Hollow.map")),
                                              program.scratch(QStringLiteral("Maps/Hollow.map"))));
    }

    static QStringList rows(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    TestProgram program;
};

TEST_F(FrmRestoreTest, YesTakesTheCopiesOutPutsTheOriginalsBackAndEmptiesTheLists)
{
    ASSERT_TRUE(copyForLaunch().outcome.dependcopysuccess);
    EXPECT_TRUE(QFile::exists(program.ctx().state().dumpfile1));

    const QString game = program.scratch(QStringLiteral("Duke3D"));
    program.dialogs().expectModal(QStringLiteral("FrmRestore"), [&](QWidget &w) {
        auto &restore = static_cast<FrmRestore &>(w);
        EXPECT_EQ(restore.windowTitle().toStdString(), "Waiting for Hollow.map Game to Finish");
        EXPECT_EQ(rows(restore.List1),
                  (QStringList{QStringLiteral("Existing Files Backed up:"), game + QStringLiteral("/GAME.CON"),
                               QString(), QStringLiteral("Files Copied to The Duke Nukem Folder:"),
                               QStringLiteral("game.con"), QStringLiteral("sky.art")}));
        EXPECT_TRUE(restore.Command1->isDefault());
        restore.Command1->click();
        EXPECT_TRUE(restore.StatusBar1->currentMessage().startsWith(QStringLiteral("Moving ")));
    });
    EXPECT_EQ(FrmRestore::offer(program.ctx(), QStringLiteral("Hollow.map")), FrmRestore::Yes);

    EXPECT_EQ(bytes(game + QStringLiteral("/GAME.CON")).toStdString(), "the game's GAME.CON");
    EXPECT_FALSE(QFile::exists(game + QStringLiteral("/sky.art")));
    EXPECT_EQ(QDir(game).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(), "GAME.CON");
    EXPECT_FALSE(QFile::exists(program.ctx().state().dumpfile1));
    EXPECT_TRUE(lists().LstFilesCopied.isEmpty() && lists().LstFilesBackedup.isEmpty());
}

TEST_F(FrmRestoreTest, NoForgetsTheListsAndTheLogAndLeavesTheFiles)
{
    ASSERT_TRUE(copyForLaunch().outcome.dependcopysuccess);
    program.dialogs().expectModal(QStringLiteral("FrmRestore"),
                                  [](QWidget &w) { static_cast<FrmRestore &>(w).Command2->click(); });
    EXPECT_EQ(FrmRestore::offer(program.ctx(), QStringLiteral("Hollow.map")), FrmRestore::No);
    const QString game = program.scratch(QStringLiteral("Duke3D"));
    EXPECT_EQ(bytes(game + QStringLiteral("/GAME.CON")).toStdString(), "the map's GAME.CON");
    EXPECT_EQ(bytes(program.programPath(QStringLiteral("Depends/GAME.CON"))).toStdString(), "the game's GAME.CON");
    EXPECT_FALSE(QFile::exists(program.ctx().state().dumpfile1));
    EXPECT_TRUE(lists().LstFilesCopied.isEmpty() && lists().LstFilesBackedup.isEmpty());
}

// No while the log cannot be removed (its folder refuses, root included):
// the player is told, and the dialog stays open with its lists, so that the
// copies are still named and a later answer works on them.
TEST_F(FrmRestoreTest, NoWhileTheLogCannotBeRemovedKeepsTheDialogOpenWithItsLists)
{
    ASSERT_TRUE(copyForLaunch().outcome.dependcopysuccess);
    const DependantLists before = lists();
    const QString log = program.ctx().state().dumpfile1;
    auto locked = std::make_unique<ReadOnlyFolder>(program.programFolder());
    if (!locked->effective())
        GTEST_SKIP() << "no folder can be made read-only here";
    program.dialogs().expectModal(QStringLiteral("FrmRestore"), [&](QWidget &w) {
        auto &restore = static_cast<FrmRestore &>(w);
        restore.show();
        const QStringList shown = rows(restore.List1);
        program.dialogs().expectBox(QStringLiteral("            KIV Could not Remove the Following File...\r\n") + log +
                                        QStringLiteral("\r\nYou must use Windows Explorer to Delete this File "
                                                       "Manually."),
                                    QStringLiteral("File Error  105: 70"), Msg::OkOnly, Msg::Exclamation);
        restore.Command2->click();
        program.dialogs().verify();
        EXPECT_TRUE(restore.isVisible());
        EXPECT_EQ(rows(restore.List1), shown);
        EXPECT_EQ(lists().LstFilesCopied, before.LstFilesCopied);
        EXPECT_EQ(lists().LstFilesBackedup, before.LstFilesBackedup);
        locked.reset();
        restore.Command2->click();
        EXPECT_FALSE(restore.isVisible());
    });
    EXPECT_EQ(FrmRestore::offer(program.ctx(), QStringLiteral("Hollow.map")), FrmRestore::No);
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_TRUE(lists().LstFilesCopied.isEmpty() && lists().LstFilesBackedup.isEmpty());
    EXPECT_EQ(bytes(program.scratch(QStringLiteral("Duke3D/GAME.CON"))).toStdString(), "the map's GAME.CON");
}

// A log an earlier run left (the program ended during that game) names files
// still displaced. A later launch that copies nothing, of a map whose
// dependants are enabled but empty, shows the restore with "None" twice:
// neither button may delete that log, or nothing is left to name them.
TEST_F(FrmRestoreTest, ALogAnEarlierRunLeftOutlivesARestoreThatListsNothing)
{
    ASSERT_TRUE(copyForLaunch().outcome.dependcopysuccess);
    const QByteArray left = bytes(program.ctx().state().dumpfile1);
    lists().clear(); // as after a restart
    for (const auto &button : {&FrmRestore::Command2, &FrmRestore::Command1}) {
        program.dialogs().expectModal(QStringLiteral("FrmRestore"), [button](QWidget &w) {
            auto &restore = static_cast<FrmRestore &>(w);
            EXPECT_EQ(rows(restore.List1).join(QLatin1Char('|')).toStdString(),
                      "Existing Files Backed up:|None||Files Copied to The Duke Nukem Folder:|None");
            (restore.*button)->click();
        });
        FrmRestore::offer(program.ctx(), QStringLiteral("Other.map"));
        EXPECT_EQ(bytes(program.ctx().state().dumpfile1), left);
    }
    EXPECT_EQ(bytes(program.scratch(QStringLiteral("Duke3D/GAME.CON"))).toStdString(), "the map's GAME.CON");
}

TEST_F(FrmRestoreTest, BackupsAloneAreNotOfferedAndEmptyListsShowNone)
{
    lists().LstFilesBackedup = {program.scratch(QStringLiteral("Duke3D/GAME.CON"))};
    EXPECT_EQ(FrmRestore::offer(program.ctx(), QStringLiteral("Hollow.map")), FrmRestore::NotShown);
    EXPECT_EQ(lists().LstFilesBackedup.size(), 1);

    lists().clear();
    make(program.ctx().state().dumpfile1,
         "KIV Dependant Files Coping\r\nHollow.map\r\nnow\r\n \r\n<< Files Backed-up to "
         "Depends/\r\n\r\n<< Files Copied to The Duke Nukem Folder:\r\n<< FINISHED\r\n");
    program.dialogs().expectModal(QStringLiteral("FrmRestore"), [](QWidget &w) {
        auto &restore = static_cast<FrmRestore &>(w);
        EXPECT_EQ(rows(restore.List1).join(QLatin1Char('|')).toStdString(),
                  "Existing Files Backed up:|None||Files Copied to The Duke Nukem Folder:|None");
        restore.Command1->click();
    });
    EXPECT_EQ(FrmRestore::offer(program.ctx(), QStringLiteral("Hollow.map")), FrmRestore::Yes);
    EXPECT_FALSE(QFile::exists(program.ctx().state().dumpfile1));
}

TEST_F(FrmRestoreTest, EscapeDoesNotCloseIt)
{
    FrmRestore &restore = program.ctx().frmRestore();
    restore.show();
    QTest::keyClick(&restore, Qt::Key_Escape);
    EXPECT_TRUE(restore.isVisible());
    restore.hide();
}

TEST_F(FrmRestoreTest, ACopyThatFailsAfterCopyingRestoresBeforeTheFaultReport)
{
    const QString game = program.scratch(QStringLiteral("Duke3D"));
    // Once the first dependant stands in the game folder, the log can no
    // longer be written: a folder has taken its name.
    int committed = 0;
    program.files().onStep = [&](const char *point) {
        if (QByteArray(point) == "committed" && ++committed == 2) {
            QFile::remove(program.ctx().state().dumpfile1);
            QDir().mkpath(program.ctx().state().dumpfile1);
        }
    };
    program.dialogs()
        .expectBox(QStringLiteral("KIV will now restore the Dependant Files already Backed up..."),
                   QStringLiteral("Dependant Files"), Msg::OkOnly, Msg::Information)
        .expectModal(
            QStringLiteral("FrmRestore"),
            [this](QWidget &w) {
                auto &restore = static_cast<FrmRestore &>(w);
                EXPECT_EQ(rows(restore.List1).last().toStdString(), "game.con");
                QDir(program.ctx().state().dumpfile1).removeRecursively(); // the folder goes before the restore
                restore.Command1->click();
            })
        .expectModal(QStringLiteral("FrmCrashed"));
    const Dependants::LaunchCopy copied = copyForLaunch();
    program.files().onStep = nullptr;
    EXPECT_FALSE(copied.outcome.dependcopysuccess);
    EXPECT_EQ(copied.restore, FrmRestore::Yes);
    EXPECT_EQ(program.ctx().buffer().errform.toStdString(), "FCDE7351");
    EXPECT_EQ(program.ctx().buffer().errsection.toStdString(), "79");
    EXPECT_EQ(bytes(game + QStringLiteral("/GAME.CON")).toStdString(), "the game's GAME.CON");
    EXPECT_EQ(QDir(game).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(), "GAME.CON");
    EXPECT_TRUE(QDir(program.programPath(QStringLiteral("Depends"))).isEmpty());
}

} // namespace
