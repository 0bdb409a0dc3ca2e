#include "OptionSetFixture.h"

#include "gameoptions/OptionSets.h"

namespace {

const QString question = QStringLiteral("The Duke Options Settings for The Map specified in the Maps   \r\n"
                                        "    Properties page cannot be loaded... It May be Corrupt.\r\n"
                                        "                 Do you want to continue?");

class MapdOptionsTest : public OptionSetTest {
protected:
    void SetUp() override
    {
        OptionSetTest::SetUp();
        game->withFile(QStringLiteral("ALT.CFG")).withFile(QStringLiteral("ALT.CON"));
    }
    void expectQuestion(const char *title, Msg::Answer answer)
    {
        p.dialogs().expectBox(question, QLatin1String(title), Msg::YesNo, Msg::Critical, answer);
    }
    // The page as the defaults leave it, for the options a call must not reach.
    void expectDefaultsFrom(bool config, bool spawnOn)
    {
        FrmDukeOptions &d = page();
        if (config) {
            EXPECT_EQ(d.ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
        }
        if (spawnOn) {
            EXPECT_EQ(d.mprs->currentIndex(), 0);
            EXPECT_EQ(box(d.enemy), 0);
            EXPECT_EQ(d.skillc->currentIndex(), 0);
            EXPECT_EQ(d.skillcde->currentIndex(), 1);
            EXPECT_EQ(d.asww1->text(), QString());
            EXPECT_EQ(d.GameCon->text(), inGame(QStringLiteral("GAME.CON")));
            EXPECT_TRUE(d.Optdefault->isChecked());
        }
    }
};

} // namespace

TEST_F(MapdOptionsTest, AGoodSetGoesOntoThePageWithoutItsMultiplayerOptions)
{
    storeSlot(9, goodSlot());
    buffer().sww1 = QStringLiteral("old");
    OptionSets::mapdoptions(p.ctx(), 9);

    FrmDukeOptions &d = page();
    EXPECT_EQ(p.ctx().state().SaveConfig, QStringLiteral("SavedConfig 09"));
    EXPECT_EQ(buffer().sww1, QStringLiteral("-x"));
    EXPECT_EQ(box(d.dse), 1);
    EXPECT_EQ(box(d.dgm), 1);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("4"));
    EXPECT_EQ(d.leet->text(), QStringLiteral("2"));
    EXPECT_TRUE(d.mpdm->isChecked());
    EXPECT_EQ(d.mpo->text(), QStringLiteral("3"));
    EXPECT_EQ(d.wo->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(weaponRows(), QStringList({" Mighty Foot", " Pistol", " ShotGun", " ChainGun", " RPG", " PipeBomb",
                                         " Shrinker/Expander", " Devastator", " Laser TripBomb", " Freezer"}));
    EXPECT_EQ(d.ConfigFile->text(), inGame(QStringLiteral("ALT.CFG")));
    EXPECT_EQ(d.mprs->currentIndex(), 3);
    EXPECT_EQ(box(d.enemy), 1);
    EXPECT_EQ(d.skillc->currentIndex(), 2);
    EXPECT_EQ(d.skillcde->currentIndex(), 3);
    EXPECT_EQ(d.asww3->text(), QStringLiteral("-x"));
    EXPECT_EQ(d.GameCon->text(), inGame(QStringLiteral("ALT.CON")));
    EXPECT_TRUE(d.optepisode->isChecked());
    EXPECT_EQ(d.List1->currentRow(), -1);
    // The multiplayer and network keys are not read.
    for (QCheckBox *off : {d.chkfake, d.chkai, d.chkskipmem, d.Chknetmode, d.Chkpktlevel, d.Chkslow, d.Chknet})
        EXPECT_EQ(box(off), 0) << off->objectName().toStdString();
    EXPECT_EQ(d.Cmbnetmode->currentIndex(), 0);
    EXPECT_EQ(d.Cmbpktlevel->currentIndex(), 0);
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("2"));
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
    // Nothing is stored.
    EXPECT_EQ(p.stored(QStringLiteral("Duke Options"), QStringLiteral("Sound Effects"), QStringLiteral("<missing>")),
              QStringLiteral("<missing>"));
}

TEST_F(MapdOptionsTest, TheSpawnAndCoOperativePlayerTypesAreChosen)
{
    QMap<QString, QString> slot = goodSlot();
    slot[QStringLiteral("MultiPlayOption")] = QStringLiteral("2");
    slot[QStringLiteral("Load Option")] = QStringLiteral("1");
    storeSlot(12, slot);
    OptionSets::mapdoptions(p.ctx(), 12);
    EXPECT_TRUE(page().mpco->isChecked());
    EXPECT_TRUE(page().Optdefault->isChecked());
    EXPECT_EQ(p.ctx().state().SaveConfig, QStringLiteral("SavedConfig 12"));
}

TEST_F(MapdOptionsTest, ChoiceZeroPutsTheStoredCurrentOptionsBack)
{
    storeSlot(9, goodSlot());
    OptionSets::mapdoptions(p.ctx(), 9);
    p.store(QStringLiteral("Duke Options"), QStringLiteral("Game Music"), QStringLiteral("1"));
    OptionSets::mapdoptions(p.ctx(), 0);
    FrmDukeOptions &d = page();
    EXPECT_EQ(box(d.dse), 0);
    EXPECT_EQ(box(d.dgm), 1);
    EXPECT_EQ(d.wo->text(), QStringLiteral("3425689071"));
    EXPECT_EQ(d.ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
    EXPECT_EQ(p.ctx().state().SaveConfig, QStringLiteral("SavedConfig 0"));
}

TEST_F(MapdOptionsTest, OneBadValueAnsweredYesIsPassedOver)
{
    QMap<QString, QString> slot = goodSlot();
    slot[QStringLiteral("Spawn")] = QStringLiteral("x");
    storeSlot(4, slot);
    expectQuestion("Error -  77", Msg::Yes);
    OptionSets::mapdoptions(p.ctx(), 4);
    FrmDukeOptions &d = page();
    EXPECT_EQ(d.mprs->currentIndex(), 0);
    EXPECT_EQ(box(d.enemy), 1);
    EXPECT_EQ(d.skillcde->currentIndex(), 3);
    EXPECT_EQ(d.GameCon->text(), inGame(QStringLiteral("ALT.CON")));
    EXPECT_TRUE(d.optepisode->isChecked());
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
}

TEST_F(MapdOptionsTest, OneBadValueAnsweredNoStopsAndFailsTheLaunch)
{
    QMap<QString, QString> slot = goodSlot();
    slot[QStringLiteral("Spawn")] = QStringLiteral("x");
    storeSlot(4, slot);
    expectQuestion("Error -  77", Msg::No);
    OptionSets::mapdoptions(p.ctx(), 4);
    FrmDukeOptions &d = page();
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
    // What came before is applied ...
    EXPECT_EQ(box(d.dse), 1);
    EXPECT_EQ(d.wo->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(d.ConfigFile->text(), inGame(QStringLiteral("ALT.CFG")));
    // ... the rest stays at the defaults.
    expectDefaultsFrom(false, true);
}

TEST_F(MapdOptionsTest, AStoredLevelThatIsNoLevelIsABadValue)
{
    QMap<QString, QString> slot = goodSlot();
    slot[QStringLiteral("Level No.")] = QStringLiteral("100");
    storeSlot(5, slot);
    expectQuestion("Error -  57", Msg::Yes);
    OptionSets::mapdoptions(p.ctx(), 5);
    EXPECT_EQ(page().lelt->text(), QStringLiteral("1"));
    EXPECT_EQ(page().leet->text(), QStringLiteral("2"));
}

TEST_F(MapdOptionsTest, TheFiftiethFailureEndsTheCallQuietly)
{
    // The description is all that is left of the set: every value fails, ten
    // times for each weapon position, so the fiftieth failure comes inside
    // the weapon list and nothing after it is applied.
    QMap<QString, QString> slot = goodSlot();
    for (const char *key : {"Add Switches1", "Sound Effects", "Game Music", "Level No.", "Episode No.",
                            "MultiPlayOption", "Weapon Order"})
        slot.remove(QLatin1String(key));
    storeSlot(6, slot);
    expectQuestion("Error -  55", Msg::Yes);
    OptionSets::mapdoptions(p.ctx(), 6);
    FrmDukeOptions &d = page();
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
    EXPECT_EQ(d.wol->count(), 0);
    EXPECT_EQ(d.wo->text(), QString());
    expectDefaultsFrom(true, true);
}

TEST_F(MapdOptionsTest, FortyNineFailuresGoOnAndTheFiftiethStops)
{
    // Four bad positions of the weapon order fail ten comparisons each; with
    // the other bad values the count reaches 49 or 50 just before the
    // additional switches.
    for (const bool fifty : {false, true}) {
        SCOPED_TRACE(fifty ? "fifty" : "forty-nine");
        QMap<QString, QString> slot = goodSlot();
        slot[QStringLiteral("Sound Effects")] = QStringLiteral("x");     // 1
        slot[QStringLiteral("Game Music")] = QStringLiteral("x");        // 2
        slot[QStringLiteral("Level No.")] = QStringLiteral("x");         // 3
        slot[QStringLiteral("Episode No.")] = QStringLiteral("x");       // 4
        slot[QStringLiteral("MultiPlayOption")] = QStringLiteral("x");   // 5 to 7
        slot[QStringLiteral("Weapon Order")] = QStringLiteral("123456"); // 8 to 47
        slot[QStringLiteral("Enemies")] = QStringLiteral("x");           // 48
        slot[QStringLiteral("Skill Level")] = QStringLiteral("x");       // 49
        if (fifty)
            slot[QStringLiteral("Skill LevelDE")] = QStringLiteral("x"); // 50
        storeSlot(8, slot);
        expectQuestion("Error -  55", Msg::Yes);
        OptionSets::mapdoptions(p.ctx(), 8);
        FrmDukeOptions &d = page();
        EXPECT_EQ(d.wol->count(), 6);
        EXPECT_EQ(d.mprs->currentIndex(), 3);
        EXPECT_EQ(d.asww1->text(), fifty ? QString() : QStringLiteral("-x"));
        EXPECT_EQ(d.GameCon->text(), inGame(fifty ? QStringLiteral("GAME.CON") : QStringLiteral("ALT.CON")));
        EXPECT_EQ(d.optepisode->isChecked(), !fifty);
        EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
    }
}
