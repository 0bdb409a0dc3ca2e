// The dependant log dialog and the backup files dialog over the real main
// window: a log left by a killed launch is offered at the next start and
// before the next copy, Yes brings the game folder back byte for byte, No
// discards the log, and a log that cannot be read is kept.

#include "filedata/Dependants.h"
#include "filedata/FrmDependExists.h"
#include "filedata/FrmDependantsData.h"
#include "frame/Conversions.h"
#include "frame/LinkLabel.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/FileBytes.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class DependantLogDialog : public MainWindowFixture {
protected:
    DependantLogDialog()
    {
        touch(game.file("GAME.CON"), "the game's own GAME.CON");
        touch(inAddons("DEP.MAP"), "a map");
        touch(inAddons("game.con"), "the map's GAME.CON");
        touch(inAddons("TILES020.ART"), "the map's tiles");
        before = folderFiles(game.path());
    }

    // A folder of the player's add-ons, outside the maps folder the explorer shows.
    QString inAddons(const QString &name) const { return QDir(p.scratch("addons")).filePath(name); }

    DependantInputs inputs()
    {
        DependantInputs in;
        in.entries = {QStringLiteral("game.con"), QStringLiteral("TILES020.ART")};
        in.target = inAddons("DEP.MAP");
        in.gameFolder = game.path();
        in.programFolder = p.programFolder();
        in.logPath = p.programPath("Depend.dat");
        in.launchedPath = inAddons("DEP.MAP");
        in.gameProgram = QStringLiteral("DUKE3D.EXE");
        in.now = QDateTime(QDate(2026, 12, 14), QTime(19, 44, 0));
        return in;
    }

    // A launch's copy in a child that is killed at the file layer's last
    // step: the dependants stand in the game folder, and nothing put them back.
    void killedLaunch()
    {
        const pid_t child = fork();
        if (child == 0) {
            ScriptedDialogs none;
            DependantLists lists;
            int committed = 0;
            p.files().onStep = [&](const char *point) {
                if (QByteArray(point) == "committed" && ++committed == 3)
                    _exit(7); // the backup, the first copy, the second copy
            };
            Dependants::CopyDependants(inputs(), lists, none, p.files());
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
        ASSERT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the map's GAME.CON"));
        ASSERT_EQ(fileBytes(game.file("TILES020.ART")), QByteArray("the map's tiles"));
        // What the next start does before the main window loads.
        EXPECT_TRUE(p.files().recoverInterrupted().isEmpty());
    }

    void waitForTheDeferredTasks()
    {
        QDeadlineTimer deadline(10000);
        while (main().Timer2->isActive() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    static QStringList rows(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    QMap<QString, QByteArray> before;
};

} // namespace

TEST_F(DependantLogDialog, ALogLeftByAKilledLaunchIsOfferedAtTheNextStartAndYesBringsTheGameFolderBack)
{
    killedLaunch();
    p.dialogs().expectModal("FrmDependantsData", [&](QWidget &w) {
        auto &dialog = static_cast<FrmDependantsData &>(w);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Restore Dependant Files"));
        EXPECT_EQ(dialog.Label1->text(), DependantLog::failedExplanation());
        EXPECT_EQ(
            rows(dialog.List1),
            (QStringList{"Map/Group File Played:  " + inAddons("DEP.MAP"),
                         "Played on:  " + Conv::dateTimeText(QDateTime(QDate(2026, 12, 14), QTime(19, 44, 0))), " ",
                         "Existing Files Backed up to The Folder " + p.programPath("Depends"), "FileName:GAME.CON",
                         "FileSize:23", " ", "Files Copied to the Duke3D Folder:", "FileName: " + inAddons("game.con"),
                         "FileSize: 18", "FileName: " + inAddons("TILES020.ART"), "FileSize: 15"}));
        dialog.Command1->click();
    });
    start();
    waitForTheDeferredTasks();
    p.dialogs().verify();
    EXPECT_EQ(folderFiles(game.path()), before);
    EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
}

TEST_F(DependantLogDialog, NoDiscardsTheLogAndLeavesTheFilesAndViewDataOpensItInTheViewer)
{
    killedLaunch();
    p.dialogs().expectModal("FrmDependantsData", [&](QWidget &w) {
        auto &dialog = static_cast<FrmDependantsData &>(w);
        dialog.Command3->click();
        dialog.Command2->click();
    });
    start();
    waitForTheDeferredTasks();
    p.dialogs().verify();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts.at(0).program, viewer);
    EXPECT_EQ(p.processes().starts.at(0).arguments, QStringList{p.programPath("Depend.dat")});
    EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
    EXPECT_EQ(fileBytes(game.file("TILES020.ART")), QByteArray("the map's tiles"));
}

// Exit after launch leaves the log; the next launch of a map with dependants
// offers it before it copies anything, and the game folder comes back whole
// after the game.
TEST_F(DependantLogDialog, ALogLeftByAnExitAfterLaunchIsOfferedBeforeTheNextCopy)
{
    touch(inAddons("DEP.kmp"), "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 0\r\n"
                               "Last Loaded = Never\r\nDuke Options = 0\r\nSingle Player = 0\r\nDuke Match = 0\r\n"
                               "Cooperative = 0\r\nRating = 1\r\nDesign = 0\r\nDifficultness = 0\r\nMap Size = 0\r\n"
                               "Description = \r\n\r\n###End Description\r\nDependants = 1\r\nFile 0 = game.con\r\n"
                               "File 1 = TILES020.ART\r\n<< END OF FILE >>\r\n");
    start();
    main().Timer2->stop();
    DependantInputs in = inputs();
    in.exitAfterLaunch = true;
    DependantLists lists;
    ASSERT_TRUE(Dependants::CopyDependants(in, lists, p.dialogs(), p.files()).dependcopysuccess);

    main().umdi->setText(p.scratch("addons"));
    main().umfi->setText(QStringLiteral("DEP.MAP"));
    main().umdf = inAddons("DEP.MAP");
    main().loadpropsreg();
    p.dialogs().expectModal("FrmDependantsData", [&](QWidget &w) {
        auto &dialog = static_cast<FrmDependantsData &>(w);
        EXPECT_EQ(dialog.Label1->text(), DependantLog::exitedExplanation());
        EXPECT_TRUE(fileBytes(p.programPath("Depend.dat")).contains("<< EXIT AFTER LAUNCH"));
        dialog.Command1->click();
        EXPECT_EQ(folderFiles(game.path()), before);
    });
    p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
        EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the map's GAME.CON"));
        p.dialogs().expectModal("FrmRestore", [](QWidget &r) { r.findChild<QPushButton *>("Command1")->click(); });
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(folderFiles(game.path()), before);
    EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
}

TEST_F(DependantLogDialog, ALogThatCannotBeReadIsKeptAndTheBackupFilesAreOffered)
{
    killedLaunch();
    QFile log(p.programPath("Depend.dat"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write("KIV Dependant Files Coping\r\n" + inAddons("DEP.MAP").toLatin1() + "\r\n");
    log.close();
    const QByteArray damaged = fileBytes(p.programPath("Depend.dat"));

    p.dialogs().expectBox("The Dependant Files Copied over From the Following Game:\r\n" + inAddons("DEP.MAP") +
                              "\r\nWere Possibly not Restored due to Errors in the Data File.\r\n\r\n"
                              "The Data File is kept as:\r\n" +
                              p.programPath("Depend.bad"),
                          "Dependant Files Error  16", Msg::OkOnly, Msg::Exclamation);
    p.dialogs().expectModal("FrmDependExists", [&](QWidget &w) {
        auto &dialog = static_cast<FrmDependExists &>(w);
        EXPECT_EQ(rows(dialog.File1), QStringList{"GAME.CON"});
        EXPECT_EQ(dialog.Label8->text(), "Backup Folder: " + p.programPath("Depends"));
        // Nothing selected: every command says so.
        p.dialogs().expectBox("There are no Files Selected...    ", "File Error", Msg::OkOnly, Msg::Exclamation);
        emit dialog.Label2->clicked();
        dialog.File1->item(0)->setSelected(true);
        p.dialogs().expectBox(game.file("GAME.CON") + " already exists.\r\n\r\nDo you want to replace it with " +
                                  p.programPath("Depends/GAME.CON") + "?",
                              "Confirm File Replace", Msg::YesNo, Msg::Question, Msg::Yes);
        emit dialog.Label2->clicked();
        EXPECT_EQ(dialog.File1->count(), 0);
        dialog.Command1->click();
    });
    start();
    waitForTheDeferredTasks();
    p.dialogs().verify();
    EXPECT_EQ(fileBytes(p.programPath("Depend.bad")), damaged);
    EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
    EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the game's own GAME.CON"));
}

TEST_F(DependantLogDialog, TheBackupFilesDialogDeletesToTheTrashAndViewsOneFileAtATime)
{
    QDir().mkpath(p.programPath("Depends"));
    touch(p.programPath("Depends/GAME.CON"), "old");
    touch(p.programPath("Depends/USER.CON"), "older");
    start();
    main().Timer2->stop();
    p.dialogs().expectModal("FrmDependExists", [&](QWidget &w) {
        auto &dialog = static_cast<FrmDependExists &>(w);
        EXPECT_EQ(rows(dialog.File1), (QStringList{"GAME.CON", "USER.CON"}));
        dialog.File1->selectAll();
        p.dialogs().expectBox("You can only Select one File to View at a Time...", "Multiple Selctions", Msg::OkOnly,
                              Msg::Exclamation);
        emit dialog.Label6->clicked();
        p.dialogs().expectBox("You can only View one Properties at a Time...", "Multiple Selctions", Msg::OkOnly,
                              Msg::Exclamation);
        emit dialog.Label4->clicked();
        p.dialogs().expectBox("Are you sure you want to Delete these Files", "Delete Files", Msg::YesNo, Msg::Question,
                              Msg::No);
        emit dialog.Label5->clicked();
        EXPECT_EQ(dialog.File1->count(), 2);

        dialog.File1->clearSelection();
        dialog.File1->item(1)->setSelected(true);
        emit dialog.Label6->clicked();
        emit dialog.Label4->clicked();
        p.dialogs().expectBox("Are you sure you want to Delete these Files", "Delete Files", Msg::YesNo, Msg::Question,
                              Msg::Yes);
        emit dialog.Label5->clicked();
        EXPECT_EQ(rows(dialog.File1), QStringList{"GAME.CON"});
        dialog.Command2->click();
        dialog.Command1->click();
    });
    FrmDependExists::offer(p.ctx());
    p.dialogs().verify();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts.at(0).arguments, QStringList{p.programPath("Depends/USER.CON")});
    EXPECT_EQ(p.desktop().properties, QStringList{p.programPath("Depends/USER.CON")});
    EXPECT_EQ(p.desktop().openedFiles, QStringList{p.programPath("Depends")});
    EXPECT_FALSE(QFile::exists(p.programPath("Depends/USER.CON")));
    EXPECT_TRUE(QDir(p.scratch("data/Trash/files")).exists(QStringLiteral("USER.CON")));
}
