#include "files/FSearch.h"
#include "files/SeekFolderList.h"
#include "files/WinSeek.h"
#include "frame/Conversions.h"
#include "mainwindow/MainWindowFixture.h"

#include "SearchFakes.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {

class SearchWindow : public MainWindowFixture {
protected:
    FSearch &search() { return p.ctx().fSearch(); }
    WinSeek &seek() { return p.ctx().winSeek(); }

    // The Search Assistant as the main toolbar's search button opens it;
    // the test acts on it while it shows.
    void openSearch(std::function<void(FSearch &)> act)
    {
        p.dialogs().expectModal("FSearch", [act](QWidget &w) { act(static_cast<FSearch &>(w)); });
        main().buttonvalue = 1;
        main().image0mouseup();
        p.dialogs().verify();
    }
    static void letters(FSearch &s, const QString &text)
    {
        s.fft->setText(text);
        s.Command2->click();
    }
    // The Search Assistant shown modally, as the dialog layer shows it, with
    // its one result for "lava" clicked.
    static void showModallyOnLava(FSearch &s)
    {
        s.setAttribute(Qt::WA_ShowModal, true);
        s.show();
        letters(s, QStringLiteral("lava"));
        clickRow(s, 0);
    }
    static void clickRow(FSearch &s, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        s.List1->setCurrentRow(row);
        QTest::mouseClick(s.List1->viewport(), button, {}, s.List1->visualItemRect(s.List1->item(row)).center());
    }
    // Runs the action on the window's thread once the walk waits in the
    // pausing folder, then lets the walk go on.
public:
    static QTimer *whenPaused(PausingFolders &folders, std::function<void()> action)
    {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, &folders, action] {
            if (!folders.paused)
                return;
            timer->stop();
            action();
            folders.resume.release();
        });
        timer->start(5);
        return timer;
    }
    QString sub(const QString &relative) { return inMaps(relative); }
    // A property file with a rating of 8, last loaded never.
    static QByteArray ratedEight()
    {
        return "!! KIV\r\nTimes Loaded = 1\r\nLast Loaded = Never\r\nDuke Options = 0\r\n"
               "Single Player = 1\r\nDuke Match = 0\r\nCooperative = 0\r\nRating = 8\r\n";
    }
    // The range search over every rating, 1 to 10.
    static void rangeOfRatings(FSearch &s)
    {
        s.mwcom1->setCurrentIndex(0);
        s.mwcom2->setCurrentIndex(0);
        s.mwcom3->setCurrentIndex(s.mwcom3->count() - 1);
        s.omw->setChecked(true);
    }
};

} // namespace

TEST_F(SearchWindow, ALettersSearchListsEveryMatchUpperCasedAndResetsTheEngine)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    touch(sub("Levels/deep/lavaPIT.grp"));
    touch(sub("LAVA.txt"));
    openSearch([&](FSearch &s) {
        EXPECT_EQ(s.ssf->text(), maps);
        EXPECT_TRUE(s.ofaf->isChecked());
        letters(s, QStringLiteral("  lava "));
        EXPECT_EQ(s.fft2->text(), QStringLiteral("*lava*"));
        EXPECT_EQ(rowsOf(s.List1), (QStringList{sub("LAVA.txt").toUpper(), sub("Levels/deep/lavaPIT.grp").toUpper(),
                                                sub("Levels/Lava.MAP").toUpper()}));
        EXPECT_EQ(s.statusText(), QStringLiteral("  3 Matches Found"));
        EXPECT_EQ(s.wt->text(), QStringLiteral("faf"));
        EXPECT_EQ(s.Command2->text(), QStringLiteral("&Search"));
        EXPECT_TRUE(s.fft->isEnabled());
        EXPECT_FALSE(s.List1->isHidden());
        EXPECT_TRUE(s.Dirlist->isHidden());
        EXPECT_EQ(seek().txtSearchSpec->text(), QStringLiteral("Duke3d.exe"));
        EXPECT_TRUE(seek().foundRows().isEmpty());
        EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("0"));
        EXPECT_EQ(p.ctx().buffer().sfvis, QStringLiteral("1"));
        s.Command3->click();
    });
    EXPECT_EQ(p.ctx().fSearchLoaded(), nullptr);
    EXPECT_EQ(p.ctx().buffer().sfvis, QStringLiteral("0"));
    EXPECT_EQ(main().umfi->text(), QString());
    EXPECT_EQ(main().ls->text(), QString());
}

TEST_F(SearchWindow, AResultLeadsTheMainWindowToItsFileAndEnterLaunchesIt)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    openSearch([&](FSearch &s) {
        letters(s, QStringLiteral("lava"));
        ASSERT_EQ(s.List1->count(), 1);
        clickRow(s, 0);
        EXPECT_EQ(main().FolderTree1->SelectedNodePath(), sub("Levels"));
        EXPECT_EQ(main().umfi->text(), QStringLiteral("Lava.MAP"));
        EXPECT_EQ(main().umdf, sub("Levels/Lava.MAP"));
        EXPECT_EQ(s.statusText(), sub("Levels/Lava.MAP"));
        EXPECT_FALSE(s.Command2->isDefault());

        expectGameWait();
        QTest::keyClick(s.List1, Qt::Key_Return);
        ASSERT_EQ(p.processes().starts.size(), 1);
        EXPECT_EQ(p.processes().starts[0].commandLine, "DUKE3D.EXE -MAP " + sub("Levels/Lava.MAP"));
        EXPECT_TRUE(s.List1->selectedItems().isEmpty());
    });
}

// "Load into Duke3D" from a result hides the Search Assistant, whose modal
// showing then ends, and the game's end shows it again while that showing
// is still unwinding. It comes back without modality: once closed, the main
// window takes the mouse again.
TEST_F(SearchWindow, AfterAGameFromAResultTheSearchComesBackWithoutModality)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    openSearch([&](FSearch &s) {
        showModallyOnLava(s);
        expectGameWait();
        main().rclid->trigger();
        ASSERT_EQ(p.processes().starts.size(), 1);
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(s.isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The modal showing returns.
        s.setAttribute(Qt::WA_ShowModal, false);
    });
    // Closed, it empties the selection; a click of the player's makes one.
    search().Command3->click();
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    ASSERT_EQ(main().umfi->text(), QString());
    click(main().ListView1, sub("Levels/Lava.MAP"));
    EXPECT_EQ(main().umfi->text(), QStringLiteral("Lava.MAP"));
}

// The properties dialog opened from a result leaves the Search Assistant
// showing modally beneath it: its closing keeps it so, and once the Search
// Assistant closes, no window is left modal.
TEST_F(SearchWindow, ThePropertiesOfAResultLeaveTheSearchAsItShows)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    openSearch([&](FSearch &s) {
        showModallyOnLava(s);
        p.dialogs().expectModal("FrmProperties", [](QWidget &w) { w.findChild<QPushButton *>("cancel")->click(); });
        main().rcvmp->trigger();
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(s.isModal());
        s.Command3->click();
        s.setAttribute(Qt::WA_ShowModal, false);
    });
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

// A result clicked while the main window shows its favorites: the main
// window turns to the explorer, where the result is, so the selection and
// Enter's launch are the result's and not the selected favorite's.
TEST_F(SearchWindow, AResultClickedInTheFavoritesViewLeadsToTheExplorerAndLaunchesTheResult)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    touch(p.programPath("Favorites/First level.kfe"),
          "<< Favorites Data File 1.55... Do Not Edit\r\n" + inMaps("E1L1.MAP").toUtf8() + "\r\n 0\r\n");
    main().switchViewMode();
    ASSERT_EQ(p.ctx().state().viewmode, QStringLiteral("2"));
    waitForItems(main().FavFile1, 1);
    click(main().FavFile1, p.programPath("Favorites/First level.kfe"));
    ASSERT_EQ(main().umfi->text(), QStringLiteral("E1L1.MAP"));
    openSearch([&](FSearch &s) {
        letters(s, QStringLiteral("lava"));
        ASSERT_EQ(s.List1->count(), 1);
        clickRow(s, 0);
        EXPECT_EQ(p.ctx().state().viewmode, QStringLiteral("1"));
        EXPECT_EQ(main().umdf, sub("Levels/Lava.MAP"));
        expectGameWait();
        QTest::keyClick(s.List1, Qt::Key_Return);
    });
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].commandLine, "DUKE3D.EXE -MAP " + sub("Levels/Lava.MAP"));
}

// Names that differ only in letter case are two files here: each row leads
// to its own, whatever order the list gives them.
TEST_F(SearchWindow, EachOfTwoNamesDifferingInCaseLeadsToItsOwnFile)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    touch(sub("Levels/lava.map"));
    openSearch([&](FSearch &s) {
        letters(s, QStringLiteral("lava"));
        ASSERT_EQ(s.List1->count(), 2);
        QStringList reached;
        for (int row = 0; row < 2; ++row) {
            clickRow(s, row);
            reached << main().umdf;
        }
        reached.sort();
        EXPECT_EQ(reached, (QStringList{sub("Levels/Lava.MAP"), sub("Levels/lava.map")}));
    });
}

TEST_F(SearchWindow, TheEmptyResultRowAndAMissingFileLaunchNothing)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    openSearch([&](FSearch &s) {
        letters(s, QStringLiteral("nothing like it"));
        EXPECT_EQ(rowsOf(s.List1), QStringList{FSearch::emptyResultRow()});
        EXPECT_EQ(s.statusText(), QString());
        EXPECT_EQ(s.nff->text(), QStringLiteral("1"));
        clickRow(s, 0);
        QTest::keyClick(s.List1, Qt::Key_Return);

        letters(s, QStringLiteral("lava"));
        QFile::remove(sub("Levels/Lava.MAP"));
        p.dialogs().expectBox("There is an Error Accessing That File...  LAVA.MAP", "Error  0", Msg::OkOnly,
                              Msg::Exclamation);
        clickRow(s, 0);
        const QString selected = main().umfi->text();
        QTest::keyClick(s.List1, Qt::Key_Return);
        EXPECT_EQ(main().umfi->text(), selected);
    });
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

// A result whose file went after its folder was shown: the explorer list
// still has its row. The click says the file cannot be reached and leaves
// the selection and the launch string as they were.
TEST_F(SearchWindow, AResultWhoseFileWentAfterItsFolderWasShownLeavesTheSelection)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    touch(sub("Levels/Lava2.MAP"));
    openSearch([&](FSearch &s) {
        letters(s, QStringLiteral("lava"));
        ASSERT_EQ(s.List1->count(), 2);
        clickRow(s, 0);
        ASSERT_EQ(main().umdf, sub("Levels/Lava.MAP"));
        const QString launch = main().ls->text();
        ASSERT_TRUE(launch.endsWith(sub("Levels/Lava.MAP"))) << launch.toStdString();

        QFile::remove(sub("Levels/Lava2.MAP"));
        p.dialogs().expectBox("There is an Error Accessing That File...  LAVA2.MAP", "Error  0", Msg::OkOnly,
                              Msg::Exclamation);
        clickRow(s, 1);
        p.dialogs().verify();
        EXPECT_EQ(main().umdf, sub("Levels/Lava.MAP"));
        EXPECT_EQ(main().umfi->text(), QStringLiteral("Lava.MAP"));
        EXPECT_EQ(main().ls->text(), launch);
    });
}

// The run disables the box the player typed in, and the focus moves on to
// the next one that takes it, the date box, with its text selected. Once
// the run has ended, the typing goes on where it was.
TEST_F(SearchWindow, AfterASearchTheTypingGoesOnWhereThePlayerTyped)
{
    start();
    touch(sub("Levels/Lava.MAP"));
    openSearch([&](FSearch &s) {
        s.show();
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        struct Case {
            QLineEdit *box;
            const char *text;
        } cases[] = {{s.fft, "lava"}, {s.sst, "deep"}};
        for (const Case &c : cases) {
            c.box->setFocus();
            c.box->clear();
            QTest::keyClicks(c.box, QLatin1String(c.text));
            // The Search button by its key, which leaves the focus where it
            // is; the button's click comes a moment later, and the search
            // has ended once the click was told.
            QSignalSpy searched(s.Command2, &QPushButton::clicked);
            QTest::keyClick(c.box, Qt::Key_S, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&searched] { return searched.count() == 1; }));
            EXPECT_EQ(s.statusText().isEmpty(), c.box == s.sst);
            EXPECT_EQ(QApplication::focusWidget(), c.box);
            EXPECT_FALSE(s.TxtDateFull->hasSelectedText());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s"));
            EXPECT_EQ(c.box->text(), QLatin1String(c.text) + QLatin1Char('s'));
        }
        s.hide();
    });
}

TEST_F(SearchWindow, APropertySearchWalksMapsThenGroupFiles)
{
    start();
    const QByteArray rated = "!! KIV\r\nTimes Loaded = 1\r\nLast Loaded = Never\r\nDuke Options = 0\r\n"
                             "Single Player = 1\r\nDuke Match = 0\r\nCooperative = 0\r\nRating = 8\r\n";
    // Group property files, and the fixture's E1L1.KMP for the first pass.
    touch(sub("Addons/Mod.kgp"), rated);
    touch(sub("Addons/Low.kgp"), QByteArray(rated).replace("Rating = 8", "Rating = 2"));
    openSearch([&](FSearch &s) {
        s.mwcom1->setCurrentIndex(0);
        s.mwcom2->setCurrentIndex(6);
        EXPECT_TRUE(s.omw->isChecked());
        EXPECT_EQ(s.mwcom3->itemText(0), QStringLiteral("7"));
        s.mwcom3->setCurrentIndex(3);
        s.Command2->click();
        // The fixture's E1L1.KMP holds a rating of 7.
        EXPECT_EQ(rowsOf(s.List1), (QStringList{sub("Addons/Mod.grp"), sub("E1L1.map")}));
        EXPECT_EQ(s.statusText(), QStringLiteral("  2 Matches Found"));

        // Maps too: both passes' rows are taken.
        touch(sub("Levels/Hot.KMP"), rated);
        s.Command2->click();
        EXPECT_EQ(rowsOf(s.List1), (QStringList{sub("Addons/Mod.grp"), sub("E1L1.map"), sub("Levels/Hot.map")}));

        // Words of a description: no file holds them (the short ones end
        // before their description and are passed over).
        QTest::keyClicks(s.sst, QStringLiteral("lava"));
        EXPECT_TRUE(s.oss->isChecked());
        s.Command2->click();
        EXPECT_EQ(rowsOf(s.List1), QStringList{FSearch::emptyResultRow()});
        // The choices stay as they were.
        EXPECT_EQ(s.mwcom2->currentText(), QStringLiteral("7"));
        EXPECT_EQ(s.mwcom3->currentText(), QStringLiteral("10"));
    });
}

// Under a start folder where only group files have property files, the
// first pass finds nothing: the second starts afresh, and its rows are the
// search's result.
TEST_F(SearchWindow, APropertySearchWhoseFirstPassFindsNothingListsTheGroupFiles)
{
    start();
    touch(sub("Addons/Mod.kgp"), ratedEight());
    touch(sub("Addons/Mod.grp"));
    touch(sub("Addons/E2L1.map"));
    openSearch([&](FSearch &s) {
        s.ssf->setText(sub("Addons"));
        rangeOfRatings(s);
        s.Command2->click();
        EXPECT_EQ(rowsOf(s.List1), QStringList{sub("Addons/Mod.grp")});
        EXPECT_EQ(s.statusText(), QStringLiteral("  1 Matches Found"));
        EXPECT_EQ(s.nff->text(), QStringLiteral("0"));
    });
}

// The results come in the list's order whatever order their files were
// found in: a map's row sorts elsewhere than its property file, and a name
// upper-cased may too.
TEST_F(SearchWindow, ResultsComeInTheListsOrder)
{
    start();
    touch(sub("Order/ab.kmp"), ratedEight());
    touch(sub("Order/ab.kmpa.kgp"), ratedEight());
    touch(sub(QString::fromUtf8("Order/straße.dat")));
    touch(sub("Order/strasse1.dat"));
    openSearch([&](FSearch &s) {
        s.ssf->setText(sub("Order"));
        letters(s, QStringLiteral("stra"));
        EXPECT_EQ(rowsOf(s.List1), (QStringList{sub(QString::fromUtf8("Order/straße.dat")).toUpper(),
                                                sub("Order/strasse1.dat").toUpper()}));
        rangeOfRatings(s);
        s.Command2->click();
        EXPECT_EQ(rowsOf(s.List1), (QStringList{sub("Order/ab.kmpa.grp"), sub("Order/ab.map")}));
    });
}

// The filters run on a thread of their own; each of their messages is
// asked of the player on the window's thread, as the program words it.
TEST_F(SearchWindow, ThePropertyFiltersAskTheirMessages)
{
    start();
    // Neither a rating nor a description among its first items.
    QByteArray items = "!! KIV\r\n";
    for (int i = 0; i < 20; ++i)
        items += "item " + QByteArray::number(i) + "\r\n";
    const QString odd = sub("Odd/Odd.kmp");
    touch(odd, items);
    const QString corrupt = QStringLiteral("Unable to perform search on This Map... The Properties File is Corrupt.");
    openSearch([&](FSearch &s) {
        s.ssf->setText(sub("Odd"));
        rangeOfRatings(s);
        p.dialogs().expectBox(corrupt, odd, Msg::OkOnly, Msg::Exclamation);
        s.Command2->click();
        p.dialogs().verify();
        EXPECT_EQ(rowsOf(s.List1), QStringList{FSearch::emptyResultRow()});

        s.oss->setChecked(true);
        s.sst->setText(QStringLiteral("lava"));
        p.dialogs().expectBox(corrupt, odd, Msg::OkOnly, Msg::Exclamation);
        s.Command2->click();
        p.dialogs().verify();

        s.sst->setText(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11"));
        p.dialogs().expectBox("Maximum allowable Words is Ten", "Search String to Long", Msg::OkOnly, Msg::Exclamation);
        s.Command2->click();
        p.dialogs().verify();
        EXPECT_EQ(rowsOf(s.List1), QStringList{FSearch::emptyResultRow()});
    });
}

TEST_F(SearchWindow, ThePlayedSinceAndRangeSearchesTellTheirLimit)
{
    start();
    const QByteArray played =
        QByteArray(ratedEight())
            .replace("Last Loaded = Never",
                     "Last Loaded = " + Conv::dateTimeText(QDateTime(QDate(2005, 1, 1), QTime(19, 44))).toLatin1());
    for (int i = 0; i < 2000; ++i)
        touch(sub(QStringLiteral("Many/m%1.kmp").arg(i, 4, 10, QLatin1Char('0'))), played);
    openSearch([&](FSearch &s) {
        s.ssf->setText(sub("Many"));
        for (QRadioButton *kind : {s.ompl, s.omw}) {
            s.mpcom->setSelectedDate(QDate(2004, 12, 31));
            if (kind == s.omw)
                rangeOfRatings(s);
            kind->setChecked(true);
            p.dialogs().expectBox("You Have Reached The Limit of 2000 Matches...", "Maximum Reached", Msg::OkOnly,
                                  Msg::Exclamation);
            s.Command2->click();
            p.dialogs().verify();
            EXPECT_EQ(s.List1->count(), 2000);
        }
    });
}

TEST_F(SearchWindow, AtMostTwoThousandFoundFilesAreListed)
{
    start();
    for (int i = 0; i < 2001; ++i)
        touch(sub(QStringLiteral("Many/m%1.dat").arg(i, 4, 10, QLatin1Char('0'))));
    openSearch([&](FSearch &s) {
        p.dialogs().expectBox("To Many Results... Listing the First 2000 Matches Only", "Limit Overflow", Msg::OkOnly,
                              Msg::Exclamation);
        letters(s, QStringLiteral(".dat"));
        EXPECT_EQ(s.List1->count(), 2000);
        EXPECT_EQ(s.List1->item(1999)->text(), sub("Many/m1999.dat").toUpper());
        QFile::remove(sub("Many/m2000.dat"));
        letters(s, QStringLiteral(".dat"));
        EXPECT_EQ(s.List1->count(), 2000);
    });
}

TEST_F(SearchWindow, StopKeepsWhatTheLettersFoundAndEndsARangeSearchEmpty)
{
    start();
    touch(sub("a/lava1.map"));
    touch(sub("b/lava2.map"));
    touch(sub("b/Lava.kmp"), "!! KIV\r\nTimes Loaded = 1\r\nLast Loaded = Never\r\nDuke Options = 0\r\n"
                             "Single Player = 1\r\nDuke Match = 0\r\nCooperative = 0\r\nRating = 8\r\n");
    // The walk takes b, then a: it waits in a until Stop was pressed.
    HostFolderSource host;
    PausingFolders folders(host, sub("a"));
    seek().setFolderSource([&folders](bool) { return std::make_unique<ForwardFolders>(folders); });
    openSearch([&](FSearch &s) {
        std::unique_ptr<QTimer> timer(whenPaused(folders, [&s] {
            EXPECT_EQ(s.Command2->text(), QStringLiteral("Stop"));
            EXPECT_FALSE(s.fft->isEnabled());
            // The day button stays usable; the search still lists letters.
            s.CmdExpand->click();
            EXPECT_TRUE(s.ompl->isChecked());
            EXPECT_FALSE(s.Dirlist->isHidden());
            EXPECT_TRUE(s.List1->isHidden());
            s.Command2->click();
        }));
        letters(s, QStringLiteral("lava"));
        EXPECT_EQ(rowsOf(s.List1), (QStringList{sub("b/Lava.kmp").toUpper(), sub("b/lava2.map").toUpper()}));
        EXPECT_EQ(s.sto->text(), QStringLiteral("0"));
        EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("0"));

        folders.paused = false;
        timer.reset(whenPaused(folders, [&s] { s.Command2->click(); }));
        s.omw->setChecked(true);
        s.Command2->click();
        EXPECT_EQ(rowsOf(s.List1), QStringList{FSearch::emptyResultRow()});
        EXPECT_TRUE(s.fft->isEnabled());
    });
}

TEST_F(SearchWindow, ClosingDuringASearchStopsItAndUnloadsTheWindowAfterwards)
{
    start();
    touch(sub("a/lava1.map"));
    HostFolderSource host;
    PausingFolders folders(host, sub("a"));
    seek().setFolderSource([&folders](bool) { return std::make_unique<ForwardFolders>(folders); });
    openSearch([&](FSearch &s) {
        std::unique_ptr<QTimer> timer(whenPaused(folders, [&s, this] {
            s.Command3->click();
            EXPECT_FALSE(s.isVisible());
            EXPECT_EQ(p.ctx().buffer().sfvis, QStringLiteral("0"));
        }));
        letters(s, QStringLiteral("lava"));
    });
    EXPECT_EQ(p.ctx().fSearchLoaded(), nullptr);
    EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("0"));
    EXPECT_FALSE(seek().running());
}

TEST_F(SearchWindow, StartFolderAndSearchTextAreCheckedFirst)
{
    start();
    openSearch([&](FSearch &s) {
        s.List1->addItem(QStringLiteral("an earlier result"));
        p.dialogs().expectBox("  You Must Enter a Search String...  ", "Incomplete Entry", Msg::OkOnly,
                              Msg::Exclamation);
        s.Command2->click();
        EXPECT_EQ(s.List1->count(), 0);
        EXPECT_TRUE(s.fft->isEnabled());

        s.ssf->setText(sub("not there"));
        p.dialogs().expectBox("The Start Location Path does not exist...", "Search Error", Msg::OkOnly,
                              Msg::Exclamation);
        letters(s, QStringLiteral("x"));
        s.ssf->clear();
        p.dialogs().expectBox("You Must Enter a `Start Search From` Location...", "", Msg::OkOnly, Msg::Exclamation);
        s.Command2->click();

        // Browse: a chosen folder becomes the start folder; Cancel keeps it.
        p.dialogs().expectFolder("Select the Destination Folder...", game.path());
        s.Command1->click();
        EXPECT_EQ(s.ssf->text(), game.path());
        p.dialogs().expectFolder("Select the Destination Folder...", QString());
        s.Command1->click();
        EXPECT_EQ(s.ssf->text(), game.path());
    });
}

TEST_F(SearchWindow, WinFindStartsTheDesktopsSearchToolOrSaysItCannot)
{
    start();
    openSearch([&](FSearch &s) {
        p.desktop().findTool = true;
        s.Command5->click();
        EXPECT_EQ(p.desktop().shellFinds, 1);
        p.desktop().findTool = false;
        p.dialogs().expectBox("Cannot Open Windows Search Page...", "File Error  5: 1", Msg::OkOnly, Msg::Exclamation);
        s.Command5->click();
        EXPECT_EQ(p.ctx().fSearchLoaded(), &s);
    });
}

TEST_F(SearchWindow, TheChoicesKeepEachOtherConsistent)
{
    start();
    openSearch([&](FSearch &s) {
        EXPECT_EQ(s.mwcom1->currentText(), QStringLiteral("Rating"));
        EXPECT_EQ(s.mwcom2->currentText(), QStringLiteral("1"));
        EXPECT_EQ(s.TxtDateFull->text(), QStringLiteral(" 14 December 2026"));
        EXPECT_TRUE(s.ofaf->isChecked());

        s.CmdExpand->click();
        EXPECT_TRUE(s.ompl->isChecked());
        EXPECT_FALSE(s.mpcom->isHidden());
        EXPECT_EQ(s.CmdExpand->text(), QStringLiteral("<<"));
        s.CmdExpand->click();
        EXPECT_TRUE(s.mpcom->isHidden());
        EXPECT_EQ(s.TxtDateFull->text(), QStringLiteral(" 14 December 2026"));

        s.CmdExpand->click();
        s.mpcom->setSelectedDate(QDate(2005, 3, 3));
        emit s.mpcom->clicked(QDate(2005, 3, 3));
        EXPECT_TRUE(s.mpcom->isHidden());
        EXPECT_EQ(s.CmdExpand->text(), QStringLiteral(">>"));
        EXPECT_EQ(s.TxtDateFull->text(), QStringLiteral(" 3 March 2005"));

        QTest::keyClicks(s.sst, QStringLiteral("l"));
        EXPECT_TRUE(s.oss->isChecked());
        s.mwcom1->setCurrentIndex(1);
        EXPECT_TRUE(s.omw->isChecked());
        EXPECT_EQ(s.mwcom2->count(), 5);
        EXPECT_EQ(s.mwcom3->currentText(), QStringLiteral("Small"));
        s.mwcom2->setCurrentIndex(2);
        EXPECT_EQ(s.mwcom3->count(), 3);
        EXPECT_EQ(s.mwcom3->currentText(), QStringLiteral("Medium"));
        QTest::keyClicks(s.fft, QStringLiteral("e"));
        EXPECT_TRUE(s.ofaf->isChecked());
        EXPECT_FALSE(s.omw->isChecked());
    });
}
