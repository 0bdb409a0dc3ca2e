// The two view modes, the favorites entries, and the maps-folder and search
// buttons of the real main window.
#include "MainWindowFixture.h"

#include "files/FSearch.h"
#include "frame/OptionControls.h"
#include "mainwindow/FrmDiag.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>

namespace {

class Views : public MainWindowFixture {
protected:
    QString favorites() const { return p.programPath("Favorites"); }

    void writeEntry(const QString &name, const QString &target)
    {
        touch(QDir(favorites()).filePath(name),
              (QStringLiteral("<< Favorites Data File 1.55... Do Not Edit\r\n") + target + QStringLiteral("\r\n 2\r\n"))
                  .toLatin1());
    }

    // A release of a mouse button over a toolbar button.
    static void release(QToolButton *button, Qt::MouseButton mouse)
    {
        QTest::mouseClick(button, mouse, {}, button->rect().center());
    }
};

TEST_F(Views, SwitchingToTheFavoritesAndBack)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    main().Image8->click();
    EXPECT_EQ(p.ctx().state().viewmode, QStringLiteral("2"));
    EXPECT_TRUE(main().FolderTree1->isHidden());
    EXPECT_TRUE(main().ListView1->isHidden());
    EXPECT_TRUE(main().pattern1->isHidden());
    EXPECT_TRUE(main().splitbar->isHidden());
    EXPECT_FALSE(main().posfav->isHidden());
    EXPECT_FALSE(main().FavTree1->isHidden());
    EXPECT_EQ(main().FavTree1->RootFolder(), favorites());
    EXPECT_EQ(main().FavTree1->SelectedNodePath(), favorites());
    EXPECT_EQ(main().FavFile1->CurrentFolder(), favorites());
    EXPECT_EQ(main().umfi->text(), QString());
    EXPECT_EQ(main().umdf, QString());
    EXPECT_EQ(main().ls->text(), QString());
    EXPECT_EQ(main().umdi->text(), maps); // kept until the next selection
    // The entry list keeps only its name column, titled "Entry Name".
    EXPECT_FALSE(main().FavFile1->isColumnHidden(0));
    for (int c = 1; c < 4; ++c)
        EXPECT_TRUE(main().FavFile1->isColumnHidden(c)) << c;
    EXPECT_EQ(main().FavFile1->ColumnName(0), QStringLiteral("Entry Name"));

    main().mnusearch->trigger();
    EXPECT_EQ(p.ctx().state().viewmode, QStringLiteral("1"));
    EXPECT_FALSE(main().ListView1->isHidden());
    EXPECT_TRUE(main().FavFile1->isHidden());
    EXPECT_EQ(main().FolderTree1->SelectedNodePath(), maps);
}

TEST_F(Views, AMissingFavoritesFolderIsCreatedWhenItsParentExists)
{
    start();
    const QString fresh = p.scratch("fresh favorites");
    options().TxtFavFileToUse->setText(fresh);
    main().Image8->click();
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_EQ(p.ctx().state().viewmode, QStringLiteral("2"));
    EXPECT_EQ(main().FavTree1->RootFolder(), fresh);
}

TEST_F(Views, AFavoritesFolderThatCannotBeMadeLeavesTheExplorer)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    options().TxtFavFileToUse->setText(p.scratch("no/such/favorites"));
    p.dialogs().expectBox(
        "Cannot Create the Favorites Folder... Please check the Location in the Program Options Page,", "Error  76",
        Msg::OkOnly, Msg::Exclamation);
    main().Image8->click();
    EXPECT_EQ(p.ctx().state().viewmode, QStringLiteral("1"));
    EXPECT_FALSE(main().ListView1->isHidden());
    EXPECT_EQ(main().ls->text(), QString()); // only the line was emptied
    EXPECT_EQ(main().umfi->text(), QStringLiteral("E1L1.MAP"));
}

TEST_F(Views, AnEntryStandsForItsTarget)
{
    writeEntry("Hollywood.kfe", inMaps("E1L1.MAP"));
    start();
    main().Image8->click();
    waitForItems(main().FavFile1, 1);
    // Shown without its ending.
    EXPECT_EQ(main().FavFile1->model()->index(0, 0, main().FavFile1->rootIndex()).data().toString(),
              QStringLiteral("Hollywood"));
    click(main().FavFile1, QDir(favorites()).filePath("Hollywood.kfe"));
    EXPECT_EQ(main().umdi->text(), maps);
    EXPECT_EQ(main().umfi->text(), QStringLiteral("E1L1.MAP"));
    EXPECT_EQ(main().umdf, inMaps("E1L1.MAP"));
    EXPECT_EQ(main().ls->text(), "DUKE3D.EXE -MAP " + inMaps("E1L1.MAP"));

    // The context menu names entries in this mode.
    p.dialogs().expectModal("rc", [&](QWidget &) {
        EXPECT_EQ(main().rcrm->text(), QStringLiteral("Rename Entry"));
        EXPECT_EQ(main().rcdelm->text(), QStringLiteral("Delete Entry"));
        EXPECT_EQ(main().rccmt->text(), QStringLiteral("Copy Entry to..."));
        EXPECT_EQ(main().rcmmt->text(), QStringLiteral("Move Entry to..."));
    });
    click(main().FavFile1, QDir(favorites()).filePath("Hollywood.kfe"), Qt::RightButton);

    // A double-click launches the target.
    expectGameWait();
    doubleClick(main().FavFile1, QDir(favorites()).filePath("Hollywood.kfe"));
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].commandLine, "DUKE3D.EXE -MAP " + inMaps("E1L1.MAP"));
}

TEST_F(Views, AnEntryWhoseTargetIsGoneIsRefusedEverywhere)
{
    writeEntry("Gone.kfe", inMaps("GONE.MAP"));
    start();
    click(main().ListView1, inMaps("readme.txt"));
    main().Image8->click();
    waitForItems(main().FavFile1, 1);
    const QString entry = QDir(favorites()).filePath("Gone.kfe");
    const QString missing = "The File associated with this Entry No Longer Exists...\r\n\r\n" + inMaps("GONE.MAP");
    p.dialogs().expectBox(missing, "File Not Found", Msg::OkOnly, Msg::Exclamation);
    click(main().FavFile1, entry, Qt::RightButton); // no context menu
    EXPECT_TRUE(main().InvalidEntry);
    EXPECT_EQ(main().umfi->text(), QStringLiteral("GONE.MAP")); // still written
    EXPECT_EQ(main().ls->text(), QString());                    // not rebuilt

    // The double-click in the entry list refuses as the launch button does,
    // and opens neither the missing target nor the previous selection.
    const QString refusal = QStringLiteral("   The File belonging to this Entry does not Exist... ");
    p.dialogs().expectBox(missing, "File Not Found", Msg::OkOnly, Msg::Exclamation);
    p.dialogs().expectBox(refusal, "File Error", Msg::OkOnly, Msg::Exclamation);
    doubleClick(main().FavFile1, entry);
    p.dialogs().expectBox(refusal, "File Error", Msg::OkOnly, Msg::Exclamation);
    main().Image4->click();
    p.dialogs().expectBox(refusal, "File Error", Msg::OkOnly, Msg::Exclamation);
    main().Image2->click();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_TRUE(p.desktop().openedFiles.isEmpty());
}

TEST_F(Views, AnEntryThatPointsAtAnotherEntryChangesNothing)
{
    writeEntry("Loop.kfe", QDir(favorites()).filePath("Other.kfe"));
    touch(QDir(favorites()).filePath("Other.kfe"), "<< x\r\n" + inMaps("E1L1.MAP").toLatin1() + "\r\n");
    start();
    click(main().ListView1, inMaps("readme.txt"));
    main().Image8->click();
    waitForItems(main().FavFile1, 2);
    p.dialogs().expectBox("This File related to this Favorites Entry is Another Favorites Entry...",
                          "Illegal Favorites Entry", Msg::OkOnly, Msg::Exclamation);
    click(main().FavFile1, QDir(favorites()).filePath("Loop.kfe"));
    EXPECT_TRUE(main().InvalidEntry);
    EXPECT_EQ(main().umdi->text(), maps);
    EXPECT_EQ(main().umfi->text(), QString()); // emptied by the switch, not written since
}

TEST_F(Views, TheMapsButtonGoesToTheMapsOrTheGameFolder)
{
    start();
    QDir(maps).mkpath("elsewhere");
    main().FolderTree1->SelectNode(inMaps("elsewhere"));
    release(main().Image9, Qt::RightButton);
    EXPECT_EQ(main().buttonvalue, 2);
    EXPECT_EQ(main().FolderTree1->SelectedNodePath(), game.path());
    EXPECT_EQ(main().umdi->text(), game.path());
    EXPECT_TRUE(main().FolderTree1->selectedNodeExpanded());
    release(main().Image9, Qt::LeftButton);
    EXPECT_EQ(main().FolderTree1->SelectedNodePath(), maps);
    EXPECT_EQ(main().ls->text(), QString());
}

TEST_F(Views, TheRightClickOfTheMapsButtonTestsTheGameFolderItGoesTo)
{
    start();
    options().md->setText(p.scratch("gone"));
    // The game folder is there: the right button goes to it without a word.
    release(main().Image9, Qt::RightButton);
    EXPECT_EQ(main().FolderTree1->SelectedNodePath(), game.path());
    // The left button finds no maps folder.
    p.dialogs().expectBox(
        "The Maps Folder or Duke Nukem Path Specified  \r\nin the Program Options Page does not Exist...",
        "Cannot Move to Maps Folder", Msg::OkOnly, Msg::Exclamation);
    release(main().Image9, Qt::LeftButton);
    EXPECT_EQ(main().FolderTree1->SelectedNodePath(), game.path());
    EXPECT_FALSE(main().FolderTree1->isHidden());

    // In the favorites mode the button does nothing, not even keep the button.
    main().Image8->click();
    release(main().Image9, Qt::RightButton);
    EXPECT_EQ(main().buttonvalue, 1);
    EXPECT_FALSE(main().Image9->isDown());
}

TEST_F(Views, TheSearchButtonShowsTheNoticeUntilItIsTurnedOff)
{
    start();
    OptionControls::setBoxValue(options().emp, 0);
    OptionControls::setBoxValue(options().smpne, 1);
    p.ctx().buffer().tmp1 = QStringLiteral("stop");
    p.dialogs().expectModal("FrmDiag", [&](QWidget &w) {
        auto &notice = static_cast<FrmDiag &>(w);
        EXPECT_EQ(notice.windowTitle(), QStringLiteral(" Attention"));
        EXPECT_EQ(notice.Label1->text(), QStringLiteral("The `Map Properties` Feature is not Currently Enabled. The\n"
                                                        "Search Page Relies on This Function to Work Correctly...\n\n"
                                                        "You Can Enable this Feature in The Program Options Page."));
        EXPECT_EQ(notice.dsa->text(), QStringLiteral("Don`t show this again"));
        notice.dsa->setChecked(true);
        notice.command1->click();
    });
    p.dialogs().expectModal("FSearch", [&](QWidget &w) {
        auto &search = static_cast<FSearch &>(w);
        EXPECT_TRUE(search.ofaf->isChecked());
        EXPECT_EQ(search.List1->count(), 0);
        EXPECT_EQ(p.ctx().buffer().tmp1, QString());
    });
    release(main().Image0, Qt::LeftButton);
    EXPECT_EQ(p.stored("Program Options", "Show Properties Not Enabled"), QStringLiteral("0"));
    EXPECT_EQ(OptionControls::boxValue(options().smpne), 0);

    // The menu item runs the same action, with no notice now.
    p.dialogs().expectModal("FSearch");
    main().mnusearch2->trigger();

    // The right button asks for the desktop's own file search tool, which
    // this desktop lacks; the menu item then does the same.
    p.dialogs().expectBox("Cannot Open Windows Search Page...", "File Error  5: 80", Msg::OkOnly, Msg::Exclamation);
    release(main().Image0, Qt::RightButton);
    p.dialogs().expectBox("Cannot Open Windows Search Page...", "File Error  5: 80", Msg::OkOnly, Msg::Exclamation);
    main().mnusearch2->trigger();
}

TEST_F(Views, TheSearchLeadsTheWindowToAResult)
{
    start();
    FSearch &search = p.ctx().fSearch();
    search.show();
    search.ssf->setText(maps);
    search.fft->setText(QStringLiteral("demo"));
    search.Command2->click();
    ASSERT_EQ(search.List1->count(), 1);
    search.List1->setCurrentRow(0);
    QTest::mouseClick(search.List1->viewport(), Qt::LeftButton, {},
                      search.List1->visualItemRect(search.List1->item(0)).center());
    EXPECT_EQ(main().umfi->text(), QStringLiteral("DEMO1.DMO"));
    EXPECT_EQ(main().ListView1->firstSelectedPath(), inMaps("DEMO1.DMO"));
    EXPECT_EQ(main().ls->text(), "DUKE3D.EXE /d" + inMaps("DEMO1.DMO"));
}

TEST_F(Views, TheNoticeClosesWithEnterAsOk)
{
    FrmDiag &notice = p.ctx().frmDiag();
    EXPECT_EQ(notice.result->text(), QStringLiteral("Text1"));
    EXPECT_TRUE(notice.cancel->isHidden());
    EXPECT_TRUE(notice.Command2->isHidden());
    notice.show();
    QTest::keyClick(&notice, Qt::Key_Return);
    EXPECT_EQ(notice.result->text(), QStringLiteral("1"));
    EXPECT_FALSE(notice.isVisible());
}

} // namespace
