// The program's start-up and shutdown through the real main window: the load
// step, the first run, the first activation with its deferred tasks, the
// unload step, and two runs over one settings file.

#include "filedata/FrmBackup.h"
#include "frame/FrmCrashed.h"
#include "frame/SettingsKeys.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmColor.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmPPattern.h"
#include "mainwindow/FrmTips.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/KeyLists.h"
#include "support/TestProgram.h"
#include "support/UnreadableStoreProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const char *const WelcomeText = "Please take the time to set up the Program Options .";

// --- The key list of "Settings" ---

using WindowColours::Item;

// How one key fares over the two runs: the text stored (null where the value
// is checked on the window it comes back to), whether the program writes it
// and whether the next start reads it.
struct SettingsRow {
    const SettingKey *key;
    const char *stored;
    bool written = true;
    bool read = true;
};

const SettingsRow settingsRows[] = {
    {&SettingsKeys::splitBar, "4200"},
    {&SettingsKeys::posFav, "3600"},
    {&SettingsKeys::windowTop, nullptr},
    {&SettingsKeys::windowLeft, nullptr},
    {&SettingsKeys::windowWidth, nullptr},
    {&SettingsKeys::windowHeight, nullptr},
    {&SettingsKeys::fileColumn[0], nullptr},
    {&SettingsKeys::fileColumn[1], nullptr},
    {&SettingsKeys::fileColumn[2], nullptr},
    {&SettingsKeys::fileColumn[3], nullptr},
    {&SettingsKeys::fileFilter, "1"},
    {&SettingsKeys::fileFilterCustom, "123456"},
    {&SettingsKeys::editRequester, nullptr, false}, // read, but nothing of this program writes it
    {&SettingsKeys::viewStatusBar, "False"},
    {&SettingsKeys::showLaunchBar, "False"},
    {&SettingsKeys::showSwitchBar, "False"},
    {&SettingsKeys::displayToolTips, "False"},
    {&SettingsKeys::showStartupTips, "0"},
    {&SettingsKeys::iconSpace1, "40"},
    {&SettingsKeys::iconSpace2, "9"},
    {&SettingsKeys::passName, "1"},
    {&SettingsKeys::playerName, "Duke"},
    {&SettingsKeys::explorerProgram, "255"},
    {&SettingsKeys::explorerWindow, "65280"},
    {&SettingsKeys::explorerText, "16711680"},
    {&SettingsKeys::favoritesProgram, "65535"},
    {&SettingsKeys::favoritesWindow, "16776960"},
    {&SettingsKeys::favoritesText, "16711935"},
    {&SettingsKeys::firstRun, "1"},
    {&SettingsKeys::version120, "1", true, false}, // a mark nothing reads
    // The running version, read only to leave a value already stored alone.
    {&SettingsKeys::currentVersion, nullptr},
    {&SettingsKeys::currentBuild, nullptr},
    {&SettingsKeys::nextUpdateCheck, nullptr, false, false}, // an updater's own
};

const Item dayColourItems[] = {Item::ExplorerProgram,  Item::ExplorerWindow,  Item::ExplorerText,
                               Item::FavoritesProgram, Item::FavoritesWindow, Item::FavoritesText};
const WindowColours::Code dayColourCodes[] = {255, 65280, 16711680, 65535, 16776960, 16711935};

const int dayWidths[4] = {260, 90, 120, 180};

// The offscreen screen is 800 by 800 pixels at 96 DPI: 12000 twips each way,
// 15 twips to the pixel.
class StartUp : public ::testing::Test {
protected:
    StartUp() : game(p.scratch("Duke3D")), maps(p.scratch("maps"))
    {
        // What the installation brings into the program folder.
        QDir().mkpath(p.programPath("Favorites"));
        QDir().mkpath(p.programPath("Data"));
        QFile::copy(QStringLiteral(KIV_SOURCE_DATA "/Data/Splash.dat"), p.programPath("Data/Splash.dat"));
        QDir().mkpath(maps);
        QFile map(QDir(maps).filePath("E1L1.MAP"));
        map.open(QIODevice::WriteOnly);
        game.withProgram("DUKE3D.EXE")
            .withConfig({"[Setup]", "SetupVersion = \"1.5\""}, "DUKE3D.CFG")
            .withFile("GAME.CON")
            .withGroupFile(26000000);
    }

    // A returning player's store: the first run done, the game and the maps
    // folder named, the tips of the day turned off.
    void returningPlayer()
    {
        p.store("Settings", "First Run", "1");
        p.store("Settings", "Show Startup Tips", "0");
        p.store("Program Options", "Duke3D Full", game.file("DUKE3D.EXE"));
        p.store("Program Options", "Version", "4");
        p.store("Program Options", "Registration", "1");
        p.store("Program Options", "KIV Fav File", p.programPath("Favorites"));
        p.store("Program Options", "Maps Dir", maps);
        p.store("Duke Options", "Config", game.file("DUKE3D.CFG"));
        p.store("Duke Options", "GameCon File", game.file("GAME.CON"));
    }

    // The program's own start: the load step, the window shown, its first
    // activation, and the list filled.
    void start()
    {
        main().load();
        ASSERT_FALSE(p.ctx().programEnded());
        show();
    }
    void show()
    {
        main().show();
        p.ctx().activate(main());
        QDeadlineTimer deadline(10000);
        while (main().ListView1->ItemCount() < 1 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Lets the one-shot start-up timer fire and its tasks run.
    void waitForTheDeferredTasks()
    {
        QDeadlineTimer deadline(10000);
        while (main().Timer2->isActive() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    static void leaveBox(QWidget *box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }

    // The first run as a new player goes through it.
    void newPlayersFirstRun()
    {
        FrmOptions &options = p.ctx().frmOptions();
        p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
            p.dialogs().expectMessage("Please take the time to set up the Program Options .", "Welcome to KIV");
            options.CmdNext->click();
            QTest::keyClicks(options.pdf, game.file("DUKE3D.EXE"));
            options.md->setText(maps);
            p.dialogs().expectModal("FrmBackup", [&](QWidget &) { p.ctx().frmBackup().Command2->click(); });
            options.ok->click();
        });
        main().load();
        p.dialogs().expectModal("FrmTips", [&](QWidget &) {
            p.ctx().frmTips().chkLoadTipsAtStartup->setChecked(false);
            p.ctx().frmTips().cmdOK->click();
        });
        // No updater comes with KIV, so no update reminder follows the tips.
        show();
        waitForTheDeferredTasks();
        ASSERT_TRUE(p.dialogs().empty());
    }

    // What the player changes on the first day, each through the program's
    // own procedure.
    void newPlayersDay()
    {
        FrmMain &m = main();
        m.move(150, 90);
        m.resize(820, 560 + m.menuBar()->sizeHint().height());
        for (int column = 0; column < 4; ++column)
            m.ListView1->setColumnWidthOf(column, dayWidths[column]);
        p.ctx().buffer().splitpos = QStringLiteral("4200");
        p.ctx().buffer().posfav = QStringLiteral("3600");
        m.ResizeFavWindows();

        p.dialogs().expectModal("FrmPPattern", [&](QWidget &) {
            p.ctx().frmPPattern().boxes().at(5)->setChecked(true);
            p.ctx().frmPPattern().Command1->click();
        });
        m.pattern1->setCurrentIndex(1);

        for (QAction *toggle : {m.mvlb, m.mvsb, m.vls, m.mnushowtooltips})
            toggle->trigger();
        m.mnutipsstartup->trigger(); // on and off again
        m.mnutipsstartup->trigger();

        p.dialogs().expectModal("FrmIconSpacing", [&](QWidget &) {
            p.ctx().frmIconSpacing().UpDown1->setValue(40);
            p.ctx().frmIconSpacing().UpDown2->setValue(9);
            p.ctx().frmIconSpacing().Command1->click();
        });
        m.iconspace->trigger();

        FrmPlayer &player = p.ctx().frmPlayer();
        player.newplayer->setChecked(true);
        player.Text1->setText("Duke");
        player.Command1->click();

        FrmColor &colours = p.ctx().frmColor();
        for (int i = 0; i < 6; ++i)
            colours.setColour(dayColourItems[i], dayColourCodes[i]);
        colours.cmdOk->click();
        ASSERT_TRUE(p.dialogs().empty());
    }

    FrmMain &main() { return p.ctx().frmMain(); }
    FrmOptions &options() { return p.ctx().frmOptions(); }

    // The first run's wizard as a new player goes through it: the picture
    // page, the game and the maps folder typed in, no backup, Ok.
    void expectTheFirstRunWizard()
    {
        p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
            EXPECT_TRUE(p.ctx().state().Loading);
            EXPECT_FALSE(options().IntroFrame->isHidden());
            EXPECT_FALSE(options().Image1->pixmap().isNull());
            EXPECT_TRUE(options().ok->isHidden());
            p.dialogs().expectMessage(WelcomeText, "Welcome to KIV");
            options().CmdNext->click();
            // Typed as a player types them, without Enter.
            QTest::keyClicks(options().pdf, game.file("DUKE3D.EXE"));
            QTest::keyClicks(options().md, maps + "/");
            leaveBox(options().md);
            // No warning about the game options' files: they are set next.
            p.dialogs().expectModal("FrmBackup", [&](QWidget &) {
                EXPECT_EQ(p.stored("Settings", "First Run"), "1");
                EXPECT_EQ(p.stored("Duke Options", "Config"), game.file("DUKE3D.CFG"));
                p.ctx().frmBackup().Command2->click();
            });
            options().ok->click();
        });
    }

    // The window's place and the size of its area under the menu bar, in
    // pixels.
    QString window()
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(main().x())
            .arg(main().y())
            .arg(main().width())
            .arg(main().height() - main().menuBar()->sizeHint().height());
    }

    // What the load step applied, read back from the windows.
    QMap<QString, QString> applied()
    {
        FrmMain &m = main();
        const auto tick = [](bool on) { return on ? QStringLiteral("ticked") : QStringLiteral("unticked"); };
        FrmIconSpacing &spacing = p.ctx().frmIconSpacing();
        FrmPlayer &player = p.ctx().frmPlayer();
        return {
            {"split", p.ctx().buffer().splitpos + " " + p.ctx().buffer().posfav},
            {"window", window()},
            {"columns", QStringList{p.ctx().state().FileColumn0, p.ctx().state().FileColumn1,
                                    p.ctx().state().FileColumn2, p.ctx().state().FileColumn3}
                            .join(' ')},
            {"filter", QString::number(m.pattern1->currentIndex())},
            {"status bar", tick(m.vls->isChecked())},
            {"main toolbar", tick(m.mvlb->isChecked())},
            {"small toolbar", tick(m.mvsb->isChecked())},
            {"toolbar tips", tick(m.mnushowtooltips->isChecked())},
            {"spacing", QStringLiteral("%1 %2").arg(spacing.UpDown1->value()).arg(spacing.UpDown2->value())},
            {"pass name", tick(player.newplayer->isChecked())},
            {"player", player.Text1->text()},
            {"tips box", tick(p.ctx().frmTips().chkLoadTipsAtStartup->isChecked())},
            {"tips menu", tick(m.mnutipsstartup->isChecked())},
        };
    }

    TestProgram p;
    FakeGameFolder game;
    QString maps;
};

// --- The restored window settings, as one table ---

struct RestoreCase {
    const char *name;
    QList<QPair<const char *, const char *>> stored;
    const char *code;               // the letters reported, "" for no message
    QMap<QString, QString> differs; // what differs from a returning player's start
};

// A returning player's start: the window 8900 x 6310 twips at left 1000 and
// top 300 (frame, caption and menu bar of 120 x 690 twips included).
const QMap<QString, QString> Defaults{
    {"split", "3550 3250"},    {"window", "67,20 585x375"}, {"columns", "150 70 110 120"}, {"filter", "0"},
    {"status bar", "ticked"},  {"main toolbar", "ticked"},  {"small toolbar", "ticked"},   {"toolbar tips", "ticked"},
    {"spacing", "57 72"},      {"pass name", "unticked"},   {"player", "Unnamed"},         {"tips box", "unticked"},
    {"tips menu", "unticked"},
};

const RestoreCase RestoreCases[] = {
    {"nothing but the returning player's values", {}, "", {}},
    {"split positions below the least", {{"Split Bar", "500"}, {"PosFav", "4000"}}, "", {{"split", "1000 4000"}}},
    // Saved on a wider screen than this one (12000 twips across): no
    // corruption, the layout keeps them within the window.
    {"split positions wider than this screen",
     {{"Split Bar", "20000"}, {"PosFav", "4294967296"}},
     "",
     {{"split", "20000 4294967296"}}},
    {"a window in the lower right third of the screen",
     {{"Window Left", "9000"}, {"Window Top", "6000"}, {"Window Width", "6120"}, {"Window Height", "4740"}},
     "",
     {{"window", "600,400 400x270"}}},
    {"a window edge off the screen",
     {{"Window Left", "11501"}, {"Window Top", "-61"}},
     "AB",
     {{"window", "67,87 585x375"}}},
    {"sizes out of range",
     {{"Window Width", "20"}, {"Window Height", "60000"}, {"File Column 2", "20"}},
     "CDD",
     {{"window", "67,20 392x421"}, {"columns", "150 70 610 120"}}},
    {"the player's columns and the custom filter",
     {{"File Column 0", "300"},
      {"File Column 1", "60"},
      {"File Column 2", "90"},
      {"File Column 3", "200"},
      {"File Filter", "1"}},
     "",
     {{"columns", "300 60 90 200"}, {"filter", "1"}}},
    {"a filter out of range", {{"File Filter", "2"}}, "L", {}},
    {"the view toggles",
     {{"View Status Bar", "False"},
      {"Show Launch Bar", "maybe"},
      {"Show Switch Bar", "False"},
      {"Display Tool Tips", "False"}},
     "M",
     {{"status bar", "unticked"}, {"small toolbar", "unticked"}, {"toolbar tips", "unticked"}}},
    {"icon spacing", {{"Icon Space 1", "0"}, {"Icon Space 2", "99"}}, "I", {{"spacing", "31 99"}}},
    {"the player's name passed",
     {{"Pass Name", "1"}, {"Player Name", "Duke"}},
     "",
     {{"pass name", "ticked"}, {"player", "Duke"}}},
    {"a name the game's command line cannot carry", {{"Player Name", "a&b"}, {"Pass Name", "2"}}, "K", {}},
    {"the tips at start-up", {{"Show Startup Tips", "yes"}}, "W", {{"tips box", "ticked"}, {"tips menu", "ticked"}}},
};

class RestoredSettings : public StartUp, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoredSettings, EachValueReachesItsControlAndTheCorruptOnesAreReportedOnce)
{
    const RestoreCase &c = GetParam();
    returningPlayer();
    for (const auto &[key, value] : c.stored)
        p.store("Settings", QLatin1String(key), QLatin1String(value));
    if (*c.code)
        p.dialogs().expectBox(QStringLiteral("Some Settings were Corrupt and will be set to the Defaults... Code: ") +
                                  QLatin1String(c.code),
                              "Load Settings Error!", Msg::OkOnly, Msg::Exclamation);
    main().load();

    QMap<QString, QString> expected = Defaults;
    for (auto it = c.differs.cbegin(); it != c.differs.cend(); ++it)
        expected[it.key()] = it.value();
    const QMap<QString, QString> got = applied();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(got.value(it.key()).toStdString(), it.value().toStdString())
            << c.name << ": " << it.key().toStdString();
    EXPECT_TRUE(p.ctx().state().Loading);
    EXPECT_EQ(p.exit().ends, 0);
    // Replacements live in memory only. The filter box and the tips box
    // store their own values through their reactions.
    for (const auto &[key, value] : c.stored) {
        if (QLatin1String(key) != "File Filter" && QLatin1String(key) != "Show Startup Tips") {
            EXPECT_EQ(p.stored("Settings", QLatin1String(key)), QLatin1String(value)) << c.name;
        }
    }
    EXPECT_EQ(p.stored("Settings", "Current Version"), "1.55");
    EXPECT_EQ(p.stored("Settings", "Current Build"), "1000");
}

INSTANTIATE_TEST_SUITE_P(Table, RestoredSettings, ::testing::ValuesIn(RestoreCases));

// --- A value that cannot be read ---

struct ResetCase {
    const char *key;
    const char *stored;
    const char *title;
    Msg::Answer answer;
};

class ResetQuestion : public StartUp, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetQuestion, EndsTheRunWithoutSavingAndYesRemovesTheSettings)
{
    const ResetCase &c = GetParam();
    returningPlayer();
    p.store("Settings", "Window Top", "450");
    p.store("Settings", QLatin1String(c.key), QLatin1String(c.stored));
    p.dialogs().expectMessageWith([&](const MessageRequest &m) {
        EXPECT_EQ(m.title, QLatin1String(c.title));
        EXPECT_EQ(m.text, "KIV has detected errors loading the Program Settings \r\n"
                          "as Some of the Data may be Corrupt or Incorrect... \r\n"
                          "\r\n"
                          "Do you want to resets the Settings to the Defaults?");
        EXPECT_EQ(m.buttons, Msg::YesNo);
        EXPECT_EQ(m.icon, Msg::Exclamation);
        EXPECT_EQ(m.defaultButton, 2);
        return c.answer;
    });
    if (c.answer == Msg::Yes)
        p.dialogs().expectBox("Bad Settings Removed... Please Reload KIV.", "Resetting Data", Msg::OkOnly,
                              Msg::Information);
    main().load();

    EXPECT_EQ(p.exit().ends, 1);
    EXPECT_TRUE(p.ctx().state().PremExit);
    EXPECT_EQ(p.stored("Program Options", "Duke3D Full"), game.file("DUKE3D.EXE"));
    if (c.answer == Msg::Yes) {
        EXPECT_EQ(p.stored("Settings", "First Run", "<missing>"), "<missing>");
        EXPECT_EQ(p.stored("Settings", "Window Top", "<missing>"), "<missing>");
    } else {
        EXPECT_EQ(p.stored("Settings", QLatin1String(c.key)), QLatin1String(c.stored));
        EXPECT_EQ(p.stored("Settings", "Window Top"), "450");
        EXPECT_EQ(p.stored("Settings", "File Column 0", "<missing>"), "<missing>"); // the unload saved nothing
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ResetQuestion,
                         ::testing::Values(ResetCase{"Split Bar", "wide", "Cannot Load. Error  66", Msg::Yes},
                                           ResetCase{"Window Width", "letters", "Cannot Load. Error  86", Msg::No},
                                           ResetCase{"Icon Space 1", "x", "Cannot Load. Error  150", Msg::No},
                                           ResetCase{"Edit Requester", "maybe", "Cannot Load. Error  118", Msg::Yes}));

// The values before the failing step are applied; the later ones are not.
TEST_F(StartUp, AFailureAppliesOnlyTheStepsBeforeIt)
{
    returningPlayer();
    p.store("Settings", "File Column 0", "321");
    p.store("Settings", "Show Switch Bar", "False");
    p.store("Settings", "Icon Space 1", "x");
    p.store("Settings", "Player Name", "Duke");
    p.dialogs().expectMessage(
        "KIV has detected errors loading the Program Settings \r\nas Some of the Data may be Corrupt or Incorrect... "
        "\r\n\r\nDo you want to resets the Settings to the Defaults?",
        "Cannot Load. Error  150", Msg::No);
    main().load();
    EXPECT_EQ(p.ctx().state().FileColumn0, "321");
    EXPECT_FALSE(main().mvsb->isChecked());
    EXPECT_NE(p.ctx().frmPlayer().Text1->text(), "Duke");
}

// --- The version, first ---

TEST(StartUpVersion, AFaultAtTheFirstStepReportsThisBuild)
{
    UnreadableStoreProgram program;
    ProgramContext &ctx = program.ctx;
    program.dialogs.expectModal("FrmCrashed", [&](QWidget &) {
        EXPECT_EQ(ctx.buffer().programversion, "1.55");
        EXPECT_EQ(ctx.buffer().Build, "1000");
        ctx.frmCrashed().Command1->click();
    });
    ctx.frmMain().load();
    EXPECT_EQ(ctx.buffer().errform, "SAN14511");
    EXPECT_EQ(program.programExit.ends, 1);
}

// --- The game options' reset at start-up ---

// The game options load before the program options: a corrupt value resets
// them to the files of the game folder that the stored options name.
TEST_F(StartUp, ACorruptGameOptionResetKeepsTheStoredGameFolder)
{
    returningPlayer();
    p.store("Duke Options", "Spawn", "9");
    p.dialogs().expectMessage("Some Duke Nukem Option Settings are Corrupt and have been Reset... \r\n"
                              "  Open The Duke Options Page and Click OK to Resave Your options.",
                              "Duke Options Error  19");
    main().load();
    EXPECT_EQ(p.stored("Duke Options", "Spawn"), "0");
    EXPECT_EQ(p.stored("Duke Options", "Config"), game.file("DUKE3D.CFG"));
    EXPECT_EQ(p.stored("Duke Options", "GameCon File"), game.file("GAME.CON"));
    EXPECT_EQ(p.ctx().frmDukeOptions().ConfigFile->text(), game.file("DUKE3D.CFG"));
}

// --- First activation and the deferred tasks ---

TEST_F(StartUp, TheFirstActivationFinishesTheStartUpAndTheTimerRunsOnce)
{
    returningPlayer();
    p.store("Settings", "Show Startup Tips", "1");
    p.store("Program Options", "SetBlaster Enable", "1");
    p.store("Program Options", "Setblaster Command", "SET BLASTER=A220 I5 D1 T6");
    main().load();
    EXPECT_TRUE(main().FolderTree1->isHidden());
    EXPECT_TRUE(main().ListView1->isHidden());
    EXPECT_TRUE(main().pattern1->isHidden());

    // The tips come after the window is shown, once.
    int tipsShown = 0;
    p.dialogs().expectModal("FrmTips", [&](QWidget &) {
        ++tipsShown;
        EXPECT_TRUE(main().isVisible());
        EXPECT_FALSE(p.ctx().state().Loading);
    });
    show();
    EXPECT_FALSE(p.ctx().state().Loading);
    EXPECT_FALSE(main().FolderTree1->isHidden());
    EXPECT_FALSE(main().ListView1->isHidden());
    EXPECT_FALSE(main().pattern1->isHidden());
    EXPECT_EQ(main().umdi->text(), maps);
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts.first().program, p.programPath("Blaster.bat"));
    waitForTheDeferredTasks();
    EXPECT_EQ(tipsShown, 1);
    EXPECT_FALSE(main().Timer2->isActive());

    // A later activation (a dialog closed) lays out, nothing more.
    p.ctx().activate(main());
    waitForTheDeferredTasks();
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_FALSE(main().Timer2->isActive());
}

// --- The unload step ---

struct UnloadCase {
    const char *name;
    bool loading;
    bool premExit;
    bool minimised;
    bool columnsSaved;
    bool placeSaved;
};

class Unload : public StartUp, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(Unload, SavesWhatTheStateAllows)
{
    const UnloadCase &c = GetParam();
    returningPlayer();
    p.store("Program Options", "Update Check", "1");
    p.store("Settings", "Next Update Check", "2026-12-14"); // today
    QFile updater(p.programPath("Update.exe"));
    updater.open(QIODevice::WriteOnly);
    start();
    main().move(150, 90);
    main().resize(820, 560 + main().menuBar()->sizeHint().height());
    for (int column = 0; column < 4; ++column)
        main().ListView1->setColumnWidthOf(column, 100 + 10 * column);
    p.ctx().buffer().splitpos = "4200";
    // The layout passes keep the geometry as the window moves; the unload
    // step adds its own save only when the state allows it.
    const auto stored = [&](const char *key) { return p.stored("Settings", QLatin1String(key), "<none>"); };
    const auto placeNow = [&] {
        return QStringList{stored("Window Top"), stored("Window Left"), stored("Window Width"), stored("Window Height"),
                           stored("Split Bar")}
            .join(' ');
    };
    const QString placeBefore = placeNow();
    p.ctx().state().Loading = c.loading;
    p.ctx().state().PremExit = c.premExit;
    if (c.minimised)
        main().setWindowState(Qt::WindowMinimized);

    main().close();

    EXPECT_EQ(p.exit().ends, 1) << c.name;
    const QStringList columns{stored("File Column 0"), stored("File Column 1"), stored("File Column 2"),
                              stored("File Column 3")};
    EXPECT_EQ(columns.join(' '), c.columnsSaved ? "100 110 120 130" : "<none> <none> <none> <none>") << c.name;
    // 820 x 560 pixels under the menu bar are 12300 x 8400 twips, the frame's
    // 120 x 690 added.
    EXPECT_EQ(placeNow(), c.placeSaved ? QStringLiteral("1350 2250 12420 9090 4200") : placeBefore) << c.name;
    EXPECT_NE(placeBefore, QStringLiteral("1350 2250 12420 9090 4200")) << "the split is the unload's own";
    // The silent update check runs after a normal end only.
    const bool updates = !c.loading && !c.premExit;
    ASSERT_EQ(p.processes().starts.size(), updates ? 1 : 0) << c.name;
    if (updates) {
        EXPECT_EQ(p.processes().starts.first().arguments, QStringList{"-silent"});
    }
}

INSTANTIATE_TEST_SUITE_P(States, Unload,
                         ::testing::Values(UnloadCase{"normal", false, false, false, true, true},
                                           UnloadCase{"minimised", false, false, true, true, false},
                                           UnloadCase{"still starting", true, false, false, false, false},
                                           UnloadCase{"after a fault", false, true, false, false, false}));

// --- The first run and the next start ---

// A new player's road: picture page, options page, backup offer, main window
// and tips; what the player then sets comes back at the
// next start, which asks nothing at all.
TEST_F(StartUp, ANewPlayersFirstRunAndWhatTheNextStartBringsBack)
{
    expectTheFirstRunWizard();
    main().load();
    ASSERT_TRUE(p.dialogs().empty());
    EXPECT_TRUE(p.ctx().state().Loading);

    p.dialogs().expectModal("FrmTips", [&](QWidget &tips) {
        EXPECT_EQ(tips.windowTitle(), "Using KIV to Load Duke Nukem 3D.");
        p.ctx().frmTips().chkLoadTipsAtStartup->setChecked(false);
        p.ctx().frmTips().cmdOK->click();
    });
    // No updater comes with KIV, so no update reminder follows the tips.
    show();
    waitForTheDeferredTasks();
    ASSERT_TRUE(p.dialogs().empty());
    EXPECT_EQ(p.stored("Program Options", "Maps Dir"), maps);
    // The first run's spacings (48 and 1) would cut the last buttons off at
    // the usual width: the window opens wide enough to show them whole.
    EXPECT_EQ(p.ctx().frmIconSpacing().UpDown1->value(), 48);
    EXPECT_EQ(p.ctx().frmIconSpacing().UpDown2->value(), 1);
    const QWidget *client = main().Image0->parentWidget();
    for (const QToolButton *button : client->findChildren<QToolButton *>()) {
        if (button->isHidden())
            continue;
        EXPECT_LE(button->geometry().right(), client->width()) << button->objectName().toStdString();
    }
    EXPECT_EQ(main().umdi->text(), maps);

    // The player's own window.
    main().move(150, 90);
    main().resize(820, 560 + main().menuBar()->sizeHint().height());
    const int widths[] = {260, 90, 120, 180};
    for (int column = 0; column < 4; ++column)
        main().ListView1->setColumnWidthOf(column, widths[column]);
    main().mvsb->trigger();
    main().vls->trigger();
    p.dialogs().expectModal("FrmIconSpacing", [&](QWidget &) {
        p.ctx().frmIconSpacing().UpDown1->setValue(40);
        p.ctx().frmIconSpacing().UpDown2->setValue(9);
        p.ctx().frmIconSpacing().Command1->click();
    });
    main().iconspace->trigger();
    main().close();
    ASSERT_EQ(p.exit().ends, 1);

    p.restart();
    start();
    waitForTheDeferredTasks();
    EXPECT_TRUE(p.dialogs().empty());
    EXPECT_EQ(window(), "150,90 820x560");
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(main().ListView1->ColumnWidth(column), widths[column]) << column;
    EXPECT_TRUE(main().mvlb->isChecked());
    EXPECT_FALSE(main().mvsb->isChecked());
    EXPECT_FALSE(main().vls->isChecked());
    EXPECT_TRUE(main().StatusBar1->isHidden());
    EXPECT_FALSE(main().mnutipsstartup->isChecked());
    EXPECT_EQ(p.ctx().frmIconSpacing().UpDown1->value(), 40);
    EXPECT_EQ(p.ctx().frmIconSpacing().UpDown2->value(), 9);

    // The options page stores the spacing the player has.
    options().ok1();
    EXPECT_EQ(p.stored("Settings", "Icon Space 1"), "40");
    EXPECT_EQ(p.stored("Settings", "Icon Space 2"), "9");
    EXPECT_EQ(p.exit().ends, 0);
}

// The first run widens the window for its toolbars only as far as the
// screen's right edge: a window that already reaches it (left at 8000 of the
// screen's 12000 twips, 8900 wide) keeps its width.
TEST_F(StartUp, TheFirstRunWidensTheWindowNoFurtherThanTheScreen)
{
    p.store("Settings", "Window Left", "8000");
    expectTheFirstRunWizard();
    main().load();
    p.dialogs().expectModal("FrmTips", [&](QWidget &) { p.ctx().frmTips().cmdOK->click(); });
    show();
    waitForTheDeferredTasks();
    EXPECT_NEAR(main().outerGeometry().left(), 8000, 15);
    EXPECT_LE(main().outerGeometry().width(), 8900 + 15) << "one pixel of rounding at most";
}

TEST_F(StartUp, LeavingTheFirstRunWithExitEndsTheProgramAndTheNextStartAsksAgain)
{
    p.dialogs().expectModal("FrmOptions", [&](QWidget &) {
        p.dialogs().expectMessage(WelcomeText, "Welcome to KIV");
        options().CmdNext->click();
        p.dialogs().expectMessage("Setup is not Completed... KIV cannot continue until\r\n"
                                  "the Options are saved by Clicking the OK Button.\r\n\r\n"
                                  "              Do you still want to Exit?",
                                  "Exiting KIV", Msg::Yes);
        options().Command2->click();
    });
    main().load();
    EXPECT_GE(p.exit().ends, 1);
    EXPECT_EQ(p.stored("Settings", "First Run", "<missing>"), "<missing>");
    EXPECT_EQ(p.stored("Settings", "Window Top", "<missing>"), "<missing>"); // nothing saved while starting
}

// A maps folder that is gone is reported when the window first shows, and the
// panes stay usable.
TEST_F(StartUp, AMissingMapsFolderIsReportedAtTheFirstActivation)
{
    returningPlayer();
    p.store("Program Options", "Maps Dir", p.scratch("gone"));
    main().load();
    p.dialogs().expectBox(
        "The Maps Folder or Duke Nukem Path Specified  \r\nin the Program Options Page does not Exist...",
        "Cannot Move to Maps Folder", Msg::OkOnly, Msg::Exclamation);
    main().show();
    p.ctx().activate(main());
    EXPECT_FALSE(p.ctx().state().Loading);
    EXPECT_FALSE(main().FolderTree1->isHidden());
    EXPECT_FALSE(main().ListView1->isHidden());
}

// The key list of "Settings": a new player's first day writes its keys
// through the program's own procedures, and the next start reads every one
// back under the spelling it was written with, and shows what was stored.
TEST_F(StartUp, EverySettingsKeyTheProgramWritesIsReadBackByTheNextStart)
{
    QList<const SettingKey *> tableKeys;
    for (const SettingsRow &row : settingsRows)
        tableKeys << row.key;
    ASSERT_EQ(keyNames(tableKeys), keyNames(SettingsKeys::all)) << "every key of the list has its row";

    newPlayersFirstRun();
    newPlayersDay();
    main().close();
    ASSERT_EQ(p.exit().ends, 1);

    // Everything written went under a name of the list, as the list spells it.
    const QStringList written = p.recording().keysWritten(SettingsKeys::section);
    for (const QString &key : written)
        EXPECT_TRUE(keyNames(SettingsKeys::all).contains(key))
            << key.toStdString() << " is written but not in the key list";
    for (const SettingsRow &row : settingsRows) {
        SCOPED_TRACE(row.key->name.toStdString());
        EXPECT_EQ(written.contains(row.key->name), row.written);
        if (row.stored) {
            EXPECT_EQ(p.stored(SettingsKeys::section, row.key->name).toStdString(), row.stored);
        }
        if (row.written && row.read) {
            EXPECT_NE(p.stored(SettingsKeys::section, row.key->name), row.key->missing);
        }
    }

    p.restart();
    main().load();
    show();
    waitForTheDeferredTasks();
    ASSERT_TRUE(p.dialogs().empty());
    const QStringList read = p.recording().keysRead(SettingsKeys::section);
    for (const QString &key : read)
        EXPECT_TRUE(keyNames(SettingsKeys::all).contains(key))
            << key.toStdString() << " is read but not in the key list";
    for (const SettingsRow &row : settingsRows) {
        SCOPED_TRACE(row.key->name.toStdString());
        EXPECT_EQ(read.contains(row.key->name), row.read);
    }

    // And the values come back to the windows that hold them.
    FrmMain &m = main();
    EXPECT_EQ(p.ctx().buffer().splitpos, QStringLiteral("4200"));
    EXPECT_EQ(p.ctx().buffer().posfav, QStringLiteral("3600"));
    EXPECT_EQ(window(), "150,90 820x560");
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(m.ListView1->ColumnWidth(column), dayWidths[column]) << column;
    EXPECT_EQ(m.pattern1->currentIndex(), 1);
    EXPECT_EQ(m.ListView1->FilePattern(), QStringLiteral("*.map;*.txt;*.kmp;*.kgp;*.dmo;*.pcx;*.exe"));
    for (QAction *toggle : {m.mvlb, m.mvsb, m.vls, m.mnushowtooltips, m.mnutipsstartup})
        EXPECT_FALSE(toggle->isChecked()) << toggle->objectName().toStdString();
    EXPECT_EQ(p.ctx().frmIconSpacing().UpDown1->value(), 40);
    EXPECT_EQ(p.ctx().frmIconSpacing().UpDown2->value(), 9);
    EXPECT_EQ(p.ctx().frmPlayer().Text1->text(), QStringLiteral("Duke"));
    EXPECT_TRUE(p.ctx().frmPlayer().newplayer->isChecked());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.ctx().frmColor().colour(dayColourItems[i]), dayColourCodes[i]) << i;
    EXPECT_FALSE(p.ctx().frmOptions().IntroFrame->isVisible()); // no second first run
}

} // namespace
