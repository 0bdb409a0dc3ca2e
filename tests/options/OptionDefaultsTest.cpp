#include "OptionsFixture.h"

#include "mainwindow/FrmIconSpacing.h"
#include "options/ToolbarCodes.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSpinBox>

using ToolbarCodes::Bar;

namespace {

class OptionDefaultsTest : public OptionsTest {
protected:
    OptionDefaultsTest()
    {
        makeNolfb();
        system.systemKeys = true;
        put("ToolBar Order", "4236");
        put("ToolBar Order2", "8971A0B5");
        put("SwitchBar Order", "1234");
        put("SwitchBar Order2", "5678A90");
        main().LoadToolbarOrder();
    }

    // Every box of the reset the other way round, set while starting up so no reaction asks.
    void turnEverythingOver()
    {
        context->state().Loading = true;
        FrmOptions &p = page();
        for (QCheckBox *b : {p.exital, p.dskeys1, p.dskeys2, p.ChkSetBlaster, p.ChkSVGA, p.sbos, p.usp, p.ChkShellSetup,
                             p.uspflme, p.cpdl, p.reopenkiv})
            b->setChecked(true);
        for (QCheckBox *b :
             {p.det, p.emp, p.pass, p.ChKCheckUpdate, p.sem, p.sld, p.batchpause, p.smpne, p.chkGroupLoad})
            b->setChecked(false);
        p.b1->setChecked(true);
        p.TxtSetBlaster->setText("SET BLASTER=A220");
        p.cmd->setText(" /m");
        p.saf->setText("after");
        p.sbf->setText("before");
        p.pdf->setText("/games/duke3d.exe");
        p.cvno->setCurrentIndex(3);
        p.regfull->setChecked(true);
        context->state().Loading = false;
        store->writes.clear();
    }

    void thisPage(int tab)
    {
        page().SSTab1->setCurrentIndex(tab);
        main().mnudtp->trigger();
    }

    bool generalIsReset()
    {
        FrmOptions &p = page();
        return box(p.exital) == 0 && box(p.det) == 1 && box(p.emp) == 1 && box(p.dskeys1) == 0 && box(p.dskeys2) == 0 &&
               box(p.pass) == 1 && p.b2->isChecked() && box(p.ChKCheckUpdate) == 1;
    }
    bool soundIsReset()
    {
        FrmOptions &p = page();
        return box(p.ChkSetBlaster) == 0 && p.TxtSetBlaster->text().isEmpty() && box(p.ChkSVGA) == 0;
    }
    bool advancedIsReset()
    {
        FrmOptions &p = page();
        return p.cmd->text() == "-MAP" && p.saf->text().isEmpty() && p.sbf->text().isEmpty() && box(p.sem) == 1 &&
               box(p.sld) == 1 && box(p.batchpause) == 1 && box(p.sbos) == 0 && box(p.smpne) == 1 &&
               box(p.ChkShellSetup) == 0 && box(p.uspflme) == 0 && box(p.cpdl) == 0 && box(p.reopenkiv) == 0 &&
               box(p.chkGroupLoad) == 1;
    }
    bool toolbarsAreReset()
    {
        const Buffer &b = ctx().buffer();
        return b.tbo == "42368971A0B5" && b.sbo == "1234A567809" && b.tbo2.isEmpty() && b.sbo2.isEmpty() &&
               ctx().frmIconSpacing().UpDown1->value() == 48 && ctx().frmIconSpacing().UpDown2->value() == 1;
    }
};

TEST_F(OptionDefaultsTest, DefaultButtonPopsUpTheMainWindowsMenu)
{
    page().show();
    page().default_->click();
    EXPECT_TRUE(main().mnuoptionsd->isVisible());
    main().mnuoptionsd->hide();
    EXPECT_EQ(main().mnudap->text(), "All pages");
    EXPECT_EQ(main().mnudtp->text(), "This page");
}

TEST_F(OptionDefaultsTest, TheMenuOpensAtThePointerOverTheButtonOrElseUnderIt)
{
    page().move(200, 150);
    page().show();
    QPushButton *button = page().default_;
    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    // Pressed with the mouse: the menu opens where the pointer is.
    const QPoint pointer = onScreen.center();
    QCursor::setPos(pointer);
    button->click();
    EXPECT_EQ(main().mnuoptionsd->pos(), pointer);
    main().mnuoptionsd->hide();
    // Pressed from the keyboard, with the pointer far from the page: the menu
    // opens under the button, not where the pointer happens to be.
    QCursor::setPos(onScreen.bottomRight() + QPoint(400, 300));
    button->click();
    EXPECT_EQ(main().mnuoptionsd->pos(), onScreen.bottomLeft() + QPoint(0, 1));
    main().mnuoptionsd->hide();
}

TEST_F(OptionDefaultsTest, ThisPageResetsOnlyTheShownTab)
{
    const struct {
        int tab;
        bool general, sound, advanced, toolbars;
    } cases[] = {
        {0, true, false, false, false}, {1, false, false, false, false}, {2, false, false, false, true},
        {3, false, true, false, false}, {4, false, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tab);
        turnEverythingOver();
        ctx().frmIconSpacing().UpDown1->setValue(20);
        main().LoadToolbarOrder();
        thisPage(c.tab);
        EXPECT_EQ(generalIsReset(), c.general);
        EXPECT_EQ(soundIsReset(), c.sound);
        EXPECT_EQ(advancedIsReset(), c.advanced);
        EXPECT_EQ(toolbarsAreReset(), c.toolbars);
        // The locations, the version and the edition are never reset.
        EXPECT_EQ(page().pdf->text(), "/games/duke3d.exe");
        EXPECT_EQ(page().cvno->currentIndex(), 3);
        EXPECT_TRUE(page().regfull->isChecked());
        // Nothing reaches the store but the system-key boxes' own writes.
        for (const auto &w : store->writes)
            EXPECT_TRUE(w.key.startsWith("KeyKill Option")) << w.key.toStdString();
        EXPECT_EQ(ctx().buffer().tmp5, "");
        if (c.toolbars) {
            EXPECT_EQ(rows(page().List1), resetMainRows);
            EXPECT_EQ(rows(page().List3), resetSmallRows);
            EXPECT_EQ(page().List2->count() + page().List4->count(), 0);
        } else {
            // Filled afresh from the store.
            EXPECT_EQ(rows(page().List1), mainRows4236);
            EXPECT_EQ(rows(page().List4), smallRows5678A90);
        }
    }
}

TEST_F(OptionDefaultsTest, AllPagesResetsEveryTabWithoutAQuestion)
{
    turnEverythingOver();
    page().SSTab1->setCurrentIndex(1);
    main().mnudap->trigger();
    EXPECT_TRUE(generalIsReset());
    EXPECT_TRUE(soundIsReset());
    EXPECT_TRUE(advancedIsReset());
    EXPECT_TRUE(toolbarsAreReset());
    EXPECT_EQ(box(page().usp), 0); // the SVGA box went first
    EXPECT_FALSE(page().cpdl->isEnabled());
    EXPECT_FALSE(context->state().defaultall);
    EXPECT_EQ(ctx().buffer().tmp5, "");
    EXPECT_EQ(stored("ToolBar Order"), "4236");
}

TEST_F(OptionDefaultsTest, AdvancedTabKeepsTheBatchFileWhileTheSvgaPatchIsOn)
{
    turnEverythingOver();
    thisPage(4);
    EXPECT_EQ(box(page().ChkSVGA), 1);
    EXPECT_EQ(box(page().usp), 1);
}

TEST_F(OptionDefaultsTest, SaveIconsStoresTheToolbarResetAndResetsNothingElse)
{
    turnEverythingOver();
    page().SSTab1->setCurrentIndex(0);
    context->state().saveicons = true;
    context->state().defaultall = true;
    page().icondefaults();
    EXPECT_TRUE(toolbarsAreReset());
    EXPECT_FALSE(generalIsReset());
    EXPECT_FALSE(advancedIsReset());
    expectResetOrdersStored();
    EXPECT_FALSE(context->state().saveicons);
    // The lists were refilled from memory, which used up the one-shot flag.
    EXPECT_EQ(rows(page().List3), resetSmallRows);
    EXPECT_FALSE(context->state().IgnoreToolbarGetSettings);
}

TEST_F(OptionDefaultsTest, SkipToolTwiceLeavesTheListsAndIsUsedOnce)
{
    page().List1->addItem("left as it was");
    ctx().buffer().tmp2 = "skiptooltwice";
    thisPage(2);
    EXPECT_EQ(page().List1->item(page().List1->count() - 1)->text(), "left as it was");
    EXPECT_TRUE(context->state().IgnoreToolbarGetSettings);
    EXPECT_EQ(ctx().buffer().tmp2, "");
    thisPage(0);
    EXPECT_EQ(rows(page().List1), resetMainRows);
    EXPECT_FALSE(context->state().IgnoreToolbarGetSettings);
}

TEST_F(OptionDefaultsTest, AFaultInTheResetGoesToTheFaultDialog)
{
    page().SSTab1->setCurrentIndex(2);
    context->state().saveicons = true;
    store->failWrites = true;
    dialogs.expectBox("The settings store cannot be written", "Settings Error", Msg::OkOnly, Msg::Exclamation);
    dialogs.expectModal("FrmCrashed");
    page().icondefaults();
    EXPECT_EQ(ctx().buffer().errform, "OPID5031");
    EXPECT_EQ(ctx().buffer().errsection, "19");
    EXPECT_EQ(ctx().buffer().errno_, "75");
    EXPECT_EQ(ctx().buffer().errcontinue, "1");
}

} // namespace
