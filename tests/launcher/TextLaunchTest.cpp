// The text viewer on the selected file and on the game's own files, the
// viewer alone and the game's help program, through the real main window.
// A viewer gets its file as its one argument.

#include "launcher/TextLaunch.h"
#include "launcher/FrmLSHistory.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/FakeDosProgram.h"

#include <QAction>
#include <QLineEdit>

namespace {

class TextLaunchTest : public MainWindowFixture {
protected:
    QStringList history() { return p.ctx().frmLSHistory().rows(); }
    const QString spaced = p.scratch("my maps/read me.txt");
};

TEST_F(TextLaunchTest, TheSelectedFileOpensAsTheViewersOneArgumentAndTheFolderComesBack)
{
    touch(spaced, "text");
    start();
    ASSERT_TRUE(QDir::setCurrent(p.scratch()));
    const QString before = QDir::currentPath();
    main().umdi->setText(QFileInfo(spaced).absolutePath());
    main().umfi->setText("read me.txt");
    main().umdf = spaced;
    main().loadtext();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, viewer);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{spaced});
    EXPECT_EQ(main().ls->text(), viewer + " \"" + spaced + "\"");
    EXPECT_TRUE(history().at(0).endsWith("    " + viewer + " \"" + spaced + "\""));
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(TextLaunchTest, TheEditBoxCancelStopsAnEmptiedBoxKeepsAndATypedLineStartsAsTyped)
{
    start();
    click(main().ListView1, inMaps("readme.txt"));
    main().mnueditls->trigger();
    const QString prompt = "The New Launch String will Load Immediately...\r\n\r\n"
                           "NOTE: It is not Recommended to Change the File that is about to Load.";
    p.dialogs().expectInputCancelled(prompt);
    main().loadtext();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_TRUE(history().isEmpty());

    p.dialogs().expectInput(prompt, QString());
    main().loadtext();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{inMaps("readme.txt")});

    p.dialogs().expectInput(prompt, viewer + " \"" + inMaps("notes.zip") + "\"");
    main().loadtext();
    ASSERT_EQ(p.processes().starts.size(), 2);
    EXPECT_EQ(p.processes().starts[1].commandLine, viewer + " \"" + inMaps("notes.zip") + "\"");
}

TEST_F(TextLaunchTest, NoSelectionOrNoViewerIsToldAndNothingStarts)
{
    start();
    p.dialogs().expectBox("You must select a File to View...", "View Error", Msg::OkOnly, Msg::Exclamation);
    main().loadtext();
    click(main().ListView1, inMaps("readme.txt"));
    options().npdf->setText(p.scratch("bin/gone"));
    p.dialogs().expectBox("Cannot Find the text viewer... Check the Location in the Program options.",
                          p.scratch("bin/gone"), Msg::OkOnly, Msg::Exclamation);
    main().loadtext();
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

struct GameFileCase {
    const char *what;
    TextLaunch::GameFile file;
    const char *onDisk;  // the file as the game folder holds it; null: missing
    const char *missing; // the name the viewer then gets
    const char *message;
};

class GameFiles : public TextLaunchTest, public ::testing::WithParamInterface<GameFileCase> {};

TEST_P(GameFiles, OpenTheFileOnDiskAndPutTheLineBack)
{
    const GameFileCase &c = GetParam();
    start();
    QFile::remove(game.file("GAME.CON"));
    if (c.onDisk)
        touch(game.file(QLatin1String(c.onDisk)));
    main().ls->setText("earlier");
    QString opened = game.file(QLatin1String(c.onDisk ? c.onDisk : c.missing));
    if (!c.onDisk)
        p.dialogs().expectBox(QLatin1String(c.message), "File Error", Msg::OkOnly, Msg::Exclamation);
    TextLaunch::editGameFile(p.ctx(), c.file);
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, viewer);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{opened});
    EXPECT_EQ(main().ls->text(), "earlier");
    EXPECT_TRUE(history().at(0).endsWith("    " + viewer + " \"" + opened + "\""));
}

INSTANTIATE_TEST_SUITE_P(
    Items, GameFiles,
    ::testing::Values(GameFileCase{"game_con_upper_case", TextLaunch::GameFile::GameCon, "GAME.CON", nullptr, nullptr},
                      GameFileCase{"defs_con", TextLaunch::GameFile::DefsCon, "defs.con", nullptr, nullptr},
                      GameFileCase{"config", TextLaunch::GameFile::Config, "DUKE3D.CFG", nullptr, nullptr},
                      GameFileCase{"user_con_missing", TextLaunch::GameFile::UserCon, nullptr, "User.con",
                                   "Cannot Find The User.con File..."},
                      GameFileCase{"game_con_missing", TextLaunch::GameFile::GameCon, nullptr, "Game.con",
                                   "Cannot Find The Game.con File..."}),
    [](const auto &info) { return std::string(info.param.what); });

TEST_F(TextLaunchTest, AGameFileWithoutAViewerOrWhoseStartFailsIsTold)
{
    start();
    main().egc->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);

    p.processes().failWith = KivError(ErrNo::FileNotFound, "File not found");
    p.dialogs().expectBox("Cannot Load Game.con file... File not found", ProgramContext::programTitle(), Msg::OkOnly,
                          Msg::NoIcon);
    main().egc->trigger();
    p.dialogs().expectBox("Cannot Load Text Viewer... Please Check the Location in the 'Program Options' Page",
                          "Loading Error", Msg::OkOnly, Msg::Exclamation);
    main().mnueditconfig->trigger();
    EXPECT_EQ(main().ls->text(), viewer + " \"" + game.file("DUKE3D.CFG") + "\""); // left by the failure

    p.processes().failWith.reset();
    options().npdf->setText(QString());
    p.dialogs().expectBox("Cannot Find The Defs.con File...", "File Error", Msg::OkOnly, Msg::Exclamation);
    p.dialogs().expectBox("Cannot Load Text Viewer... Please Enter the Location in the 'Program Options' Page",
                          "Loading Error", Msg::OkOnly, Msg::Exclamation);
    main().edef->trigger();
    EXPECT_EQ(p.processes().starts.size(), 1);
}

TEST_F(TextLaunchTest, TheViewerAloneAndTheHelpProgramRecordTheirOwnPaths)
{
    ASSERT_TRUE(FakeDosProgram::write(game.file("dn3dhelp.exe")));
    start();
    main().ls->setText("earlier");
    main().ltx->trigger();
    main().d3h->trigger();
    ASSERT_EQ(p.processes().starts.size(), 2);
    EXPECT_EQ(p.processes().starts[0].program, viewer);
    EXPECT_TRUE(p.processes().starts[0].arguments.isEmpty());
    EXPECT_EQ(p.processes().starts[1].program, game.file("dn3dhelp.exe"));
    EXPECT_EQ(p.processes().starts[1].workingFolder, game.path());
    EXPECT_EQ(QDir::currentPath(), game.path());
    EXPECT_EQ(main().ls->text(), "earlier");
    ASSERT_EQ(history().size(), 2);
    EXPECT_TRUE(history().at(0).endsWith("    " + viewer));
    EXPECT_TRUE(history().at(1).endsWith("    " + game.file("dn3dhelp.exe")));
}

TEST_F(TextLaunchTest, NoViewerAloneAndNoHelpProgramAreToldWithoutAStart)
{
    start();
    options().npdf->setText(QString());
    p.dialogs().expectBox("An Error occured loading The Text Viewer...", "Error  3: 53", Msg::OkOnly, Msg::Exclamation);
    main().ltx->trigger();
    EXPECT_EQ(main().ls->text(), QString());
    p.dialogs().expectBox("Cannot Find Duke3Dd Help File... Make Sure it is in The Duke Nukem Folder.", "Loading Error",
                          Msg::OkOnly, Msg::Exclamation);
    main().d3h->trigger();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(history().size(), 1); // the viewer alone is recorded before it fails
}

} // namespace
