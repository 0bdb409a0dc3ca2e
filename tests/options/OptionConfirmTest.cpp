#include "OptionsFixture.h"

#include "mainwindow/FrmIconSpacing.h"
#include "options/ToolbarCodes.h"

#include <QSpinBox>

namespace {

const QString corruptOrders = QStringLiteral("The Toolbar Order Info is Corrupt - Do You Want To Reset It?");
const QString programTitle = QStringLiteral("KIV For Duke Nukem 3D");

class OptionConfirmTest : public OptionsTest {
protected:
    OptionConfirmTest()
    {
        readyPage();
        // The page starts with the SET BLASTER box ticked over a line of blanks.
        page().ChkSetBlaster->setChecked(false);
    }

    QStringList writtenKeys() const
    {
        QStringList keys;
        for (const auto &w : store->writes)
            keys << w.section + "/" + w.key;
        return keys;
    }
};

TEST_F(OptionConfirmTest, WritesEveryOptionInItsOrderOnceTheFirstRunIsOver)
{
    const QString game = page().pdf->text();
    page().pdf->setText("  " + game + " ");
    page().pd->setText(scratch("Duke3D"));
    page().npdf->setText("  /usr/bin/Viewer  ");
    page().md->setText("   ");
    page().cmd->setText("-MAP");
    put("SwitchBar Order", "12345678A9");
    put("SwitchBar Order2", "0");
    main().LoadToolbarOrder();
    context->state().firsttimeload = true;
    bool firstRunAtFirstWrite = true;
    store->onWrite = [&](const RecordingSettingsStore::Write &) {
        if (store->writes.isEmpty())
            firstRunAtFirstWrite = context->state().firsttimeload;
    };

    page().ok->click();

    const QStringList options = {"Exit after launch",
                                 "Duke3D Dir",
                                 "Version",
                                 "Pass Switch",
                                 "Map Properties",
                                 "Detect Screen Shots",
                                 "Keykill Option",
                                 "Keykill Option Build",
                                 "Enable SVGA Mode",
                                 "Update Check",
                                 "Display Border",
                                 "Registration",
                                 "Duke3D Full",
                                 "Editor Full",
                                 "PCX Viewer Full",
                                 "Maps Dir",
                                 "View Full",
                                 "KIV Fav File",
                                 "Browser",
                                 "Load Demo Dialog",
                                 "Edit Map Dialog",
                                 "Show Properties Not Enabled",
                                 "Switch After Name",
                                 "Switch Before Name",
                                 "Build Opening Screen",
                                 "Shell Setup",
                                 "Use Shell Program",
                                 "Pause After",
                                 "Reopen KIV",
                                 "Editor Shell Program",
                                 "Batch File Pause",
                                 "User Map Command",
                                 "Load Group",
                                 "SetBlaster Enable",
                                 "Setblaster Command",
                                 "SVGA Support"};
    QStringList expected;
    for (const QString &key : options)
        expected << "Program Options/" + key;
    expected << "Settings/Icon Space 1"
             << "Settings/Icon Space 2";
    for (const char *key : {"Form", "ToolBar Order", "ToolBar Order2", "SwitchBar Order", "SwitchBar Order2"})
        expected << QStringLiteral("Program Options/") + key;
    EXPECT_EQ(writtenKeys(), expected);
    EXPECT_FALSE(firstRunAtFirstWrite);

    EXPECT_EQ(stored("Duke3D Full"), game); // trimmed; the host keeps the letter case
    EXPECT_EQ(stored("View Full"), "/usr/bin/Viewer");
    EXPECT_EQ(page().npdf->text(), "  /usr/bin/Viewer  ");
    EXPECT_EQ(stored("Maps Dir"), programFolder());
    EXPECT_EQ(page().md->text(), programFolder());
    EXPECT_EQ(stored("User Map Command"), " -MAP");
    EXPECT_EQ(stored("Display Border"), "1"); // no border option set
    EXPECT_EQ(stored("Version"), "-1");       // no version selected
    EXPECT_EQ(stored("Registration"), "0");
    EXPECT_EQ(stored("Duke3D Dir"), scratch("Duke3D"));
    EXPECT_EQ(stored("Form"), "1");
    EXPECT_EQ(stored("ToolBar Order"), "42368971A0B5");
    EXPECT_EQ(stored("SwitchBar Order"), "12345678A9");
    EXPECT_EQ(stored("SwitchBar Order2"), "0"); // "Create New Folder"
    EXPECT_EQ(stored("Icon Space 1", "Settings"), QString::number(ctx().frmIconSpacing().UpDown1->value()));
    EXPECT_EQ(ctx().buffer().sbo2, "0");
    EXPECT_TRUE(page().isHidden());
    EXPECT_EQ(page().windowTitle(), "Program Options");
}

TEST_F(OptionConfirmTest, UserMapSwitchIsStoredWithOneLeadingBlank)
{
    for (const char *typed : {"", "-MAP", "  -MAP  ", "/map"}) {
        SCOPED_TRACE(typed);
        page().cmd->setText(typed);
        page().ok1();
        EXPECT_EQ(stored("User Map Command"), QStringLiteral(" ") + QString(typed).trimmed());
    }
}

TEST_F(OptionConfirmTest, RefusalsNameTheProblemStoreNothingAndShowTheirTab)
{
    const QString game = page().pdf->text();
    const struct {
        const char *name;
        std::function<void()> arrange;
        QString text;
        QString title;
        int tab;
    } cases[] = {
        {"game program too short", [&] { page().pdf->setText("C:\\"); },
         "You Must Enter The Duke3D Program Location Before You can Continue.", "Incomplete Setup", 1},
        {"game program of blanks", [&] { page().pdf->setText("    "); }, "The Duke Nukem Path is not Valid...", "    ",
         3},
        {"game program missing", [&] { page().pdf->setText(scratch("Elsewhere/Duke3D.exe")); },
         "The Duke Nukem Path is not Valid...", scratch("Elsewhere/Duke3D.exe"), 3},
        {"favorites missing", [&] { page().TxtFavFileToUse->setText(scratch("Nowhere")); },
         "The Path to the `Defaults Favorites folder` is Invalid...", "Options Error", 1},
        {"favorites missing, blanks around it",
         [&] { page().TxtFavFileToUse->setText(" " + scratch("Nowhere") + " "); },
         "The Path to the `Defaults Favorites folder` is Invalid...", "Options Error", 1},
        {"blank SET BLASTER line",
         [&] {
             page().ChkSetBlaster->setChecked(true);
             page().TxtSetBlaster->setText("");
         },
         "   The `Enable SetBlaster Command` in the `Sound and Screen` \r\n   Section has been Activated but the "
         "Command box is blank...\r\n\r\nEither disable the Option or enter the desired command into the Box.",
         "No Command Set", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        readyPage();
        page().ChkSetBlaster->setChecked(false);
        page().SSTab1->setCurrentIndex(3);
        page().cmd->setText("  -MAP ");
        c.arrange();
        dialogs.expectMessage(c.text, c.title);
        page().ok1();
        dialogs.verify();
        EXPECT_TRUE(store->writes.isEmpty());
        EXPECT_EQ(page().SSTab1->currentIndex(), c.tab);
        EXPECT_EQ(page().cmd->text(), " -MAP");
        EXPECT_TRUE(page().isHidden()); // run while hidden, it stays hidden
        EXPECT_EQ(page().windowTitle(), " Program Options");
    }
}

TEST_F(OptionConfirmTest, SetBlasterLineOfBlanksPassesAndStartUpSkipsTheEmptyLineCheck)
{
    page().ChkSetBlaster->setChecked(true);
    page().TxtSetBlaster->setText("  ");
    page().ok1();
    EXPECT_EQ(stored("Setblaster Command"), "  ");

    page().TxtSetBlaster->setText("");
    context->state().Loading = true;
    page().ok1();
    EXPECT_EQ(stored("Setblaster Command"), "");
    EXPECT_EQ(stored("SetBlaster Enable"), "1");
}

TEST_F(OptionConfirmTest, BlankMapsAndFavoritesFoldersBecomeTheProgramFoldersOwn)
{
    for (const QString &blank : {QString(), QStringLiteral("  ")}) {
        page().md->setText("  ");
        page().TxtFavFileToUse->setText(blank);
        page().ok1();
        EXPECT_EQ(stored("Maps Dir"), programFolder());
        EXPECT_EQ(stored("KIV Fav File"), programPath("Favorites"));
        EXPECT_EQ(page().TxtFavFileToUse->text(), programPath("Favorites"));
    }
}

// The favorites folder is checked as it is stored, without the blanks around it.
TEST_F(OptionConfirmTest, AFavoritesFolderWithBlanksAroundItIsCheckedAndStoredTrimmed)
{
    const QString folder = makeFolder("My Favorites");
    page().TxtFavFileToUse->setText("  " + folder + " ");
    page().ok1();
    EXPECT_EQ(stored("KIV Fav File"), folder);
}

TEST_F(OptionConfirmTest, ChangedGameLocationStoresTheOptionsAndEndsTheProgramWithoutTheToolbars)
{
    page().ChangeDukeLoc = true;
    dialogs.expectMessage("KIV will now quit so you can reload it with the new Duke Nukem Location...",
                          "Location changed");
    page().ok1();
    EXPECT_TRUE(context->state().PremExit);
    EXPECT_EQ(programExit.ends, 1);
    EXPECT_EQ(stored("SVGA Support"), "0");
    EXPECT_EQ(stored("Icon Space 2", "Settings"), "72");
    EXPECT_EQ(stored("Form"), "<missing>");
    EXPECT_EQ(stored("ToolBar Order"), "<missing>");
}

TEST_F(OptionConfirmTest, ListsShortOfAWholeToolbarAreReloadedFromTheStoreBeforeEncoding)
{
    put("ToolBar Order", "4236");
    put("ToolBar Order2", "8971A0B5");
    main().LoadToolbarOrder();
    delete page().List2->takeItem(0); // eleven rows together
    page().List1->item(0)->setText("View Help");
    page().ok1();
    EXPECT_EQ(stored("ToolBar Order"), "4236");
    EXPECT_EQ(stored("ToolBar Order2"), "A701985B"); // as the sorted list holds them
    EXPECT_EQ(rows(page().List1).size(), 4);
}

TEST_F(OptionConfirmTest, ACaptionThatIsNoToolbarItemOffersTheReset)
{
    for (Msg::Answer answer : {Msg::No, Msg::Yes}) {
        SCOPED_TRACE(answer == Msg::Yes ? "Yes" : "No");
        put("ToolBar Order", "4236");
        put("ToolBar Order2", "8971A0B5");
        put("Icon Space 1", "20", "Settings");
        main().LoadToolbarOrder();
        page().List1->item(1)->setText("Bogus");
        page().SSTab1->setCurrentIndex(0);
        dialogs.expectMessage(corruptOrders, programTitle, answer);
        page().ok1();
        dialogs.verify();
        if (answer == Msg::No) {
            EXPECT_EQ(stored("ToolBar Order"), "4236");
            EXPECT_EQ(stored("Icon Space 1", "Settings"), "57"); // the spacing of the window, stored with the options
            EXPECT_EQ(page().SSTab1->currentIndex(), 0);
        } else {
            EXPECT_EQ(page().SSTab1->currentIndex(), 2);
            expectResetOrdersStored();
            EXPECT_EQ(rows(page().List1), resetMainRows);
            EXPECT_FALSE(context->state().saveicons);
        }
        EXPECT_EQ(stored("Form"), "<missing>");
    }
}

TEST_F(OptionConfirmTest, CancelBringsBackTheStoredValues)
{
    put("Duke3D Full", page().pdf->text());
    put("KIV Fav File", page().TxtFavFileToUse->text());
    put("Detect Screen Shots", "1");
    startUpLoad();
    page().det->setChecked(false);
    main().ls->setText("DUKE3D.EXE -MAP X.MAP");
    page().List1->clear();
    page().show();

    page().Command2->click();
    EXPECT_EQ(box(page().det), 1);
    EXPECT_EQ(main().ls->text(), "");
    EXPECT_TRUE(page().isHidden());
    EXPECT_EQ(page().List1->count(), 12);
    EXPECT_TRUE(store->writes.isEmpty());
}

TEST_F(OptionConfirmTest, CancelDuringTheFirstRunOffersToEndTheProgram)
{
    const QString question = QStringLiteral(
        "Setup is not Completed... KIV cannot continue until\r\nthe Options are saved by Clicking the OK "
        "Button.\r\n\r\n              Do you still want to Exit?");
    // As the first-run set-up leaves them.
    context->state().firsttimeload = true;
    context->state().Loading = true;
    page().show();
    dialogs.expectMessage(question, "Exiting KIV", Msg::No);
    page().Command2->click();
    EXPECT_EQ(programExit.ends, 0);
    EXPECT_TRUE(page().isVisible());

    dialogs.expectMessage(question, "Exiting KIV", Msg::Yes);
    page().Command2->click();
    EXPECT_EQ(programExit.ends, 1);
    EXPECT_TRUE(store->writes.isEmpty());
}

TEST_F(OptionConfirmTest, AFaultWhileStoringGoesToTheFaultDialog)
{
    store->failWrites = true;
    ctx().buffer().errcontinue = "left alone";
    // The store's explanation reaches the player, not only the fault record.
    dialogs.expectBox("The settings store cannot be written", "Settings Error", Msg::OkOnly, Msg::Exclamation);
    dialogs.expectModal("FrmCrashed");
    page().ok1();
    EXPECT_EQ(ctx().buffer().errform, "OPOK9471");
    EXPECT_EQ(ctx().buffer().errsection, "20");
    EXPECT_EQ(ctx().buffer().errno_, "75");
    EXPECT_EQ(ctx().buffer().errdes, "The settings store cannot be written");
    EXPECT_EQ(ctx().buffer().errcontinue, "left alone");
}

TEST_F(OptionConfirmTest, ProgramOptionsCommandShowsThePreparedPageAndStoresEveryTab)
{
    put("Duke3D Full", page().pdf->text());
    put("KIV Fav File", page().TxtFavFileToUse->text());
    startUpLoad();
    page().SSTab1->setCurrentIndex(4);
    dialogs.expectModal("FrmOptions", [this](QWidget &) {
        FrmOptions &p = page();
        EXPECT_EQ(p.SSTab1->currentIndex(), 0);
        p.det->click();
        p.SSTab1->setCurrentIndex(1);
        p.npdf->setText("/usr/bin/editor");
        p.SSTab1->setCurrentIndex(2);
        p.List3->setCurrentRow(0);
        p.sbr->click();
        p.SSTab1->setCurrentIndex(3);
        p.ChkSetBlaster->click();
        p.TxtSetBlaster->setText("SET BLASTER=A220 I5 D1 T6");
        p.SSTab1->setCurrentIndex(4);
        p.sbf->setText("-x");
        p.ok->click();
    });
    main().moptions->trigger();
    EXPECT_EQ(stored("Detect Screen Shots"), "0");
    EXPECT_EQ(stored("View Full"), "/usr/bin/editor");
    EXPECT_EQ(stored("SwitchBar Order"), "2345678A90");
    EXPECT_EQ(stored("SwitchBar Order2"), "1");
    EXPECT_EQ(stored("SetBlaster Enable"), "1");
    EXPECT_EQ(stored("Setblaster Command"), "SET BLASTER=A220 I5 D1 T6");
    EXPECT_EQ(stored("Switch Before Name"), "-x");
    EXPECT_TRUE(page().isHidden());
}

} // namespace
