#include "OptionsFixture.h"

namespace {

const QString confirmation = QStringLiteral(
    "The `Enable SVGA Modes in Windows 2000/XP` Option is set... \r\n\r\nThis Function Requires The `Use Shell "
    "Program` Option to remain on.\r\n Disabling this Option Will also disable the SVGA Screen Feature...\r\n\r\n"
    "                Do You still want to Continue?");
const QString noLongerAvailable = QStringLiteral(
    "KIV is Unable to automatically Reload after each game\r\nIf the `Use Batch File for Loading` Option is Not "
    "Activated\r\nSo The `ReOpen KIV after game` Option will also be Disabled...");
const QString important = QStringLiteral(
    "Certain Features such as Screen Shot Detection will not be availiable when closing KIV During a game...");
const QString deactivating = QStringLiteral(
    "The Re-Open Option below is only Availiable if using the \r\n`Use Batch File` Option in the Advanced Section...");
const QString reopenQuestion =
    QStringLiteral("The Re-Open Options is only Availiable if using the\r\n`Use Batch File` Option in the Advanced "
                   "Section...\r\n\r\n        Do you want KIV to Activate it Now?");
const QString nagNote = QStringLiteral(
    "NOTE: This Function only works when Using KIV to Load the Editor\r\nEither through the `Edit map` or `Load Map "
    "Editor` Features...");
const QString suppressionWarning = QStringLiteral(
    "Suppresion may not work while the `Use Batch File for loading \r\nMap Editor` Setting in the shell Program "
    "Section is Selected.");
const QString editorWarning =
    QStringLiteral("The `Supress Build Opening Screen` Option may not work if this setting is Enabled...");

class LaunchOptionsTest : public OptionsTest {
protected:
    LaunchOptionsTest() { makeNolfb(); }

    // The batch file and the SVGA patch both on, and the re-open box ticked.
    void batchFileWithSvga()
    {
        page().usp->setChecked(true);
        page().ChkSVGA->setChecked(true);
        page().reopenkiv->setChecked(true);
        dialogs.verify();
    }
};

TEST_F(LaunchOptionsTest, UntickingTheBatchFileUnderTheSvgaPatchAsksAndNoKeepsBoth)
{
    batchFileWithSvga();
    dialogs.expectMessage(confirmation, "Confirmation", Msg::No);
    page().usp->click();
    EXPECT_EQ(box(page().usp), 1);
    EXPECT_EQ(box(page().ChkSVGA), 1);
    EXPECT_EQ(box(page().reopenkiv), 1);
    EXPECT_TRUE(page().cpdl->isEnabled());
}

TEST_F(LaunchOptionsTest, UntickingTheBatchFileUnderTheSvgaPatchAnsweredYesDropsAllThree)
{
    batchFileWithSvga();
    dialogs.expectMessage(confirmation, "Confirmation", Msg::Yes)
        .expectMessage(noLongerAvailable, "Function No Longer Avaliable");
    page().usp->click();
    EXPECT_EQ(box(page().usp), 0);
    EXPECT_EQ(box(page().ChkSVGA), 0);
    EXPECT_EQ(box(page().reopenkiv), 0);
    EXPECT_FALSE(page().cpdl->isEnabled());
    EXPECT_FALSE(page().batchpause->isEnabled());
    EXPECT_TRUE(store->writes.isEmpty());
}

TEST_F(LaunchOptionsTest, UntickingTheBatchFileAsksNothingWhileStartingUpOrResetting)
{
    for (bool loading : {true, false}) {
        batchFileWithSvga();
        context->state().Loading = loading;
        ctx().buffer().tmp5 = loading ? "" : "DEF";
        page().usp->setChecked(false);
        EXPECT_EQ(box(page().ChkSVGA), 1);
        EXPECT_EQ(box(page().reopenkiv), 1);
        EXPECT_FALSE(page().cpdl->isEnabled());
        context->state().Loading = false;
        ctx().buffer().tmp5.clear();
    }
}

TEST_F(LaunchOptionsTest, ExitAfterLaunchDropsReOpenWithoutTheBatchFileAndStoresThat)
{
    page().reopenkiv->setChecked(true);
    dialogs.expectMessage(important, "Important").expectMessage(deactivating, "Deactivating Re-Open Feature\"");
    page().exital->click();
    EXPECT_TRUE(page().reopenkiv->isEnabled());
    EXPECT_EQ(box(page().reopenkiv), 0);
    EXPECT_EQ(stored("Reopen KIV"), "0");

    page().reopenkiv->setChecked(true);
    page().exital->click();
    EXPECT_FALSE(page().reopenkiv->isEnabled());
    EXPECT_EQ(box(page().reopenkiv), 1); // disabled, its tick kept

    // During start-up only the first notice keeps quiet.
    context->state().Loading = true;
    put("Reopen KIV", "1");
    dialogs.expectMessage(deactivating, "Deactivating Re-Open Feature\"");
    page().exital->setChecked(true);
    EXPECT_EQ(box(page().reopenkiv), 0);
    EXPECT_EQ(stored("Reopen KIV"), "0");
}

TEST_F(LaunchOptionsTest, ReOpenAsksForTheBatchFileOnlyWhenClickedWithTheMouse)
{
    dialogs.expectMessage(important, "Important");
    page().exital->click();
    ASSERT_TRUE(page().reopenkiv->isEnabled());

    dialogs.expectMessage(reopenQuestion, "Re-Open Feature", Msg::Yes);
    mouseClick(page().reopenkiv);
    EXPECT_EQ(box(page().reopenkiv), 1);
    EXPECT_EQ(box(page().usp), 1);
    EXPECT_TRUE(page().cpdl->isEnabled());
    EXPECT_TRUE(page().batchpause->isEnabled());

    mouseClick(page().reopenkiv); // the batch file is on: nothing asked
    EXPECT_EQ(box(page().reopenkiv), 0);

    page().usp->setChecked(false);
    dialogs.expectMessage(reopenQuestion, "Re-Open Feature", Msg::No);
    mouseClick(page().reopenkiv);
    EXPECT_EQ(box(page().reopenkiv), 0);
    EXPECT_EQ(box(page().usp), 0);

    // The keyboard and code change the box without a question.
    spaceBar(page().reopenkiv);
    EXPECT_EQ(box(page().reopenkiv), 1);
    page().reopenkiv->click();
    EXPECT_EQ(box(page().reopenkiv), 0);
    EXPECT_EQ(box(page().usp), 0);

    page().reopenkiv->setChecked(true);
    page().exital->setChecked(false);
    mouseClick(page().reopenkiv); // disabled: no mouse input
    EXPECT_EQ(box(page().reopenkiv), 1);
}

TEST_F(LaunchOptionsTest, SystemKeyBoxesStoreAtOnceAndAreRefusedWhereTheKeysCannotBeSwitched)
{
    const struct {
        const char *name;
        QCheckBox *FrmOptions::*control;
        QString key, otherKey;
    } boxes[] = {{"dskeys1", &FrmOptions::dskeys1, "KeyKill Option", "KeyKill Option Build"},
                 {"dskeys2", &FrmOptions::dskeys2, "KeyKill Option Build", "KeyKill Option"}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.name);
        QCheckBox *control = page().*b.control;
        system.systemKeys = false;
        dialogs.expectMessage("Disabling Does not work with Windows 2000/XP...", "Not Available.");
        control->click();
        EXPECT_EQ(box(control), 0);
        EXPECT_EQ(stored(b.key), "0");

        system.systemKeys = true;
        control->click();
        EXPECT_EQ(box(control), 1);
        EXPECT_EQ(stored(b.key), "1");
        control->click();
        EXPECT_EQ(stored(b.key), "0");
        for (const auto &w : store->writes)
            EXPECT_EQ(w.key, b.key);
        store->writes.clear();
    }
}

TEST_F(LaunchOptionsTest, DisableCtrlAltDeletePassesTheSwitchToTheSystem)
{
    page().DisableCtrlAltDelete(true);
    page().DisableCtrlAltDelete(false);
    EXPECT_EQ(system.systemKeyCalls, QList<bool>({true, false}));
}

TEST_F(LaunchOptionsTest, EditorBatchFileWarnsWhenTheOpeningScreenIsSuppressed)
{
    page().uspflme->click(); // the opening screen is not suppressed: nothing
    page().uspflme->click();
    page().sbos->setChecked(true);
    dialogs.expectMessage(editorWarning, "Settings Warning");
    page().uspflme->click();
    page().uspflme->click(); // unticking says nothing
    context->state().Loading = true;
    page().uspflme->click();
}

TEST_F(LaunchOptionsTest, SuppressingTheOpeningScreenByMouseGivesItsNotes)
{
    dialogs.expectMessage(nagNote, "Nag Screen Suppression");
    mouseClick(page().sbos);
    EXPECT_EQ(box(page().sbos), 1);
    mouseClick(page().sbos); // off: nothing
    EXPECT_EQ(box(page().sbos), 0);

    page().uspflme->setChecked(true);
    dialogs.expectMessage(suppressionWarning, "Settings Warning").expectMessage(nagNote, "Nag Screen Suppression");
    mouseClick(page().sbos);

    // Turned on by the keyboard or by code: nothing.
    page().sbos->setChecked(false);
    spaceBar(page().sbos);
    EXPECT_EQ(box(page().sbos), 1);
    page().sbos->setChecked(false);
    page().sbos->click();
    EXPECT_EQ(box(page().sbos), 1);
    page().sbos->setChecked(false);
    context->state().Loading = true;
    mouseClick(page().sbos);
    EXPECT_EQ(box(page().sbos), 1);
}

TEST_F(LaunchOptionsTest, UpdateCheckFollowsItsBox)
{
    page().ChKCheckUpdate->click();
    EXPECT_EQ(context->state().UpdateCheck, 1);
    page().ChKCheckUpdate->click();
    EXPECT_EQ(context->state().UpdateCheck, 0);
}

TEST_F(LaunchOptionsTest, PausesFollowTheBatchFileBox)
{
    // A run loads the stored options before the page is first shown.
    dialogs.expectMessage(
        "The Favorites Folder in the Program Options Page Does not exist... KIV will try to Create it.",
        "KIV For Duke Nukem 3D");
    startUpLoad();
    page().activated();
    EXPECT_FALSE(page().cpdl->isEnabled());
    EXPECT_FALSE(page().batchpause->isEnabled());
    page().usp->click();
    EXPECT_TRUE(page().cpdl->isEnabled());
    EXPECT_TRUE(page().batchpause->isEnabled());
}

} // namespace
