// The map editor through the real main window over a DOS game: the command
// line with the map's DOS form, Editor.bat, the keystrokes past the opening
// screen, the wait for the player, and what a refusal leaves.

#include "launcher/CompanionFixture.h"
#include "platform/CommandLine.h"
#include "support/ReadOnlyFolder.h"

#include <QAction>

namespace {

const QString finished = QStringLiteral("Click OK when you have Finished Editing the Map...");
const QString waitTitle = QStringLiteral("Waiting For Editing to Finish");

class EditorLaunchTest : public CompanionFixture {
protected:
    QString editor() const { return game.file("BUILD.EXE"); }
    void expectTheWait() { p.dialogs().expectBox(finished, waitTitle, Msg::OkOnly, Msg::Question); }
};

struct LineCase {
    const char *what;
    const char *file;
    const char *before;
    const char *after;
    bool asked; // the file is no map: Load Anyway?
    const char *tail;
};

class EditorLines : public EditorLaunchTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(EditorLines, GiveTheMapsDosFormAndTheArgumentsAsTyped)
{
    const LineCase &c = GetParam();
    open();
    options().sbf->setText(QLatin1String(c.before));
    options().saf->setText(QLatin1String(c.after));
    click(main().ListView1, dosMap(QLatin1String(c.file)));
    if (c.asked)
        p.dialogs().expectBox("This File does not appear to be a Map file... Load Anyway?", QLatin1String(c.file),
                              Msg::YesNo, Msg::Exclamation, Msg::Yes);
    expectTheWait();
    main().EditMap(); // as the context menu's item: any file, asked about
    const QString tail = QString::fromLatin1(c.tail);
    EXPECT_EQ(main().ls->text(), editor() + tail);
    ASSERT_EQ(p.processes().starts.size(), 1);
    // The editor by its whole path (quoted), the tail byte for byte.
    EXPECT_EQ(p.processes().starts[0].commandLine, CommandLine::quote(editor()) + tail);
    EXPECT_EQ(p.processes().starts[0].workingFolder, game.path());
    ASSERT_EQ(history().size(), 1);
    EXPECT_TRUE(history().at(0).endsWith("    " + editor() + tail));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, EditorLines,
    ::testing::Values(LineCase{"map", "E1L1.MAP", "", "", false, " C:\\MAPS\\E1L1.MAP"},
                      LineCase{"lower_case_map_no_question", "e1l2.map", "  ", "", false, " C:\\MAPS\\E1L2.MAP"},
                      LineCase{"arguments", "E1L1.MAP", "-b", "x  y", false, " -b C:\\MAPS\\E1L1.MAP x  y"},
                      LineCase{"not_a_map_after_yes", "DEMO1.DMO", "", "", true, " C:\\MAPS\\DEMO1.DMO"}),
    [](const auto &info) { return std::string(info.param.what); });

TEST_F(EditorLaunchTest, TheKeysPassTheOpeningScreenOfTheEditorJustStartedAndAFailureIsPassedOver)
{
    open();
    click(main().ListView1, dosMap("E1L1.MAP"));
    expectTheWait();
    main().emap->trigger(); // the fake desktop cannot send them: no fault follows
    ASSERT_EQ(p.desktop().sentKeys.size(), 1);
    EXPECT_EQ(p.desktop().sentKeys[0].keys, "{Sleep 1}:0{Sleep 1}:0{Sleep 1}:0");
    EXPECT_EQ(p.desktop().sentKeys[0].processId, p.processes().lastProcessId());

    main().oedit->trigger();
    ASSERT_EQ(p.desktop().sentKeys.size(), 2);
    EXPECT_EQ(p.desktop().sentKeys[1].keys, "{Sleep 1}:g");
    EXPECT_EQ(p.processes().starts[1].commandLine, CommandLine::quote(editor()));
    EXPECT_TRUE(main().ls->text().isEmpty());
    EXPECT_EQ(history().size(), 1); // the editor alone, started directly, is not recorded
    EXPECT_EQ(p.system().pauses, (QList<int>{1000, 1000, 1000}));

    // Opening screen not suppressed: no keys.
    tick(options().sbos, false);
    main().oedit->trigger();
    EXPECT_EQ(p.desktop().sentKeys.size(), 2);
}

TEST_F(EditorLaunchTest, ThroughEditorBatTheEditorIsNamedByItsDosFormAndTheHistoryKeepsItsOwnLine)
{
    open();
    tick(options().uspflme);
    click(main().ListView1, dosMap("E1L1.MAP"));
    expectTheWait();
    main().emap->trigger();
    const QString batch = p.programPath("Editor.bat");
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, batch);
    EXPECT_EQ(main().ls->text(), batch);
    EXPECT_TRUE(history().at(0).endsWith("    " + editor() + " C:\\MAPS\\E1L1.MAP"));
    EXPECT_TRUE(fileBytes(batch).startsWith("@echo off\r\ncd C:\\\r\nC:\\BUILD.EXE C:\\MAPS\\E1L1.MAP\r\n"))
        << fileBytes(batch).constData();
}

TEST_F(EditorLaunchTest, AnEditorBatThatCannotBeWrittenStartsNothingNotEvenAnOlderOne)
{
    p.system().systemKeys = true;
    open();
    options().dskeys2->setChecked(true);
    tick(options().uspflme);
    touch(p.programPath("Editor.bat"), "@echo off\r\nREM an older one\r\n");
    ReadOnlyFolder locked(p.programFolder());
    if (!locked.effective())
        GTEST_SKIP() << "the program folder cannot be made read-only here";
    click(main().ListView1, dosMap("E1L1.MAP"));
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.title.startsWith("Editor.bat Error")) << r.title.toStdString();
        return Msg::Ok;
    });
    main().emap->trigger();
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.title.startsWith("Editor.bat Error")) << r.title.toStdString();
        return Msg::Ok;
    });
    main().oedit->trigger();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(p.system().systemKeyCalls, (QList<bool>{true, false, true, false}));
}

TEST_F(EditorLaunchTest, RefusalsComeBeforeTheKeysAreSwitchedOff)
{
    p.system().systemKeys = true;
    open();
    options().dskeys2->setChecked(true);

    // A map without a DOS name.
    click(main().ListView1, dosMap("my level.map"));
    p.dialogs().expectBox(DosView::noDosFormMessage(dosMap("my level.map")), "Loading Error", Msg::OkOnly,
                          Msg::Exclamation);
    main().emap->trigger();

    // Not a map, and No.
    click(main().ListView1, dosMap("DEMO1.DMO"));
    p.dialogs().expectBox("This File does not appear to be a Map file... Load Anyway?", "DEMO1.DMO", Msg::YesNo,
                          Msg::Exclamation, Msg::No);
    main().EditMap();

    // No editor where the options say.
    options().medf->setText("None Found");
    p.dialogs().expectBox("Cannot find the Map Editor... Check the Location in the program Options setup. ",
                          "Invalid File", Msg::OkOnly, Msg::Exclamation);
    main().EditMap();
    p.dialogs().expectBox("Could not find The Map Editor... Check the Location in the program options setup.",
                          "File Error (334)", Msg::OkOnly, Msg::Exclamation);
    main().oedit->trigger();

    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_TRUE(p.system().systemKeyCalls.isEmpty());
}

TEST_F(EditorLaunchTest, CancelInTheEditBoxStopsTheStartAndAnEmptiedBoxKeepsTheLine)
{
    p.system().systemKeys = true;
    open();
    options().dskeys2->setChecked(true);
    main().mnueditls->trigger();
    click(main().ListView1, dosMap("E1L1.MAP"));
    p.dialogs().expectInputCancelled(editPrompt());
    main().emap->trigger();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(p.system().systemKeyCalls, (QList<bool>{true, false}));

    p.dialogs().expectInput(editPrompt(), QString());
    expectTheWait();
    main().emap->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].commandLine, CommandLine::quote(editor()) + " C:\\MAPS\\E1L1.MAP");

    p.dialogs().expectInput(editPrompt(), "BUILD.EXE C:\\MAPS\\E1L2.MAP");
    p.dialogs().expectBox("Click `OK` When You Have Finished with the Editor", "Map Editor Loaded", Msg::OkOnly,
                          Msg::Information);
    main().oedit->trigger();
    ASSERT_EQ(p.processes().starts.size(), 2);
    EXPECT_EQ(p.processes().starts[1].commandLine, "BUILD.EXE C:\\MAPS\\E1L2.MAP");
    EXPECT_EQ(p.system().systemKeyCalls, (QList<bool>{true, false, true, false, true, false}));
}

} // namespace
