#include "OptionsFixture.h"

#include "options/OptionLoader.h"

namespace {

const QString corruptText = QStringLiteral(
    "The Program Option Settings may be Corrupt...\r\n You May Wish To Open the Program Options Page to Check the "
    "Settings.");
const QString favoritesText =
    QStringLiteral("The Favorites Folder in the Program Options Page Does not exist... KIV will try to Create it.");
const QString programTitle = QStringLiteral("KIV For Duke Nukem 3D");

class OptionLoaderTest : public OptionsTest {
protected:
    OptionLoaderTest() { context->state().Loading = true; }

    // A store that passes the page's checks once the loader re-stores it.
    void storeValidLocations()
    {
        put("Duke3D Full", makeGame());
        put("KIV Fav File", makeFolder("Favorites"));
    }

    OptionLoader::LoadFaults load()
    {
        OptionLoader::LoadFaults faults;
        OptionLoader::loadoptionreg(ctx(), faults);
        return faults;
    }
};

TEST_F(OptionLoaderTest, EmptySectionGivesTheTableValuesAndMakesTheFavoritesFolder)
{
    dialogs.expectMessage(favoritesText, programTitle);
    const auto faults = load();
    EXPECT_EQ(faults.count, 0);

    FrmOptions &p = page();
    const struct {
        const char *name;
        QCheckBox *control;
        int value;
    } boxes[] = {
        {"dskeys1", p.dskeys1, 0},
        {"dskeys2", p.dskeys2, 0},
        {"ChkSVGA", p.ChkSVGA, 0},
        {"ChKCheckUpdate", p.ChKCheckUpdate, 1},
        {"exital", p.exital, 0},
        {"det", p.det, 1},
        {"emp", p.emp, 1},
        {"pass", p.pass, 1},
        {"ChkSetBlaster", p.ChkSetBlaster, 0},
        {"sld", p.sld, 0},
        {"sem", p.sem, 0},
        {"smpne", p.smpne, 1},
        {"sbos", p.sbos, 1},
        {"ChkShellSetup", p.ChkShellSetup, 1},
        {"uspflme", p.uspflme, 0},
        {"usp", p.usp, 0},
        {"reopenkiv", p.reopenkiv, 1},
        {"batchpause", p.batchpause, 1},
        {"cpdl", p.cpdl, 1},
        {"chkGroupLoad", p.chkGroupLoad, 1},
    };
    for (const auto &b : boxes)
        EXPECT_EQ(box(b.control), b.value) << b.name;
    EXPECT_EQ(p.cvno->currentIndex(), 0);
    EXPECT_TRUE(p.regfull->isChecked());
    EXPECT_TRUE(p.b2->isChecked());
    for (QLineEdit *empty : {p.pdf, p.md, p.medf, p.npdf, p.pvdf, p.TxtBrowser, p.TxtSetBlaster, p.saf, p.sbf})
        EXPECT_EQ(empty->text(), "") << empty->objectName().toStdString();
    EXPECT_EQ(p.cmd->text(), " -MAP");
    EXPECT_EQ(p.TxtFavFileToUse->text(), programPath("Favorites"));
    EXPECT_TRUE(QFileInfo(programPath("Favorites")).isDir());
    EXPECT_EQ(context->state().UpdateCheck, 1);
    EXPECT_EQ(context->state().DefaultSetup, "/Setup.exe");
    EXPECT_TRUE(store->writes.isEmpty());
}

TEST_F(OptionLoaderTest, EditionAndBorderComparisonsCountAFaultEach)
{
    const struct {
        const char *registration;
        bool full, shareware; // after the load; the page starts with shareware selected
        const char *border;
        int selected; // 1 to 3
        int faults;
    } cases[] = {
        {"0", false, true, nullptr, 2, 0}, {"1", true, false, "3", 3, 0},     {"7", false, true, "9", 2, 0},
        {"x", false, true, "2.0", 2, 2},   {" 1 ", true, false, "2.5", 2, 0}, {"1", true, false, "x", 2, 3},
        {"", false, true, "1", 1, 2},
    };
    storeValidLocations();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.registration) + " / " + (c.border ? c.border : "missing"));
        page().regsw->setChecked(true);
        page().b1->setChecked(true);
        put("Registration", c.registration);
        if (c.border)
            put("Display Border", c.border);
        if (c.faults > 0)
            dialogs.expectMessage(corruptText, QStringLiteral("Options Error ") + (c.faults == 3 ? " 31" : " 26"));
        const auto faults = load();
        dialogs.verify();
        EXPECT_EQ(faults.count, c.faults);
        EXPECT_EQ(page().regfull->isChecked(), c.full);
        EXPECT_EQ(page().regsw->isChecked(), c.shareware);
        EXPECT_EQ(page().b1->isChecked(), c.selected == 1);
        EXPECT_EQ(page().b2->isChecked(), c.selected == 2);
        EXPECT_EQ(page().b3->isChecked(), c.selected == 3);
    }
}

TEST_F(OptionLoaderTest, ABadBoxValueWarnsWithItsStepAndTheOkActionStoresWhatThePageHolds)
{
    storeValidLocations();
    put("Detect Screen Shots", "x"); // step 16
    put("Map Properties", "");       // step 17
    dialogs.expectMessage(corruptText, QStringLiteral("Options Error  17"));
    const auto faults = load();
    EXPECT_EQ(faults.count, 2);
    EXPECT_EQ(box(page().det), 0);
    EXPECT_EQ(box(page().emp), 0);
    // The re-store wrote every option back, the bad ones as the boxes hold them.
    EXPECT_EQ(stored("Detect Screen Shots"), "0");
    EXPECT_EQ(stored("Map Properties"), "0");
    EXPECT_EQ(stored("User Map Command"), " -MAP");
    EXPECT_EQ(stored("ToolBar Order"), "42368971A0B5");
    EXPECT_TRUE(page().isHidden());
}

// A game folder deeper than 200 characters and an option longer than Qt's
// default box limit come back from the store whole, and Ok stores them whole.
TEST_F(OptionLoaderTest, LongPathsAndValuesComeBackWholeAndAreStoredWhole)
{
    QString deep = scratch("Games");
    while (deep.size() < 300)
        deep += "/" + QString(40, QLatin1Char('d'));
    FakeGameFolder game(deep);
    game.withProgram("DUKE3D.EXE").withConfig({"[Setup]"}).withFile("GAME.CON");
    ctx().frmDukeOptions().ConfigFile->setText(game.file("DUKE3D.CFG"));
    ctx().frmDukeOptions().GameCon->setText(game.file("GAME.CON"));
    const QString program = game.file("DUKE3D.EXE");
    ASSERT_GT(program.size(), 300);
    const QString longSwitches = " -x" + QString(40000, QLatin1Char('s'));
    put("Duke3D Full", program);
    put("KIV Fav File", makeFolder("Favorites"));
    put("Switch After Name", longSwitches);
    put("Setblaster Command", "SET BLASTER=" + QString(40000, QLatin1Char('b')));
    EXPECT_EQ(load().count, 0);
    EXPECT_EQ(page().pdf->text(), program);
    EXPECT_EQ(page().pd->text(), deep);
    EXPECT_EQ(page().saf->text(), longSwitches);

    context->state().Loading = false;
    page().ok1();
    EXPECT_EQ(stored("Duke3D Full"), program);
    EXPECT_EQ(stored("Switch After Name"), longSwitches);
    EXPECT_EQ(stored("Setblaster Command"), "SET BLASTER=" + QString(40000, QLatin1Char('b')));

    // Code that sets a path box is not cut either.
    page().md->setText(deep + "/maps");
    EXPECT_EQ(page().md->text(), deep + "/maps");
}

TEST_F(OptionLoaderTest, EveryUnreadableBoxVersionEditionAndBorderCountsTwentySevenFaults)
{
    storeValidLocations();
    for (const char *key : {"Keykill Option",
                            "Keykill Option Build",
                            "Enable SVGA Mode",
                            "Update Check",
                            "Exit after launch",
                            "Detect Screen Shots",
                            "Map Properties",
                            "Pass Switch",
                            "SetBlaster Enable",
                            "SVGA Support",
                            "Load Demo Dialog",
                            "Edit Map Dialog",
                            "Show Properties Not Enabled",
                            "Build Opening Screen",
                            "Shell Setup",
                            "Editor Shell Program",
                            "Use Shell Program",
                            "Reopen KIV",
                            "Batch File Pause",
                            "Pause After",
                            "Load Group",
                            "Version",
                            "Registration",
                            "Display Border"})
        put(key, "x");
    dialogs.expectMessage(corruptText, QStringLiteral("Options Error  53"));
    const auto faults = load();
    EXPECT_EQ(faults.count, 27);
    EXPECT_EQ(stored("Keykill Option"), "0");
    EXPECT_EQ(stored("Version"), "-1");
    // The SET BLASTER box kept its ticked start; the blank line is let through during start-up.
    EXPECT_EQ(stored("SetBlaster Enable"), "1");
}

TEST_F(OptionLoaderTest, VersionAcceptsMinusOneToFourRoundedHalfToEven)
{
    const struct {
        const char *stored;
        int index;
        int faults;
    } cases[] = {{"4", 4, 0}, {"-1", -1, 0},   {"2.5", 2, 0}, {"3.5", 4, 0}, {" 1 ", 1, 0},
                 {"5", 3, 1}, {"70000", 3, 1}, {"1e0", 1, 0}, {"one", 3, 1}};
    storeValidLocations();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        page().cvno->setCurrentIndex(3);
        put("Version", c.stored);
        if (c.faults)
            dialogs.expectMessage(corruptText, "Options Error  7");
        EXPECT_EQ(load().count, c.faults);
        dialogs.verify();
        EXPECT_EQ(page().cvno->currentIndex(), c.index);
    }
}

TEST_F(OptionLoaderTest, AStoredTwoGreysTheBoxAndIsStoredBackAsTwo)
{
    storeValidLocations();
    put("Map Properties", "2");
    put("Pass Switch", "3"); // refused by the box: one fault
    dialogs.expectMessage(corruptText, "Options Error  18");
    EXPECT_EQ(load().count, 1);
    EXPECT_EQ(page().emp->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(stored("Map Properties"), "2");
    // Once it leaves the greyed state a click only ticks or unticks it.
    page().emp->click();
    page().emp->click();
    EXPECT_NE(page().emp->checkState(), Qt::PartiallyChecked);
    page().emp->click();
    EXPECT_NE(page().emp->checkState(), Qt::PartiallyChecked);
}

TEST_F(OptionLoaderTest, ReadOrderDecides)
{
    storeValidLocations();
    // The second SVGA key is read last; ticking the SVGA box ticks the batch
    // file box, which its own key sets again later.
    put("Enable SVGA Mode", "1");
    put("SVGA Support", "0");
    put("Exit After Launch", "1"); // stored under another spelling
    put("Update Check", "0");
    load();
    EXPECT_EQ(box(page().ChkSVGA), 0);
    EXPECT_EQ(box(page().usp), 0);
    EXPECT_EQ(box(page().exital), 1);
    EXPECT_TRUE(page().reopenkiv->isEnabled());
    EXPECT_EQ(context->state().UpdateCheck, 0);

    put("SVGA Support", "1");
    load();
    EXPECT_EQ(box(page().ChkSVGA), 1);
    // Ticked by the SVGA box, then set again from "Use Shell Program".
    EXPECT_EQ(box(page().usp), 0);
    EXPECT_FALSE(page().cpdl->isEnabled());
}

TEST_F(OptionLoaderTest, StoredSystemKeyOptionsAreRefusedWhereTheKeysCannotBeSwitched)
{
    storeValidLocations();
    put("Keykill Option", "1");
    put("Keykill Option Build", "1");
    dialogs.expectMessage("Disabling Does not work with Windows 2000/XP...", "Not Available.")
        .expectMessage("Disabling Does not work with Windows 2000/XP...", "Not Available.");
    EXPECT_EQ(load().count, 0);
    EXPECT_EQ(box(page().dskeys1), 0);
    EXPECT_EQ(box(page().dskeys2), 0);
    EXPECT_EQ(stored("Keykill Option"), "0");
    EXPECT_EQ(stored("Keykill Option Build"), "0");

    system.systemKeys = true;
    EXPECT_EQ(load().count, 0); // "0" now stored: nothing changes, nothing asked
    put("Keykill Option", "1");
    load();
    EXPECT_EQ(box(page().dskeys1), 1);
    EXPECT_EQ(stored("Keykill Option"), "1");
}

TEST_F(OptionLoaderTest, DefaultSetupFollowsTheGameFolder)
{
    storeValidLocations();
    FakeGameFolder(scratch("Duke3D")).withFile("SETUP.EXE");
    page().pd->setText(scratch("Duke3D"));
    load();
    EXPECT_EQ(context->state().DefaultSetup, scratch("Duke3D/SETUP.EXE"));
}

TEST_F(OptionLoaderTest, UnreadableStoreCountsEveryReadAndTheFavoritesFolderItCannotMake)
{
    store->failReads = true;
    // The favorites box stays empty, so the folder cannot be made: the message comes all the same.
    dialogs.expectMessage(favoritesText, programTitle)
        .expectMessage(corruptText, "Options Error  53")
        .expectMessage("You Must Enter The Duke3D Program Location Before You can Continue.", "Incomplete Setup");
    const auto faults = load();
    EXPECT_EQ(faults.count, 41);
    EXPECT_TRUE(store->writes.isEmpty());
}

// Only the favorites folder itself is made again, never the folders above it:
// with its parent gone it cannot be made, and the message comes all the same.
TEST_F(OptionLoaderTest, AFavoritesFolderWhoseParentIsMissingIsNotMadeWithItsParents)
{
    put("Duke3D Full", makeGame());
    put("KIV Fav File", scratch("Gone/Favorites"));
    dialogs.expectMessage(favoritesText, programTitle)
        .expectMessage(corruptText, "Options Error  53")
        .expectMessage("The Path to the `Defaults Favorites folder` is Invalid...", "Options Error");
    const auto faults = load();
    EXPECT_EQ(faults.count, 1);
    EXPECT_FALSE(QFileInfo::exists(scratch("Gone")));
    EXPECT_TRUE(store->writes.isEmpty());
}

TEST_F(OptionLoaderTest, TheFiftiethFaultEndsTheLoadingThroughTheFaultDialog)
{
    store->failReads = true;
    context->state().DefaultSetup = "unchanged";
    dialogs.expectModal("FrmCrashed");
    OptionLoader::LoadFaults faults{45, 0};
    OptionLoader::loadoptionreg(ctx(), faults);
    EXPECT_EQ(faults.count, 50);
    EXPECT_EQ(ctx().buffer().errform, "LOOP8F461");
    EXPECT_EQ(ctx().buffer().errsection, "6"); // the fifth read of this run: "Duke3D Full"
    EXPECT_EQ(ctx().buffer().errno_, "9002");
    EXPECT_EQ(ctx().buffer().errcontinue, "1");
    EXPECT_EQ(context->state().DefaultSetup, "unchanged");
    EXPECT_FALSE(QFileInfo::exists(programPath("Favorites")));
}

TEST_F(OptionLoaderTest, OptionSetupShowsTheFirstTabAndFreshListsWithTheEditorButtonsOff)
{
    storeValidLocations();
    startUpLoad();
    page().SSTab1->setCurrentIndex(3);
    page().List1->addItem("stale");
    page().det->setChecked(false); // an edit that was never confirmed
    main().OptionSetup();
    EXPECT_EQ(box(page().det), 1);
    EXPECT_EQ(page().SSTab1->currentIndex(), 0);
    EXPECT_EQ(page().List1->count(), 12);
    EXPECT_EQ(page().List3->count(), 11);
    for (QPushButton *b :
         {page().tba, page().tbr, page().tbu, page().tbd, page().sba, page().sbr, page().sbu, page().sbd})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

} // namespace
