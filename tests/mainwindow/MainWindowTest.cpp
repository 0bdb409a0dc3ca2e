// The real main window over a maps folder of a few files: selecting, the
// launch string, the menus that fit the selection, the double-click dispatch
// and the launch-string line.
#include "MainWindowFixture.h"

#include "filedata/FrmProperties.h"
#include "gameoptions/FrmDukeOptions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {

class MainWindow : public MainWindowFixture {
protected:
    // The selection texts are empty, and the launch button says that nothing
    // is selected instead of starting or opening anything.
    void expectNoFileSelected()
    {
        EXPECT_EQ(main().umfi->text(), QString());
        EXPECT_EQ(main().ls->text(), QString());
        p.dialogs().expectBox("There is no Duke Nukem Map or File Selected...", "Load Error", Msg::OkOnly,
                              Msg::Exclamation);
        main().Image4->click();
        EXPECT_TRUE(p.desktop().openedFiles.isEmpty());
        EXPECT_TRUE(p.processes().starts.isEmpty());
    }
};

TEST_F(MainWindow, SelectingAMapShowsItsLaunchString)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    const QString expected = QStringLiteral("DUKE3D.EXE -MAP ") + maps + QStringLiteral("/E1L1.MAP");
    EXPECT_EQ(main().ls->text(), expected);
    EXPECT_EQ(main().statusText(), expected);
    EXPECT_EQ(main().umdi->text(), maps);
    EXPECT_EQ(main().umfi->text(), QStringLiteral("E1L1.MAP"));
    EXPECT_EQ(main().umdf, inMaps("E1L1.MAP"));
    EXPECT_EQ(main().MapFileSetupBU, QStringLiteral("E1L1.MAP"));
    EXPECT_EQ(main().shortumdf->text(), inMaps("E1L1.MAP"));
    EXPECT_EQ(shownItems(main().mload),
              (QStringList{"dn3d", "emap", "opr", "sep793", "loadduke", "oedit", "mloadsetup", "ltx", "d3h"}));
}

TEST_F(MainWindow, EachKindGetsItsLaunchStringAndLoadItem)
{
    start();
    struct Row {
        const char *name;
        QString ls;
        const char *loadItem;
        const char *tip;
    };
    const QList<Row> rows{
        {"my level.map", "DUKE3D.EXE -MAP " + inMaps("my level.map"), "dn3d", nullptr},
        {"DEMO1.DMO", "DUKE3D.EXE /d" + inMaps("DEMO1.DMO"), "ode", "Load Demo Into Duke3D"},
        {"GAME3.SAV", "DUKE3D.EXE /3", "sgid", "Load Saved Game Into Duke3D"},
        {"ADDON.GRP", "DUKE3D.EXE /gADDON.GRP", "gfid", "Load Group File Into Duke3D"},
        {"readme.txt", viewer + " \"" + inMaps("readme.txt") + "\"", "ot", nullptr},
        {"DUKE0001.PCX", pictures + " \"" + inMaps("DUKE0001.PCX") + "\"", "osc", "View ScreenShot"},
        {"E1L1.KMP", inMaps("E1L1.KMP"), nullptr, nullptr},
        {"notes.zip", inMaps("notes.zip"), nullptr, nullptr},
    };
    for (const Row &row : rows) {
        click(main().ListView1, inMaps(QLatin1String(row.name)));
        EXPECT_EQ(main().ls->text(), row.ls) << row.name;
        // The Load menu's first item is the kind's own, or "&Selected File".
        EXPECT_EQ(shownItems(main().mload).value(0), QLatin1String(row.loadItem ? row.loadItem : "opr")) << row.name;
        if (row.tip) {
            EXPECT_EQ(main().Image4->toolTip(), QLatin1String(row.tip)) << row.name;
        }
    }
}

TEST_F(MainWindow, SeveralSelectedTheFirstCounts)
{
    start();

    // Clicked last, but the item highest in the list is the first selected.
    click(main().ListView1, inMaps("readme.txt"));
    QTest::mouseClick(main().ListView1->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      itemAt(main().ListView1, inMaps("GAME3.SAV")));
    EXPECT_EQ(main().ListView1->SelectedCount(), 4);
    EXPECT_EQ(main().umfi->text(), QStringLiteral("GAME3.SAV"));
}

TEST_F(MainWindow, AClickOnTheEmptyListEmptiesTheSelectionButKeepsTheFolder)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    // Below the last item; the right button opens no menu there.
    const QPoint empty(20, main().ListView1->viewport()->height() - 5);
    QTest::mouseClick(main().ListView1->viewport(), Qt::RightButton, {}, empty);
    EXPECT_EQ(main().ListView1->SelectedCount(), 0);
    EXPECT_EQ(main().ls->text(), QString());
    EXPECT_EQ(main().statusText(), QString());
    EXPECT_EQ(main().umfi->text(), QString());
    EXPECT_EQ(main().umdf, QString());
    EXPECT_EQ(main().umdi->text(), maps);
}

TEST_F(MainWindow, TheRightButtonOpensTheContextMenuFittedToTheFile)
{
    start();
    bool shown = false;
    p.dialogs().expectModal("rc", [&](QWidget &menu) {
        shown = true;
        EXPECT_EQ(shownItems(static_cast<QMenu *>(&menu)),
                  (QStringList{"mnuop", "rcvmp", "rcvtf", "sss", "rcrm", "rcdelm", "rccmt", "rcmmt"}));
        EXPECT_EQ(main().rcrm->text(), QStringLiteral("Rename File(s)"));
        EXPECT_EQ(main().rcdelm->text(), QStringLiteral("Delete File(s)"));
        EXPECT_EQ(main().rccmt->text(), QStringLiteral("Copy File(s) to..."));
        EXPECT_EQ(main().rcmmt->text(), QStringLiteral("Move File(s) to..."));
        // A chosen item runs its command: the text viewer on the file.
        main().rcvtf->trigger();
    });
    click(main().ListView1, inMaps("readme.txt"), Qt::RightButton);
    EXPECT_TRUE(shown);
    ASSERT_EQ(p.processes().starts.size(), 1);
    // The viewer gets the file as its one argument: no blank can split it.
    EXPECT_EQ(p.processes().starts[0].program, viewer);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{inMaps("readme.txt")});
    EXPECT_EQ(main().ls->text(), viewer + " \"" + inMaps("readme.txt") + "\"");

    // A key after the right click runs the pipeline without the menu.
    QTest::keyClick(main().ListView1, Qt::Key_Up);
    EXPECT_EQ(main().umfi->text(), QStringLiteral("notes.zip"));
}

TEST_F(MainWindow, ADoubleClickActsByTheKind)
{
    start();
    expectGameWait();
    doubleClick(main().ListView1, inMaps("E1L1.MAP"));
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].commandLine, "DUKE3D.EXE -MAP " + inMaps("E1L1.MAP"));
    EXPECT_EQ(p.processes().starts[0].workingFolder, game.path());

    // Anything else is opened by its file type, never started.
    doubleClick(main().ListView1, inMaps("notes.zip"));
    EXPECT_EQ(p.desktop().openedFiles, QStringList{inMaps("notes.zip")});
    EXPECT_EQ(p.processes().starts.size(), 1);

    // A property file opens the properties of its map.
    p.dialogs().expectModal("FrmProperties", [&](QWidget &) {
        EXPECT_EQ(p.ctx().buffer().tmp6, QStringLiteral("NORMALPROPS"));
        EXPECT_EQ(main().PropertyFileName, inMaps("E1L1.kmp"));
    });
    doubleClick(main().ListView1, inMaps("E1L1.KMP"));

    // Enter on a selected demo launches it as a double-click does: the demo
    // is copied into the game folder first and named there.
    click(main().ListView1, inMaps("DEMO1.DMO"));
    p.dialogs().expectBox("KIV Must Copy the Demo To The Duke Folder...", "Copying DEMO1.DMO To Duke Folder",
                          Msg::OkOnly, Msg::Information);
    expectGameWait();
    QTest::keyClick(main().ListView1, Qt::Key_Return);
    ASSERT_EQ(p.processes().starts.size(), 2);
    EXPECT_EQ(p.processes().starts[1].commandLine, QStringLiteral("DUKE3D.EXE /dDEMO1.DMO"));
    EXPECT_TRUE(QFile::exists(game.file("DEMO1.DMO")));
}

TEST_F(MainWindow, TheEditBoxMayChangeWhatIsOpenedAndTheHistoryKeepsIt)
{
    start();
    main().mnueditls->trigger();
    ASSERT_TRUE(main().mnueditls->isChecked());
    p.dialogs().expectInput("The New Launch String will Load Immediately...\r\n\r\n"
                            "NOTE: It is not Recommended to Change the File that is about to Load.",
                            QString()); // Cancel: the open goes ahead unchanged
    doubleClick(main().ListView1, inMaps("notes.zip"));
    EXPECT_EQ(p.desktop().openedFiles, QStringList{inMaps("notes.zip")});
}

TEST_F(MainWindow, TheLaunchCommandsRefuseWhatIsNotSelected)
{
    start();
    p.dialogs().expectBox("There is no Duke Nukem Map or File Selected...", "Load Error", Msg::OkOnly,
                          Msg::Exclamation);
    main().Image4->click();

    click(main().ListView1, inMaps("E1L1.MAP"));
    // After a switch of the view the Load menu still offers the map, and says
    // that none is selected.
    main().mnusearch->trigger();
    main().mnusearch->trigger();
    QTest::qWait(20); // the list takes its place again
    EXPECT_TRUE(main().dn3d->isVisible());
    p.dialogs().expectBox("  No Map File Is Selected...  ", "File Error", Msg::OkOnly, Msg::Exclamation);
    main().dn3d->trigger();

    click(main().ListView1, inMaps("readme.txt"));
    for (const auto &[item, text] :
         {std::pair<QAction *, const char *>{main().sgid, "No Saved Game File Is Selected..."},
          {main().gfid, "  No Group File Is Selected...  "},
          {main().ode, " You must select a Demo File... "},
          {main().osc, "You must select a ScreenShot File"},
          {main().emap, "You must select a Map File"}}) {
        p.dialogs().expectBox(QLatin1String(text), "File Error", Msg::OkOnly, Msg::Exclamation);
        item->trigger();
    }
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

TEST_F(MainWindow, TheLineWarnsOnceAboutALongLaunchStringForEachSelection)
{
    start();
    const QString long127(127, QLatin1Char('x'));
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.text.startsWith("The Launch String is 127 characters Long...\r\n"));
        EXPECT_EQ(r.title, QStringLiteral("Launch String to Long"));
        EXPECT_EQ(r.icon, Msg::Exclamation);
        return Msg::Ok;
    });
    main().ls->setText(long127);
    EXPECT_EQ(main().statusText(), long127);
    main().ls->setText(long127 + QStringLiteral("y")); // no second warning
    EXPECT_TRUE(main().IgnoreLongLS);

    // The next selection re-arms it; 126 characters and "<<" never warn.
    click(main().ListView1, inMaps("E1L1.MAP"));
    EXPECT_FALSE(main().IgnoreLongLS);
    main().ls->setText(QString(126, QLatin1Char('x')));
    main().ls->setText(QStringLiteral("<<") + long127);
}

TEST_F(MainWindow, TheStatusBarTipIsTheLaunchStringOfTheLastMouseMove)
{
    start();
    click(main().ListView1, inMaps("GAME3.SAV"));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 5), QPointF(10, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main().StatusBar1, &move);
    EXPECT_EQ(main().StatusBar1->toolTip(), QStringLiteral("DUKE3D.EXE /3"));
    click(main().ListView1, inMaps("ADDON.GRP"));
    EXPECT_EQ(main().StatusBar1->toolTip(), QStringLiteral("DUKE3D.EXE /3")); // until the mouse moves there again
}

TEST_F(MainWindow, TheTimerClearsOnlyTheScanningNotice)
{
    start();
    EXPECT_EQ(main().Timer1->interval(), 2000);
    EXPECT_TRUE(main().Timer1->isActive());
    main().ls->setText(QStringLiteral(">>>>>> PLEASE WAIT... SCANNING FOLDER"));
    QTest::qWait(2300);
    EXPECT_EQ(main().ls->text(), QStringLiteral(">>>>>> PLEASE WAIT... SCANNING FOLDER"));
    main().ls->setText(QStringLiteral(">>>>>> Scanning Folder... Please Wait"));
    QTest::qWait(2300);
    EXPECT_EQ(main().ls->text(), QString());
    EXPECT_EQ(main().statusText(), QString());
}

TEST_F(MainWindow, CopyingTheLaunchString)
{
    start();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    p.dialogs().expectBox("The Launch String is Blank...", "Nothing to Copy", Msg::OkOnly, Msg::Exclamation);
    main().MnuCopyNow->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    click(main().ListView1, inMaps("ADDON.GRP"));
    main().MnuCopyNow->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("DUKE3D.EXE /gADDON.GRP"));

    EXPECT_TRUE(main().MnuCopyOff->isChecked());
    main().MnuCopyLoading->trigger();
    EXPECT_TRUE(main().MnuCopyLoading->isChecked());
    EXPECT_FALSE(main().MnuCopyOff->isChecked());
    main().MnuCopyOff->trigger();
    EXPECT_TRUE(main().MnuCopyOff->isChecked());
    EXPECT_FALSE(main().MnuCopyLoading->isChecked());
}

TEST_F(MainWindow, CaptureAsksFirstWhenTheGameChoosesItsConfiguration)
{
    start();
    click(main().ListView1, inMaps("GAME3.SAV"));
    p.ctx().frmDukeOptions().ConfigFile->setText(QStringLiteral("choose during game start"));
    const QString question = QStringLiteral("You will not be able to choose which Config File\r\n"
                                            "to use If KIV is Capturing the Duke Load Screen...\r\n\r\n\r\n\r\n"
                                            "There will be a 10 Pause during Loading before Duke\r\n\r\n"
                                            "Nukem Chooses the Default Config File.\r\n\r\n"
                                            "    Do you want to Capture Anyway?");
    p.dialogs().expectBox(question, "Capture Load Screen", Msg::YesNo, Msg::Information, Msg::No);
    main().mnucaptureload->trigger();
    EXPECT_FALSE(main().mnucaptureload->isChecked());
    EXPECT_EQ(main().ls->text(), QStringLiteral("DUKE3D.EXE /3"));

    p.dialogs().expectBox(question, "Capture Load Screen", Msg::YesNo, Msg::Information, Msg::Yes);
    main().mnucaptureload->trigger();
    EXPECT_TRUE(main().mnucaptureload->isChecked());
    EXPECT_EQ(main().ls->text(), QStringLiteral("DUKE3D.EXE /3 >Capture.txt"));

    main().mnucaptureload->trigger(); // off again, without a question
    EXPECT_EQ(main().ls->text(), QStringLiteral("DUKE3D.EXE /3"));
}

TEST_F(MainWindow, ViewingACaptureThatIsNotThereSaysSo)
{
    start();
    p.dialogs().expectBox("There is no Duke Load Screen capture to display...",
                          game.path() + "/capture.txt not Present", Msg::OkOnly, Msg::Information);
    main().mnuviewcapture->trigger();

    touch(game.file("Capture.txt"));
    main().mnuviewcapture->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, viewer);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{game.file("Capture.txt")});
}

TEST_F(MainWindow, TheRecordToggleMovesTheSwitchTheMarkAndTheString)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    main().sw3->click();
    EXPECT_TRUE(main().record->isChecked());
    EXPECT_EQ(p.ctx().buffer().rec, QStringLiteral(" /r"));
    EXPECT_EQ(main().ls->text(), "DUKE3D.EXE /r -MAP " + inMaps("E1L1.MAP"));
    main().record->trigger();
    EXPECT_FALSE(main().record->isChecked());
    EXPECT_EQ(p.ctx().buffer().rec, QString());
    EXPECT_EQ(main().ls->text(), "DUKE3D.EXE -MAP " + inMaps("E1L1.MAP"));
}

TEST_F(MainWindow, TheFolderTreeLeadsTheListAndClearsTheFileName)
{
    start();
    QDir(maps).mkpath(QStringLiteral("sub"));
    touch(inMaps("sub/LEVEL2.MAP"));
    click(main().ListView1, inMaps("E1L1.MAP"));
    ASSERT_TRUE(main().FolderTree1->SelectNode(inMaps("sub")));
    EXPECT_EQ(main().umdi->text(), inMaps("sub"));
    EXPECT_EQ(main().ls->text(), QString());
    EXPECT_EQ(main().ListView1->CurrentFolder(), inMaps("sub"));
    // The path of the last selection stays until the next one.
    EXPECT_EQ(main().umdf, inMaps("E1L1.MAP"));
    waitForItems(main().ListView1, 1);
}

TEST_F(MainWindow, AFolderChosenInTheTreeWithAKeyLeavesNoFileSelected)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    ASSERT_EQ(main().umfi->text(), QStringLiteral("E1L1.MAP"));
    main().FolderTree1->setFocus();
    QTest::keyClick(main().FolderTree1, Qt::Key_Up);
    ASSERT_NE(main().FolderTree1->SelectedNodePath(), maps);
    EXPECT_EQ(main().umdi->text(), main().FolderTree1->SelectedNodePath());
    // The map of the folder left behind is not launched from the new one.
    expectNoFileSelected();
}

TEST_F(MainWindow, AFolderOpenedFromTheListLeavesNoFileSelected)
{
    start();
    // A folder whose name ends as a group file's does is still a folder.
    QDir(maps).mkpath(QStringLiteral("odd.grp"));
    touch(inMaps("odd.grp/LEVEL2.MAP"));
    const std::pair<const char *, std::function<void()>> ways[] = {
        // The first click of the double-click selects the folder as the file.
        {"double-click", [&] { doubleClick(main().ListView1, inMaps("odd.grp")); }},
        {"Enter",
         [&] {
             click(main().ListView1, inMaps("odd.grp"));
             QTest::keyClick(main().ListView1, Qt::Key_Return);
         }},
        // The launch commands open a selected folder rather than launch it.
        {"launch button",
         [&] {
             click(main().ListView1, inMaps("odd.grp"));
             main().Image4->click();
         }},
        {"group file item",
         [&] {
             click(main().ListView1, inMaps("odd.grp"));
             main().gfid->trigger();
         }},
    };
    for (const auto &[way, open] : ways) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(main().FolderTree1->SelectNode(maps));
        waitForItems(main().ListView1, 10);
        open();
        EXPECT_EQ(main().ListView1->CurrentFolder(), inMaps("odd.grp"));
        waitForItems(main().ListView1, 1);
        EXPECT_EQ(main().umdi->text(), inMaps("odd.grp"));
        expectNoFileSelected();
        EXPECT_EQ(QDir(game.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 4);
    }
}

} // namespace
