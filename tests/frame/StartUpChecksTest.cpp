#include "frame/StartUpChecks.h"
#include "filedata/FrmBackup.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class StartUpChecksTest : public ::testing::Test {
protected:
    QString journals() const { return QFileInfo(program.settingsFile()).absoluteDir().filePath("Operations"); }
    void put(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray content(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QByteArray jsonText(const QString &text) { return text.toUtf8().replace('\\', "\\\\").replace('"', "\\\""); }

    TestProgram program;
};

// A replace that a crash stopped with the old file moved aside: the start
// puts it back before anything else runs.
TEST_F(StartUpChecksTest, AnInterruptedReplaceIsTakenBackBeforeTheMainWindowLoads)
{
    const QString target = program.scratch("game/DUKE3D.CFG");
    const QString aside = program.scratch("game/.DUKE3D.CFG.kiv-old-1234abcd");
    const QString source = program.scratch("maps/DUKE3D.CFG");
    put(aside, "the player's configuration");
    put(source, "the map's configuration");
    put(journals() + "/interrupted.journal", "{\"operation\":\"copy\",\"phase\":\"placing\",\"steps\":[{\"from\":\"" +
                                                 jsonText(source) + "\",\"to\":\"" + jsonText(target) +
                                                 "\",\"aside\":\"" + jsonText(aside) + "\",\"part\":\"" +
                                                 jsonText(program.scratch("game/.DUKE3D.CFG.kiv-part-1234abcd")) +
                                                 "\",\"targetExisted\":true,\"copied\":false}]}");

    StartUpChecks::run(program.ctx());

    EXPECT_EQ(content(target), "the player's configuration");
    EXPECT_EQ(content(source), "the map's configuration");
    EXPECT_EQ(QDir(program.scratch("game")).entryList(QDir::Files | QDir::Hidden), QStringList{"DUKE3D.CFG"});
    EXPECT_EQ(QDir(journals()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(StartUpChecksTest, AJournalThatCannotBeReadIsKeptAndNamed)
{
    put(journals() + "/broken.journal", "{\"operation\":");
    program.dialogs().expectMessageWith([this](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Interrupted File Operation");
        EXPECT_EQ(r.text, "The journal " + journals() +
                              "/broken.journal of an interrupted file operation cannot be "
                              "read; it is kept.");
        EXPECT_EQ(r.icon, Msg::Exclamation);
        return Msg::Ok;
    });
    StartUpChecks::run(program.ctx());
    EXPECT_TRUE(QFile::exists(journals() + "/broken.journal"));
}

TEST_F(StartUpChecksTest, NothingInterruptedMeansNoQuestion)
{
    StartUpChecks::run(program.ctx());
    EXPECT_TRUE(program.dialogs().empty());
}

} // namespace

namespace {

// A settings file that cannot be parsed: the player is told once, the
// first-run page runs on the defaults, and its Ok saves nothing to the file
// and shows no fault.
TEST(StartUpSettings, ADamagedSettingsFileIsNamedOnceKeptAndTheRunGoesOnItsDefaults)
{
    const QByteArray damaged = "[KIV/Settings]\nFirst Run=1\n[KIV/Program Options\nVersion=4\n";
    TestProgram program(damaged);
    program.dialogs().expectBox("The settings file " + program.settingsFile() +
                                    " cannot be read (line 3: a section name without its closing ]).\r\n\r\n"
                                    "The file is kept as it is. KIV runs on its default settings this time and saves "
                                    "no change to them.\r\n\r\n"
                                    "Repair or remove the file, or name another settings file with KIV_SETTINGS, "
                                    "then start KIV again.",
                                "Settings File Kept", Msg::OkOnly, Msg::Exclamation);
    StartUpChecks::run(program.ctx());
    program.dialogs().verify();

    QDir().mkpath(program.programPath("Favorites"));
    FakeGameFolder game(program.scratch("Duke3D"));
    game.withProgram("DUKE3D.EXE")
        .withConfig({"[Setup]", "SetupVersion = \"1.5\""})
        .withFile("GAME.CON")
        .withGroupFile(26000000);
    program.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        FrmOptions &options = program.ctx().frmOptions();
        options.pdf->setText(game.file("DUKE3D.EXE"));
        options.enteredduke();
        options.ok->click();
    });
    program.dialogs().expectModal("FrmBackup", [&](QWidget &) { program.ctx().frmBackup().Command2->click(); });
    program.ctx().frmMain().load();
    EXPECT_EQ(program.exit().ends, 0);
    EXPECT_TRUE(program.dialogs().empty());
    EXPECT_EQ(program.stored("Settings", "First Run"), "1") << "this run's values stay with it";

    QFile file(program.settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

// An earlier-form file with a name no setting can have: the start tells
// what its rewrite left out, and the run goes on with the rest.
TEST(StartUpSettings, WhatTheRewriteOfAnEarlierFileLeftOutIsToldOnce)
{
    TestProgram program(QByteArray("[KIV]\nProgram%20Options\\Odd\\=x\nSettings\\First%20Run=1\n"));
    program.dialogs().expectBox("The settings file " + program.settingsFile() +
                                    " was in an earlier form and has been rewritten. These lines of it name no setting "
                                    "(a name begins or ends with a separator) and were left out:\r\n\r\n"
                                    "Program%20Options\\Odd\\=x",
                                "Settings File Rewritten", Msg::OkOnly, Msg::Information);
    StartUpChecks::run(program.ctx());
    EXPECT_TRUE(program.dialogs().empty());
    EXPECT_EQ(program.stored("Settings", "First Run"), "1");
}

TEST(StartUpSettings, AFileThatCanBeReadAsksNothing)
{
    TestProgram program(QByteArray("\xEF\xBB\xBF[KIV/Settings]\nFirst Run=1\n"));
    StartUpChecks::run(program.ctx());
    EXPECT_TRUE(program.dialogs().empty());
    program.store("Settings", "Window Top", "300");
    IniSettingsStore reopened(program.settingsFile());
    EXPECT_EQ(reopened.read("KIV", "Settings", "Window Top", ""), "300");
}

} // namespace
