// The command table as the built window carries it, the stored menu toggles,
// and the commands that change files.
#include "MainWindowFixture.h"

#include "gameoptions/FrmDukeOptions.h"
#include "support/EventTicks.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

namespace {

class Commands : public MainWindowFixture {
protected:
    // Each entry of a menu and its submenus as "name|caption|shortcut", a
    // separator as "-name", a submenu's entries after it.
    static void describe(const QMenu *menu, QStringList &out)
    {
        for (const QAction *a : menu->actions()) {
            if (a->isSeparator()) {
                out << QStringLiteral("-") + a->objectName();
                continue;
            }
            if (a->menu()) {
                out << a->menu()->objectName() + QStringLiteral("|") + a->text() + QStringLiteral("|>");
                describe(a->menu(), out);
                continue;
            }
            out << a->objectName() + QStringLiteral("|") + a->text() + QStringLiteral("|") + a->shortcut().toString() +
                       (a->isCheckable() ? (a->isChecked() ? "|on" : "|off") : "");
        }
    }
};

TEST_F(Commands, TheMenusAreTheProgramsOwn)
{
    QStringList built;
    for (const QAction *top : main().menuBar()->actions()) {
        built << top->menu()->objectName() + QStringLiteral("|") + top->text();
        describe(top->menu(), built);
    }
    const QStringList expected{
        "mfile|&File ",
        "record|&Record Next Game|Ctrl+R|off",
        "mnurefreshwindow|Refresh KIV Window|",
        "sk|System &Keys|>",
        "ekn|Enable System Keys Now|",
        "dkn|Disable System Keys Now|",
        "mnucload|Capture Duke Load Screen|>",
        "mnucaptureload|Capture Load Screen to File (On/Off)||off",
        "mnuviewcapture|View Last Captured Load Screen|",
        "mbu|&Data Files|>",
        "mnubackupdata|Backup Duke3D Data Files|",
        "redf|&Restore Duke3D Data Files|",
        "MnuConvertFavs|Convert Favorites Data File|",
        "-",
        "renamefile|Re&name File/Folder|Ctrl+N",
        "copyfile|&Copy File to...|",
        "movefile|&Move File to...|",
        "delfile|&Delete File/Folder|Del",
        "mnocreatenewfolder|Create New Folder|",
        "-",
        "mexit|E&xit|F12",
        "mnuedit|&Edit ",
        "mnuaddfav|&Add Favorites Entry|Ctrl+A",
        "mnusearch2|&Search For Files|",
        "mnueditls|Edit String before loading|Ctrl+E|off",
        "MnuCopyLSClip|Copy Launch String to Clipboard|>",
        "MnuCopyNow|Now|",
        "-",
        "MnuCopyOff|No Copy||on",
        "MnuCopyLoading|When Loading Duke3D||off",
        "-",
        "edef|Edit &Defs.con File|",
        "egc|Edit &Game.con File|",
        "euc|Edit &User.con File|",
        "mnueditconfig|Edit &Duke3D.cfg File|",
        "mview|&View ",
        "mvlb|Main &ToolBar|Shift+F1|on",
        "mvsb|&Small Toolbar|Shift+F2|on",
        "vls|Status &Bar|Shift+F3|on",
        "-",
        "mnusearch|&Switch View Mode|F6",
        "mvmp|Map/File Properties|Ctrl+P",
        "vms2|Folders Screen Shots|",
        "mnulsh|Launch String &History|",
        "mload|&Load ",
        "dn3d|&User Map|",
        "sgid|&Saved Game|",
        "gfid|&Group File|",
        "emap|Map Into &Editor|",
        "ode|&Duke3D Demo|",
        "osc|Screen&Shot|",
        "ot|&Text File|",
        "opr|&Selected File|",
        "-sep793",
        "loadduke|&Duke Nukem 3D|Ctrl+F1",
        "oedit|Map &Editor|Ctrl+F2",
        "mloadsetup|&Setup.exe|Ctrl+F3",
        "ltx|&Text Viewer|Ctrl+F4",
        "d3h|Duke3D&Help.exe|Ctrl+F5",
        "mSettings|&Settings",
        "moptions|&Program Options|F8",
        "toolbar|&Duke Nukem Options|F9",
        "-",
        "mnutipsstartup|Display Tips During Startup||on",
        "mnushowtooltips|Display ToolBar Tips Over Mouse||on",
        "-",
        "cplayer|Change &Player Name|F7",
        "textcolor|Set KIV Window Colors|",
        "iconspace|&Change Icon Spacing|",
        "mhelp|&Help",
        "mcontents|Help &Contents|F1",
        "MnuTShoot|Trouble Shooting|",
        "tat|&Tips and Tricks|",
        "mnulicense|License Details|",
        "-",
        "MnuUpdate|Check for KIV Update|",
        "homepage|&Vantrel Software Homepage|",
        "dn3dsite|&Official Duke Nukem Site|",
        "MnuPort|Tavin`s Duke Nukem Port|",
        "-",
        "mabout|&About|",
    };
    EXPECT_EQ(built, expected);
}

TEST_F(Commands, TheContextMenuIsNeverInTheMenuBar)
{
    QStringList built;
    describe(main().rc, built);
    EXPECT_EQ(built,
              (QStringList{"mnuop|&Open File|", "rcvmp|Map/File &Properties|", "rclid|&Load into Duke3D|",
                           "rcvtf|&View Text File|", "group|Load &Group File Into Duke3d|", "rcvss|&View ScreenShot|",
                           "mnu2viewss|View Maps ScreenShots|", "rcem|Load into Map &Editor|", "rcpd|Play &Demo|",
                           "sgame|Open Saved Ga&me|", "-sss", "rcrm|Rename File(s)|", "rcdelm|Delete File(s)|",
                           "rccmt|Copy File(s) to...|", "rcmmt|Move File(s) to...|"}));
    EXPECT_EQ(main().rc->title(), QStringLiteral("RightClick"));
    for (const QAction *top : main().menuBar()->actions())
        EXPECT_NE(top->menu(), main().rc);
}

TEST_F(Commands, TheToolbarButtonsAndTheirTips)
{
    const char *const names[] = {"Image1", "Image2", "Image3",  "Image4",  "Image5", "Image6", "Image7", "Image8",
                                 "Image9", "Image0", "Image10", "image11", "sw1",    "sw2",    "sw3",    "sw4",
                                 "sw5",    "sw6",    "sw7",     "sw8",     "sw9",    "sw10",   "sw11"};
    auto tips = [&] {
        QStringList built;
        for (const char *name : names) {
            const QToolButton *b = main().findChild<QToolButton *>(QLatin1String(name));
            EXPECT_NE(b, nullptr) << name;
            if (b)
                built << QLatin1String(name) + QStringLiteral("|") + b->toolTip();
        }
        return built;
    };
    // Until the mouse first passes over them, a few buttons carry a short tip.
    EXPECT_EQ(tips(), (QStringList{
                          "Image1|",
                          "Image2|View File in Text Viewer",
                          "Image3|",
                          "Image4|",
                          "Image5|",
                          "Image6|",
                          "Image7|",
                          "Image8|",
                          "Image9|",
                          "Image0|Perform a Search",
                          "Image10|Change Color Settings",
                          "image11|Launch String History",
                          "sw1|",
                          "sw2|",
                          "sw3|",
                          "sw4|",
                          "sw5|",
                          "sw6|",
                          "sw7|",
                          "sw8|",
                          "sw9|Add/Create a Favorite Entry",
                          "sw10|",
                          "sw11|Load Map Editor",
                      }));
    for (const char *name : names)
        hover(main().findChild<QToolButton *>(QLatin1String(name)));
    EXPECT_EQ(tips(), (QStringList{
                          "Image1|Open Program Options Page",
                          "Image2|View Selected File In Text Viewer",
                          "Image3|View Map/Group/File Properties",
                          "Image4|Launch Selected File",
                          "Image5|Show Help",
                          "Image6|Load Selected Map Into Map Editor",
                          "Image7|Open Duke Nukem Options Page",
                          "Image8|Switch Between `Favorites` and `Explorer` Modes.",
                          "Image9|Left Click - Display Maps Folder : Right Click - Display Duke Nukem Folder",
                          "Image0|Left Click - KIV Search Page. | Right Click - Windows Search Page.",
                          "Image10|Display Color Settings Page",
                          "image11|List the Previous Launch Strings",
                          "sw1|Load Duke Nukem with the Default Episodes",
                          "sw2|Load Setup.exe.",
                          "sw3|Record Next Game to a Demo (On/Off)",
                          "sw4|Enter Name For Dukematches/Co-op Games.",
                          "sw5|Rename a File or Folder.",
                          "sw6|Copy a File or Folder to Another Location",
                          "sw7|Move a File(s)/folder to a New Location.",
                          "sw8|Delete Selected File(s)/Folder",
                          "sw9|Add a Favorites Entry",
                          "sw10|Create a New Folder",
                          "sw11|Load The Map Editor",
                      }));
}

TEST_F(Commands, AMenuItemAndItsButtonRunOneCommand)
{
    start();
    // The game options: the menu item and the button open the same page; only
    // the button refreshes the list afterwards.
    int shown = 0;
    p.dialogs().expectModal("FrmDukeOptions", [&](QWidget &) { ++shown; });
    main().toolbar->trigger();
    p.dialogs().expectModal("FrmDukeOptions", [&](QWidget &) { ++shown; });
    main().Image7->click();
    EXPECT_EQ(shown, 2);

    // The plain game: the menu item and the small button start the same line.
    expectGameWait();
    main().loadduke->trigger();
    expectGameWait();
    main().sw1->click();
    ASSERT_EQ(p.processes().starts.size(), 2);
    EXPECT_EQ(p.processes().starts[0].commandLine, QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(p.processes().starts[1].commandLine, QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(main().LoadDefaultLS, QStringLiteral("DUKE3D.EXE"));
}

TEST_F(Commands, TheKeysWorkWhileTheListHasTheFocus)
{
    start();
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    main().ListView1->setFocus();
    QTest::keyClick(main().ListView1, Qt::Key_F6);
    EXPECT_EQ(p.ctx().state().viewmode, QStringLiteral("2"));
    QTest::keyClick(main().FavFile1, Qt::Key_F6);
    EXPECT_EQ(p.ctx().state().viewmode, QStringLiteral("1"));
    p.dialogs().expectModal("FrmDukeOptions");
    QTest::keyClick(main().ListView1, Qt::Key_F9);
    QTest::keyClick(main().ListView1, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_FALSE(main().mvlb->isChecked());
    EXPECT_TRUE(main().Image4->isHidden());
    QTest::keyClick(main().ListView1, Qt::Key_F12);
    EXPECT_EQ(p.exit().ends, 1);
}

TEST_F(Commands, TheStoredTogglesWriteTheirOwnForms)
{
    start();
    // The item, its key, and what the first and the second trigger store
    // (the fixture's player has the tips at start-up turned off).
    const std::tuple<QAction *, const char *, const char *, const char *> toggles[] = {
        {main().mvlb, "Show Launch Bar", "False", "True"},
        {main().mvsb, "Show Switch bar", "False", "True"},
        {main().vls, "View Status Bar", "False", "True"},
        {main().mnushowtooltips, "Display Tool Tips", "False", "True"},
        {main().mnutipsstartup, "Show Startup Tips", "1", "0"},
    };
    for (const auto &[item, key, first, second] : toggles) {
        const bool was = item->isChecked();
        item->trigger();
        EXPECT_NE(item->isChecked(), was) << key;
        EXPECT_EQ(p.stored("Settings", key), QLatin1String(first)) << key;
        item->trigger();
        EXPECT_EQ(p.stored("Settings", key), QLatin1String(second)) << key;
    }
    main().mvlb->trigger();
    EXPECT_TRUE(main().Image4->isHidden());
    main().vls->trigger();
    EXPECT_TRUE(main().StatusBar1->isHidden());
    main().mnushowtooltips->trigger();
    // A button takes the switch's state when the mouse next passes over it.
    main().mvlb->trigger();
    hover(main().Image1);
    hover(main().Image5);
    EXPECT_EQ(main().Image1->toolTip(), QString());
    EXPECT_EQ(main().Image5->toolTip(), QStringLiteral("Show Help")); // kept while the tips are off
}

TEST_F(Commands, TheStoredTogglesComeBackAtTheNextStart)
{
    p.store("Settings", "Show Launch Bar", "False");
    p.store("Settings", "Show Switch Bar", "True"); // the other spelling names the same value
    p.store("Settings", "Show Startup Tips", "0");
    start();
    EXPECT_FALSE(main().mvlb->isChecked());
    EXPECT_TRUE(main().Image4->isHidden());
    EXPECT_TRUE(main().mvsb->isChecked());
    EXPECT_FALSE(main().sw1->isHidden());
    EXPECT_FALSE(main().mnutipsstartup->isChecked());
}

TEST_F(Commands, DeletingSelectedFilesAsksNamingThemAndUsesTheTrash)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    QTest::mouseClick(main().ListView1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      itemAt(main().ListView1, inMaps("DEMO1.DMO")));
    const QString question =
        "Move these 2 items to the Trash?\r\n\r\n" + inMaps("DEMO1.DMO") + "\r\n" + inMaps("E1L1.MAP");
    p.dialogs().expectBox(question, "Delete File(s)", Msg::YesNo, Msg::Question, Msg::No);
    main().sw8->click();
    EXPECT_TRUE(QFile::exists(inMaps("E1L1.MAP")));

    p.dialogs().expectBox(question, "Delete File(s)", Msg::YesNo, Msg::Question, Msg::Yes);
    main().delfile->trigger();
    EXPECT_FALSE(QFile::exists(inMaps("E1L1.MAP")));
    EXPECT_FALSE(QFile::exists(inMaps("DEMO1.DMO")));
    EXPECT_TRUE(QFile::exists(p.scratch("data/Trash/files/E1L1.MAP")));
    EXPECT_EQ(main().umfi->text(), QString());
}

// A deletion of many selected files is one piece of work on the file layer's
// thread: the window's events run throughout, though no single file takes
// long.
TEST_F(Commands, DeletingManySelectedFilesRunsTheWindowsEventsThroughout)
{
    start();
    const QString many = inMaps("many");
    constexpr int count = 120;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << many + QStringLiteral("/MAP%1.MAP").arg(i, 3, 10, QLatin1Char('0'));
        touch(paths.last(), QByteArray(200, 'm'));
    }
    ASSERT_TRUE(main().FolderTree1->SelectNode(many));
    waitForItems(main().ListView1, count);
    main().ListView1->selectAll();
    const QString question =
        "Move these 120 items to the Trash?\r\n\r\n" + paths.mid(0, 10).join("\r\n") + "\r\n... and 110 more";
    p.dialogs().expectBox(question, "Delete File(s)", Msg::YesNo, Msg::Question, Msg::Yes);
    const int ticks = ticksWhileSlowed(p.files(), "trashed", [&] { main().delfile->trigger(); });
    p.dialogs().verify();
    EXPECT_EQ(QDir(many).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(p.scratch("data/Trash/files")).entryList(QDir::Files).size(), count);
    // The deletion takes at least 240 ms; a window that waited for the whole
    // of it would run none of its events in between.
    EXPECT_GE(ticks, 10);
}

TEST_F(Commands, WithNothingSelectedTheKeptFoldersAreNeverDeleted)
{
    start();
    const QString refusal = QStringLiteral("It is the root of the file system, or it is or holds the game folder or "
                                           "the favorites folder.");
    for (const QString &folder : {QStringLiteral("/"), game.path(), p.scratch(), p.programPath("Favorites")}) {
        ASSERT_TRUE(main().FolderTree1->SelectNode(folder)) << folder.toStdString();
        p.dialogs().expectMessageContaining(refusal, "Delete Folder");
        main().delfile->trigger();
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }

    // Any other folder goes to the trash after a question that names it.
    QDir(maps).mkpath("old");
    main().FolderTree1->SelectNode(inMaps("old"));
    p.dialogs().expectBox("Move this Folder and everything in it to the Trash?\r\n\r\n" + inMaps("old"),
                          "Delete Folder", Msg::YesNo, Msg::Question, Msg::Yes);
    main().delfile->trigger();
    EXPECT_FALSE(QFileInfo::exists(inMaps("old")));
}

TEST_F(Commands, AKeptFolderSelectedInTheListIsNeverDeleted)
{
    start();
    QDir().mkpath(p.scratch("old"));
    ASSERT_TRUE(main().FolderTree1->SelectNode(p.scratch()));
    waitForListed(main().ListView1, game.path());
    waitForListed(main().ListView1, p.scratch("old"));

    // The game folder and a plain folder selected together: nothing goes.
    click(main().ListView1, p.scratch("old"));
    QTest::mouseClick(main().ListView1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      itemAt(main().ListView1, game.path()));
    ASSERT_EQ(main().ListView1->SelectedCount(), 2);
    p.dialogs().expectMessageContaining(QStringLiteral("It is the root of the file system, or it is or holds the "
                                                       "game folder or the favorites folder."),
                                        "Delete File(s)");
    main().delfile->trigger();
    EXPECT_TRUE(QFileInfo(game.path()).isDir());
    EXPECT_TRUE(QFile::exists(game.file("DUKE3D.EXE")));
    EXPECT_TRUE(QFileInfo(p.scratch("old")).isDir());
}

TEST_F(Commands, RenameCopyAndMoveGoThroughTheFileLayer)
{
    start();
    QDir().mkpath(p.scratch("backup"));
    click(main().ListView1, inMaps("readme.txt"));
    p.dialogs().expectModal("FrmRename", [](QWidget &w) {
        w.findChild<QLineEdit *>("Text2")->setText("notes.txt");
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().sw5->click();
    EXPECT_TRUE(QFile::exists(inMaps("notes.txt")));

    waitForItems(main().ListView1, 9);
    click(main().ListView1, inMaps("GAME3.SAV"));
    p.dialogs().expectFolder("Copy/Move File(s) to...", p.scratch("backup"));
    main().copyfile->trigger();
    EXPECT_EQ(p.ctx().buffer().tmp1, QString()); // emptied once the run is over
    EXPECT_TRUE(QFile::exists(p.scratch("backup/GAME3.SAV")));
    EXPECT_TRUE(QFile::exists(inMaps("GAME3.SAV")));

    p.dialogs().expectFolder("Copy/Move File(s) to...", p.scratch("backup"));
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        // Asked before the earlier copy is replaced.
        EXPECT_EQ(r.buttons, Msg::YesNo);
        return Msg::No;
    });
    main().sw7->click();
    EXPECT_EQ(p.ctx().buffer().tmp1, QString());
    EXPECT_TRUE(QFile::exists(inMaps("GAME3.SAV")));
}

TEST_F(Commands, AddingAFavoriteNeedsAFileThatIsNoEntry)
{
    start();
    p.dialogs().expectBox("  You Must Select a File First...  ", "Favorites Error", Msg::OkOnly, Msg::Exclamation);
    main().mnuaddfav->trigger();

    touch(inMaps("Old.KFE"));
    waitForItems(main().ListView1, 10);
    click(main().ListView1, inMaps("Old.KFE"));
    p.dialogs().expectBox("You Cannot Create a Favorites Entry using another Favorites Entry...",
                          "Illegal Favorites Entry", Msg::OkOnly, Msg::Exclamation);
    main().sw9->click();

    click(main().ListView1, inMaps("E1L1.MAP"));
    p.dialogs().expectModal("FrmAddFav", [](QWidget &w) {
        w.findChild<QLineEdit *>("TxtEntryname")->setText("First level");
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().sw9->click();
    EXPECT_EQ(QString::fromLatin1([&] {
                  QFile f(p.programPath("Favorites/First level.kfe"));
                  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
              }()),
              "<< Favorites Data File " + p.ctx().buffer().programversion + "... Do Not Edit\r\n" + inMaps("E1L1.MAP") +
                  "\r\n 0\r\n");
}

TEST_F(Commands, TheSystemKeysAreRefusedWhereTheyCannotBeSwitched)
{
    start();
    for (QAction *item : {main().ekn, main().dkn}) {
        p.dialogs().expectBox("Not Available with Windows 2000/XP...", "Disable Error", Msg::OkOnly, Msg::Exclamation);
        item->trigger();
    }
    EXPECT_TRUE(p.system().systemKeyCalls.isEmpty());
}

} // namespace

TEST_F(Commands, TheOptionPagesOpenInTheMiddleOfTheMainWindow)
{
    start();
    // The pages open over the main window wherever the player left it, at
    // every opening: the game options page in its middle, the program
    // options page (taller than this screen) across its middle.
    const QRect room = main().screen()->availableGeometry();
    for (const QRect place : {room, QRect(room.topLeft() + QPoint(10, 20), QSize(770, 470))}) {
        main().setGeometry(place);
        const QPoint middle = main().frameGeometry().center();
        QRect game;
        p.dialogs().expectModal("FrmDukeOptions", [&](QWidget &w) { game = w.geometry(); });
        main().toolbar->trigger();
        EXPECT_LE((game.center() - middle).manhattanLength(), 2) << place.x() << "," << place.y();
        QRect options;
        p.dialogs().expectModal("FrmOptions", [&](QWidget &w) { options = w.geometry(); });
        main().moptions->trigger();
        EXPECT_LE(std::abs(options.center().x() - middle.x()), 1) << place.x() << "," << place.y();
        EXPECT_GE(options.top(), room.top());
    }
}

TEST_F(Commands, AWindowTallerThanTheMainWindowStaysOnTheScreen)
{
    start();
    // The main window at the top left corner of the screen: the options page,
    // taller than it, is not pushed above the screen's top edge.
    const QRect room = main().screen()->availableGeometry();
    main().move(room.topLeft());
    QRect opened;
    p.dialogs().expectModal("FrmOptions", [&](QWidget &w) { opened = w.geometry(); });
    main().moptions->trigger();
    ASSERT_GT(opened.height(), main().height() / 2) << "the page reaches above the main window's middle";
    EXPECT_GE(opened.top(), room.top());
    EXPECT_GE(opened.left(), room.left());
}
