#include "launcher/ShellProg.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FileBytes.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class ShellProgTest : public ::testing::Test {
protected:
    ShellProgTest()
    {
        program.startFolders();
        QDir().mkpath(program.scratch(QStringLiteral("Duke Nukem 3D")));
        program.ctx().state().Loading = true; // the option boxes below keep their notices to themselves
        options().pd->setText(program.scratch(QStringLiteral("Duke Nukem 3D")));
        options().med->setText(program.scratch(QStringLiteral("Duke Nukem 3D")));
        program.ctx().selection().ls->setText(QStringLiteral("Duke3D.exe /l2 -map maps/mine.map"));
    }

    FrmMain &main() { return program.ctx().frmMain(); }
    FrmOptions &options() { return program.ctx().frmOptions(); }

    static QByteArray contents(const QString &path) { return fileBytes(path); }

    TestProgram program;
};

TEST_F(ShellProgTest, GameBatchIsWrittenAndTakesThePlaceOfTheLaunchString)
{
    options().batchpause->setChecked(true);
    ASSERT_TRUE(ShellProg::WriteGameBatch(program.ctx()));

    const QString batch = program.programPath(QStringLiteral("Shell.bat"));
    EXPECT_EQ(program.ctx().selection().ls->text().toStdString(), batch.toStdString());
    const QByteArray expected = "@echo off\r\n"
                                "Cls\r\n"
                                "echo *******************************************\r\n"
                                "echo *   MS-DOS Batch File For Duke Nukem 3D   *\r\n"
                                "echo *              Created by KIV             *\r\n"
                                "echo *******************************************\r\n"
                                "echo .\r\n"
                                "echo Ready to Load Duke3D.exe /l2 -map maps/mine.map\r\n"
                                "echo .\r\n"
                                "echo This Pause may be Disabled in the Advanced Section of the KIV Options Page...\r\n"
                                "pause\r\n"
                                "C:\r\n"
                                "cd C:\\\r\n"
                                "Duke3D.exe /l2 -map maps/mine.map\r\n"
                                "echo .\r\n"
                                "echo *******************************************\r\n"
                                "echo *   MS-DOS Batch File For Duke Nukem 3D   *\r\n"
                                "echo *              Created by KIV             *\r\n"
                                "echo *******************************************\r\n"
                                "echo .\r\n";
    EXPECT_EQ(contents(batch).toStdString(), expected.toStdString());
}

TEST_F(ShellProgTest, ANameTheBatchCannotTakeIsRefusedAndTheGameStartsDirectly)
{
    // A DOS name may hold "%", which a batch file would read as a variable.
    const QString odd = QStringLiteral("Duke3D.exe -map E:\\MAPS\\100%\\A.MAP");
    program.ctx().selection().ls->setText(odd);
    program.dialogs().expectBox(QStringLiteral("Cannot Create Batch File... This Name holds a Character that a Batch "
                                               "File cannot take (& | < > ^ % \"):\r\n") +
                                    odd,
                                QStringLiteral("Using Shell to Duke3D"), Msg::OkOnly, Msg::Exclamation);
    EXPECT_FALSE(ShellProg::WriteGameBatch(program.ctx()));
    EXPECT_EQ(program.ctx().selection().ls->text(), odd);
    EXPECT_FALSE(QFile::exists(program.programPath(QStringLiteral("Shell.bat"))));
    EXPECT_FALSE(program.ctx().launchCycle().DukeFail);
}

// A batch file runs in DOS: a game program built for this system starts
// directly, and a folder without a DOS name (the editor's long name, a game
// folder that is gone) cannot be changed to.
TEST_F(ShellProgTest, AGameDosCannotRunOrReachIsLoadedDirectly)
{
    const QString native = program.scratch(QStringLiteral("Duke Nukem 3D/duke3d"));
    QFile script(native);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    options().pdf->setText(native);
    program.dialogs().expectBox(QStringLiteral("Cannot Create Batch File... The Game Program is not an MS-DOS Program, "
                                               "so it cannot be Loaded from a Batch File. It will be Loaded "
                                               "Directly:\r\n") +
                                    native,
                                QStringLiteral("Using Shell to Duke3D"), Msg::OkOnly, Msg::Exclamation);
    EXPECT_FALSE(ShellProg::WriteGameBatch(program.ctx()));
    EXPECT_EQ(program.ctx().selection().ls->text().toStdString(), "Duke3D.exe /l2 -map maps/mine.map");

    options().pdf->setText(QString());
    const QString longName = program.scratch(QStringLiteral("Duke Nukem 3D/Build Tools"));
    QDir().mkpath(longName);
    options().med->setText(longName);
    program.dialogs().expectBox(QStringLiteral("Cannot Create Batch File... This Folder has no MS-DOS Name:\r\n") +
                                    longName,
                                QStringLiteral("Editor.bat Error  1- 5"), Msg::OkOnly, Msg::Critical);
    EXPECT_FALSE(ShellProg::WriteEditorBatch(program.ctx()));
    EXPECT_TRUE(program.ctx().launchCycle().DukeFail);
    EXPECT_FALSE(QFile::exists(program.programPath(QStringLiteral("Shell.bat"))));
    EXPECT_FALSE(QFile::exists(program.programPath(QStringLiteral("Editor.bat"))));

    // A game folder that is gone has no DOS form either: Shell.bat is refused
    // before it is written, and the game starts directly.
    program.ctx().launchCycle().DukeFail = false;
    const QString gone = program.scratch(QStringLiteral("Duke Nukem 3D/gone"));
    options().pd->setText(gone);
    program.dialogs().expectBox(QStringLiteral("Cannot Create Batch File... This Folder has no MS-DOS Name:\r\n") +
                                    gone,
                                QStringLiteral("Using Shell to Duke3D"), Msg::OkOnly, Msg::Exclamation);
    EXPECT_FALSE(ShellProg::WriteGameBatch(program.ctx()));
    EXPECT_EQ(main().ls->text().toStdString(), "Duke3D.exe /l2 -map maps/mine.map");
    EXPECT_FALSE(QFile::exists(program.programPath(QStringLiteral("Shell.bat"))));

    // A read-only Shell.bat of an earlier launch is made a normal file and
    // written over.
    options().pd->setText(program.scratch(QStringLiteral("Duke Nukem 3D")));
    const QString batch = program.programPath(QStringLiteral("Shell.bat"));
    QFile old(batch);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier launch's batch file\r\n");
    old.close();
    QFile::setPermissions(batch, QFileDevice::ReadOwner);
    ASSERT_TRUE(ShellProg::WriteGameBatch(program.ctx()));
    EXPECT_TRUE(contents(batch).startsWith("@echo off\r\n"));
    EXPECT_TRUE(QFile::permissions(batch) & QFileDevice::WriteOwner);
}

TEST_F(ShellProgTest, ABatchFileThatCannotBeCreatedIsToldAndTheLaunchStringStays)
{
    QDir().mkpath(program.programPath(QStringLiteral("Shell.bat"))); // a folder in its place
    program.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.text.startsWith(QStringLiteral("Cannot Create Batch File... Current File May be in Use.  ")))
            << r.text.toStdString();
        EXPECT_EQ(r.title.toStdString(), "Using Shell to Duke3D");
        EXPECT_EQ(r.icon, Msg::Exclamation);
        return Msg::Ok;
    });
    EXPECT_FALSE(ShellProg::WriteSetupBatch(program.ctx()));
    EXPECT_EQ(program.ctx().selection().ls->text().toStdString(), "Duke3D.exe /l2 -map maps/mine.map");
    EXPECT_FALSE(program.ctx().launchCycle().DukeFail);
}

TEST_F(ShellProgTest, EditorBatchLeavesTheLaunchStringAndAFailureSetsDukeFail)
{
    ASSERT_TRUE(ShellProg::WriteEditorBatch(program.ctx()));
    EXPECT_EQ(program.ctx().selection().ls->text().toStdString(), "Duke3D.exe /l2 -map maps/mine.map");
    EXPECT_TRUE(contents(program.programPath(QStringLiteral("Editor.bat")))
                    .startsWith("@echo off\r\ncd C:\\\r\nDuke3D.exe /l2 -map maps/mine.map\r\necho .\r\n"));

    QFile::remove(program.programPath(QStringLiteral("Editor.bat")));
    QDir().mkpath(program.programPath(QStringLiteral("Editor.bat")));
    program.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_EQ(r.text.toStdString(), "Cannot create Batch File to Load The Editor... The Batch File may be in use");
        EXPECT_TRUE(r.title.startsWith(QStringLiteral("Editor.bat Error  2- "))) << r.title.toStdString();
        EXPECT_EQ(r.icon, Msg::Critical);
        return Msg::Ok;
    });
    EXPECT_FALSE(ShellProg::WriteEditorBatch(program.ctx()));
    EXPECT_TRUE(program.ctx().launchCycle().DukeFail);
}

} // namespace
