// The setup program through the real main window over a DOS game: the plain
// start, the question, the preparation on a map or group file, the edit
// boxes, and what a refusal or failure leaves.

#include "launcher/SetupLaunch.h"
#include "filedata/FrmProperties.h"
#include "launcher/CompanionFixture.h"
#include "platform/CommandLine.h"

#include <QAction>

namespace {

const QString mapQuestion = QStringLiteral("Passing E1L1.MAP To Setup\r\n\r\nAre You Using Setup To Load This Map Into "
                                           "Duke Nukem?\r\n\r\nRight-Clicking the `Load Setup` Icon will Auto answer "
                                           "`No`.");
const QString setupPrompt = QStringLiteral("The New Launch String will Load Immediately...\r\nNOTE: It is not "
                                           "Recommended to Change the File that is about to Load.");

class SetupLaunchTest : public CompanionFixture {
protected:
    void askedAboutTheMap(Msg::Answer answer)
    {
        p.dialogs().expectBox(mapQuestion, "Loading Setup", Msg::YesNoCancel, Msg::Question, answer);
    }
    // The setup launch on E1L1.MAP with the system keys switched off for it
    // and the launch line edited first, up to the map question's Yes.
    void editedSetupOnTheMapWithKeysOff()
    {
        p.system().systemKeys = true;
        open();
        options().dskeys1->setChecked(true);
        main().mnueditls->trigger();
        click(main().ListView1, dosMap("E1L1.MAP"));
        askedAboutTheMap(Msg::Yes);
    }
    void expectNothingStarted()
    {
        EXPECT_TRUE(p.processes().starts.isEmpty());
        EXPECT_TRUE(history().isEmpty());
        EXPECT_EQ(fileBytes(dosMap("E1L1.KMP")), props(0));
    }
};

TEST_F(SetupLaunchTest, WithoutPassingSwitchesThePlainSetupStartsAtOnceAndNothingWaits)
{
    p.store("Program Options", "Exit after Launch", "1");
    open();
    tick(options().pass, false);
    click(main().ListView1, dosMap("E1L1.MAP"));
    main().mloadsetup->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, game.file("SETUP.EXE"));
    EXPECT_EQ(p.processes().starts[0].workingFolder, game.path());
    EXPECT_EQ(history().size(), 1);
    EXPECT_EQ(p.exit().ends, 0); // exit after launching needs a Yes or the right button
    EXPECT_EQ(fileBytes(dosMap("E1L1.KMP")), props(0));
}

TEST_F(SetupLaunchTest, TheRightButtonAnswersNoItselfAndMayEndTheProgram)
{
    p.store("Program Options", "Exit after Launch", "1");
    open();
    click(main().ListView1, dosMap("E1L1.MAP"));
    main().buttonReleased(CommandTable::Command::SetupRelease, 2);
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, game.file("SETUP.EXE"));
    EXPECT_EQ(p.exit().ends, 1);
    EXPECT_TRUE(p.ctx().buffer().tmp5.isEmpty());
}

TEST_F(SetupLaunchTest, NoStartsThePlainSetupAndCancelStartsNothing)
{
    p.store("Program Options", "Exit after Launch", "1");
    open();
    click(main().ListView1, dosMap("E1L1.MAP"));
    askedAboutTheMap(Msg::Cancel);
    main().mloadsetup->trigger();
    expectNothingStarted();

    askedAboutTheMap(Msg::No);
    main().mloadsetup->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, game.file("SETUP.EXE"));
    EXPECT_EQ(p.exit().ends, 0);
    EXPECT_EQ(fileBytes(dosMap("E1L1.KMP")), props(0));
}

TEST_F(SetupLaunchTest, YesOnAMapPreparesStartsItsDosFormAndWaitsForTheGame)
{
    open();
    click(main().ListView1, dosMap("E1L1.MAP"));
    askedAboutTheMap(Msg::Yes);
    expectGameWait();
    main().mloadsetup->trigger();
    p.dialogs().verify();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].commandLine, "Setup.exe -MAP C:\\MAPS\\E1L1.MAP");
    EXPECT_EQ(p.processes().starts[0].workingFolder, game.path());
    EXPECT_EQ(history().size(), 1);
    EXPECT_TRUE(history().at(0).endsWith("    Setup.exe -MAP C:\\MAPS\\E1L1.MAP"));
    EXPECT_TRUE(fileBytes(dosMap("E1L1.KMP")).contains("\r\nTimes Loaded = 1\r\n"));
    // The selection is the one from before, and the clean-up has run.
    EXPECT_EQ(main().umfi->text(), "E1L1.MAP");
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
}

struct LineCase {
    const char *what;
    const char *file;
    bool record;
    const char *setup;
};

class SetupLines : public SetupLaunchTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SetupLines, GiveTheSelectionsDosForm)
{
    const LineCase &c = GetParam();
    open();
    if (c.record)
        main().record->trigger();
    click(main().ListView1, dosMap(QLatin1String(c.file)));
    ASSERT_TRUE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_EQ(main().ls->text().toStdString(), c.setup);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SetupLines,
    ::testing::Values(LineCase{"map", "E1L1.MAP", false, "Setup.exe -MAP C:\\MAPS\\E1L1.MAP"},
                      LineCase{"lower_case_map", "e1l2.map", false, "Setup.exe -MAP C:\\MAPS\\E1L2.MAP"},
                      LineCase{"map_recorded", "E1L1.MAP", true, "Setup.exe -MAP C:\\MAPS\\E1L1.MAP /r"},
                      LineCase{"demo_not_passed", "DEMO1.DMO", false, "Setup.exe  "},
                      LineCase{"demo_recorded", "DEMO1.DMO", true, "Setup.exe   /r"}),
    [](const auto &info) { return std::string(info.param.what); });

TEST_F(SetupLaunchTest, AGroupFileIsCopiedAfterOkAndAFileOfItsNameIsBackedUpAfterYes)
{
    open();
    click(main().ListView1, dosMap("ADDON.GRP"));
    const QString copyQuestion = "The Group File Must be Copied to the Duke Nukem Folder First";
    const QString title = "Parsing Group File to Setup.exe";
    p.dialogs().expectBox(copyQuestion, title, Msg::OkCancel, Msg::Question, Msg::Cancel);
    EXPECT_FALSE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_FALSE(QFile::exists(game.file("ADDON.GRP")));

    p.dialogs().expectBox(copyQuestion, title, Msg::OkCancel, Msg::Question, Msg::Ok);
    ASSERT_TRUE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_EQ(main().ls->text(), "Setup.exe /gADDON.GRP");
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), "a file");

    // Again, with the same bytes in the game folder now: nothing more is
    // asked or backed up, and the line is made.
    main().ls->setText(QString());
    p.dialogs().expectBox(copyQuestion, title, Msg::OkCancel, Msg::Question, Msg::Ok);
    ASSERT_TRUE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_EQ(main().ls->text(), "Setup.exe /gADDON.GRP");
    EXPECT_FALSE(QFile::exists(p.programPath("Depends/ADDON.GRP")));

    // The game folder's own ADDON.GRP: replaced only after Yes, backed up first.
    touch(game.file("ADDON.GRP"), "the game's own");
    touch(dosMap("ADDON.GRP"), "the player's new one");
    const QString backup = p.programPath("Depends/ADDON.GRP");
    const QString replace = "The Duke Nukem Folder already holds a File named ADDON.GRP...\r\nReplace it? It will be "
                            "Backed up first to:\r\n" +
                            backup;
    p.dialogs().expectBox(copyQuestion, title, Msg::OkCancel, Msg::Question, Msg::Ok);
    p.dialogs().expectBox(replace, title, Msg::YesNo, Msg::Exclamation, Msg::No);
    EXPECT_FALSE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), "the game's own");

    p.dialogs().expectBox(copyQuestion, title, Msg::OkCancel, Msg::Question, Msg::Ok);
    p.dialogs().expectBox(replace, title, Msg::YesNo, Msg::Exclamation, Msg::Yes);
    ASSERT_TRUE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), "the player's new one");
    EXPECT_EQ(fileBytes(backup), "the game's own");

    // An older backup of that name is never replaced: nothing is copied.
    touch(dosMap("ADDON.GRP"), "a third one");
    p.dialogs().expectBox(copyQuestion, title, Msg::OkCancel, Msg::Question, Msg::Ok);
    p.dialogs().expectBox(replace, title, Msg::YesNo, Msg::Exclamation, Msg::Yes);
    p.dialogs().expectMessageContaining(" is already there. Nothing was Copied.", title);
    EXPECT_FALSE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), "the player's new one");
    EXPECT_EQ(fileBytes(backup), "the game's own");
}

TEST_F(SetupLaunchTest, AGroupFileOfTheGameFolderIsNeitherAskedAboutNorCopiedOntoItself)
{
    touch(game.file("addon.grp"), "in the game folder");
    p.store("Program Options", "Maps Dir", game.path());
    main().load();
    main().show();
    main().activated();
    QDeadlineTimer deadline(10000);
    while (main().ListView1->ItemCount() < 5 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(50);
    click(main().ListView1, game.file("addon.grp"));
    ASSERT_TRUE(SetupLaunch::DoSetupLS(p.ctx()));
    EXPECT_EQ(main().ls->text(), "Setup.exe /gaddon.grp");
    EXPECT_EQ(fileBytes(game.file("addon.grp")), "in the game folder");
    EXPECT_FALSE(QFile::exists(p.programPath("Depends/addon.grp")));
}

TEST_F(SetupLaunchTest, AMapWithoutADosNameIsRefusedBeforeAnythingIsWrittenOrSwitchedOff)
{
    p.system().systemKeys = true;
    open();
    options().dskeys1->setChecked(true);
    click(main().ListView1, dosMap("my level.map"));
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Loading Setup");
        return Msg::Yes;
    });
    p.dialogs().expectBox(DosView::noDosFormMessage(dosMap("my level.map")), "Load Error", Msg::OkOnly,
                          Msg::Exclamation);
    main().mloadsetup->trigger();
    expectNothingStarted();
    EXPECT_TRUE(p.system().systemKeyCalls.isEmpty());
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
}

TEST_F(SetupLaunchTest, AnEmptiedFirstEditStopsBeforeTheCountTheDependantsAndTheKeys)
{
    editedSetupOnTheMapWithKeysOff();
    p.dialogs().expectInput(editPrompt(), QString());
    main().mloadsetup->trigger();
    expectNothingStarted();
    EXPECT_TRUE(p.system().systemKeyCalls.isEmpty());
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
    EXPECT_EQ(main().umfi->text(), "E1L1.MAP");
}

TEST_F(SetupLaunchTest, CancelInTheSetupEditOrAFailedStartPutsThePreparationBack)
{
    editedSetupOnTheMapWithKeysOff();
    p.dialogs().expectInput(editPrompt(), "Setup.exe -MAP C:\\MAPS\\E1L1.MAP");
    p.dialogs().expectInputCancelled(setupPrompt);
    main().mloadsetup->trigger();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(p.system().systemKeyCalls, (QList<bool>{true, false}));
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);

    // An emptied setup box starts the line as it was offered.
    p.system().systemKeyCalls.clear();
    askedAboutTheMap(Msg::Yes);
    p.dialogs().expectInput(editPrompt(), "Setup.exe -MAP C:\\MAPS\\E1L1.MAP");
    p.dialogs().expectInput(setupPrompt, QString());
    p.processes().failWith = KivError(ErrNo::FileNotFound, QStringLiteral("File not found"));
    p.dialogs().expectBox("There was an error loading the Setup Program... Check The Location Settings in The program "
                          "options Page",
                          "Error  53", Msg::OkOnly, Msg::Exclamation);
    main().mloadsetup->trigger();
    EXPECT_EQ(p.system().systemKeyCalls, (QList<bool>{true, false}));
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
    EXPECT_EQ(history().size(), 1); // recorded before the start, not after the Cancel
}

TEST_F(SetupLaunchTest, ThroughShellBatTheSetupProgramIsNamedByItsDosForm)
{
    open();
    tick(options().ChkShellSetup);
    tick(options().pass, false);
    main().mloadsetup->trigger();
    const QString batch = p.programPath("Shell.bat");
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, batch);
    EXPECT_TRUE(history().at(0).endsWith("    " + batch));
    EXPECT_TRUE(fileBytes(batch).contains("\r\nC:\r\ncd C:\\\r\nC:\\SETUP.EXE\r\n")) << fileBytes(batch).constData();
}

TEST_F(SetupLaunchTest, AMissingSetupProgramIsNamedAndNothingElseHappens)
{
    QFile::remove(game.file("SETUP.EXE"));
    open();
    p.dialogs().expectBox("Cannot Find the Setup program (setup.exe)... Please Check The Duke3D Program Location in "
                          "the `Program Options` page is Correct",
                          game.file("Setup.exe"), Msg::OkOnly, Msg::Exclamation);
    main().mloadsetup->trigger();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_TRUE(main().ls->text().isEmpty());
}

TEST_F(SetupLaunchTest, InTheFavoritesTheChosenEntrysTargetIsPreparedAndTheSelectionComesBack)
{
    const QString favorites = p.programPath("Favorites");
    touch(QDir(favorites).filePath("Hollywood.kfe"),
          "<< Favorites Data File 1.55... Do Not Edit\r\n" + dosMap("E1L1.MAP").toLatin1() + "\r\n 2\r\n");
    open();
    // The explorer's tree stands elsewhere than the entry's target.
    main().FolderTree1->SelectNode(game.path());
    main().Image8->click();
    waitForItems(main().FavFile1, 1);
    click(main().FavFile1, QDir(favorites).filePath("Hollywood.kfe"));
    ASSERT_EQ(main().umdf, dosMap("E1L1.MAP"));
    askedAboutTheMap(Msg::Yes);
    expectGameWait();
    main().mloadsetup->trigger();
    p.dialogs().verify();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].commandLine, "Setup.exe -MAP C:\\MAPS\\E1L1.MAP");
    EXPECT_TRUE(fileBytes(dosMap("E1L1.KMP")).contains("\r\nTimes Loaded = 1\r\n"));
    EXPECT_EQ(main().umdf, dosMap("E1L1.MAP"));
    EXPECT_EQ(main().umfi->text(), "E1L1.MAP");
}

} // namespace
