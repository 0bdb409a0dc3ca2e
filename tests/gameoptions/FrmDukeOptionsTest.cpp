#include "GameOptionsFixture.h"
#include "SpinnerArrows.h"

#include "platform/KivError.h"

#include <QAction>
#include <QDir>

namespace {

const QString section = QStringLiteral("Duke Options");

class FrmDukeOptionsTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().LoadDOFromReg();
    }
    QString stored(const char *key) { return p.stored(section, QLatin1String(key), QStringLiteral("<missing>")); }
};

} // namespace

TEST_F(FrmDukeOptionsTest, TheMenuItemReloadsTheStoredOptionsAndShowsThePage)
{
    page().dse->setChecked(true); // an unsaved change
    p.store(section, QStringLiteral("Game Music"), QStringLiteral("1"));
    page().taboptions->setCurrentIndex(2);
    bool shown = false;
    p.dialogs().expectModal(QStringLiteral("FrmDukeOptions"), [&](QWidget &w) {
        auto &d = static_cast<FrmDukeOptions &>(w);
        shown = true;
        EXPECT_EQ(d.dse->checkState(), Qt::Unchecked);
        EXPECT_EQ(d.dgm->checkState(), Qt::Checked);
        EXPECT_EQ(d.taboptions->currentIndex(), 0);
        EXPECT_EQ(d.List1->count(), 54);
        EXPECT_EQ(d.List1->currentRow(), -1);
        EXPECT_FALSE(d.HScroll1->isEnabled());
    });
    main().toolbar->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(FrmDukeOptionsTest, OkRefusesAMissingConfigOrConFile)
{
    page().ConfigFile->setText(QString());
    p.dialogs().expectMessage(QStringLiteral("You Must Select a Valid Config File..."),
                              QStringLiteral("Setings Error"));
    page().Command2->click();
    EXPECT_EQ(stored("Config"), QStringLiteral("<missing>"));

    // A choice at the game's start skips the configuration test, not the CON test.
    page().ConfigFile->setText(QStringLiteral("CHOOSE anything"));
    page().GameCon->setText(inGame(QStringLiteral("NONE.CON")));
    p.dialogs().expectMessage(QStringLiteral("You Must Select a Valid Game con File..."),
                              QStringLiteral("Setings Error"));
    page().Command2->click();
    EXPECT_EQ(stored("Config"), QStringLiteral("<missing>"));
}

TEST_F(FrmDukeOptionsTest, OkAcceptsAnExistingFolderAsConfiguration)
{
    page().ConfigFile->setText(game->path());
    page().GameCon->setText(inGame(QStringLiteral("GAME.CON")));
    page().Command2->click();
    EXPECT_EQ(stored("Config"), game->path());
}

TEST_F(FrmDukeOptionsTest, CancelDropsTheChangesAndHidesThePage)
{
    page().show();
    page().enemy->setChecked(true);
    page().asww1->setText(QStringLiteral("/x"));
    page().Command3->click();
    EXPECT_FALSE(page().isVisible());
    EXPECT_EQ(page().enemy->checkState(), Qt::Unchecked);
    EXPECT_EQ(page().asww2->text(), QString());
    EXPECT_EQ(stored("Enemies"), QStringLiteral("<missing>"));
}

TEST_F(FrmDukeOptionsTest, AdditionalSwitchesMirrorAndClearTogether)
{
    page().asww2->setText(QStringLiteral("-foo"));
    EXPECT_EQ(page().asww1->text(), QStringLiteral("-foo"));
    EXPECT_EQ(page().asww3->text(), QStringLiteral("-foo"));
    page().asww3->setText(QStringLiteral("-bar"));
    EXPECT_EQ(page().asww1->text(), QStringLiteral("-bar"));
    EXPECT_EQ(page().asww2->text(), QStringLiteral("-bar"));
    page().Command10->click();
    for (QLineEdit *box : {page().asww1, page().asww2, page().asww3})
        EXPECT_EQ(box->text(), QString());
}

TEST_F(FrmDukeOptionsTest, FakePlayersFollowTheSpinnerAndTheBoxEnablesItsFields)
{
    FrmDukeOptions &d = page();
    d.chkfake->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{d.chkai, d.txtfake, d.Label1, d.UpDown1})
        EXPECT_TRUE(w->isEnabled());
    d.UpDown1->setValue(7);
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("7"));
    d.UpDown1->setValue(9);
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("8"));
    d.show();
    clickArrow(d.UpDown1, Arrow::Lower);
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("7"));
    clickArrow(d.UpDown1, Arrow::Upper);
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("8"));
    d.chkfake->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{d.chkai, d.txtfake, d.Label1, d.UpDown1})
        EXPECT_FALSE(w->isEnabled());
}

TEST_F(FrmDukeOptionsTest, AFakePlayerCountOutsideTwoToEightFallsBackToTwo)
{
    p.dialogs().expectMessage(QStringLiteral("Player Number must be between 2 - 8    "),
                              QStringLiteral("Player Error"));
    page().txtfake->setText(QStringLiteral("9"));
    EXPECT_EQ(page().txtfake->text(), QStringLiteral("2"));
    p.dialogs().expectMessage(QStringLiteral("Player Number must be between 2 - 8    "),
                              QStringLiteral("Player Error"));
    page().txtfake->setText(QStringLiteral("x"));
    EXPECT_EQ(page().txtfake->text(), QStringLiteral("2"));
}

TEST_F(FrmDukeOptionsTest, AFakePlayerCountSetByCodeKeepsItsLeadingNumber)
{
    FrmDukeOptions &d = page();
    const std::pair<const char *, int> cases[] = {{" 5", 5}, {"6x", 6}, {"7 ", 7}, {"3.0", 3}};
    for (const auto &[set, count] : cases) {
        SCOPED_TRACE(set);
        d.txtfake->setText(QLatin1String(set)); // no message: the scripted dialogs fail on any
        EXPECT_EQ(d.txtfake->text(), QString::number(count));
        EXPECT_EQ(d.UpDown1->value(), count);
    }
}

TEST_F(FrmDukeOptionsTest, EnableBoxesDoNotUndoAnUnsavedEpisodeChoice)
{
    FrmDukeOptions &d = page();
    ASSERT_TRUE(d.Optdefault->isChecked());
    d.optepisode->setChecked(true);
    d.chkfake->click();
    d.Chknetmode->click();
    d.Chkpktlevel->click();
    EXPECT_TRUE(d.optepisode->isChecked());
    EXPECT_TRUE(d.skillcde->isEnabled());
    EXPECT_TRUE(d.Cmbnetmode->isEnabled());
    EXPECT_TRUE(d.Cmbpktlevel->isEnabled());
    EXPECT_TRUE(d.chkai->isEnabled());
    d.Chknetmode->click();
    EXPECT_FALSE(d.Cmbnetmode->isEnabled());
}

TEST_F(FrmDukeOptionsTest, CheckboxesAppliesTheHolders)
{
    FrmDukeOptions &d = page();
    d.mpo->setText(QStringLiteral("4"));
    d.lopt = QStringLiteral("2");
    d.checkboxes();
    EXPECT_TRUE(d.mpol->isChecked());
    EXPECT_EQ(d.mpo->text(), QStringLiteral("4"));
    EXPECT_TRUE(d.optepisode->isChecked());
    EXPECT_TRUE(d.lelt->isEnabled());

    for (const char *other : {"7", "1.4", "99999", "-1"}) {
        SCOPED_TRACE(other);
        d.mpo->setText(QLatin1String(other));
        d.lopt = QStringLiteral("5");
        d.checkboxes();
        EXPECT_TRUE(d.mpol->isChecked());
        EXPECT_EQ(d.mpo->text(), QLatin1String(other));
        EXPECT_TRUE(d.optepisode->isChecked());
    }

    d.mpo->setText(QStringLiteral("x"));
    EXPECT_THROW(d.checkboxes(), KivError);
}

TEST_F(FrmDukeOptionsTest, PlayerTypeButtonsWriteTheirCode)
{
    FrmDukeOptions &d = page();
    const std::pair<QRadioButton *, const char *> buttons[] = {
        {d.mpco, "2"}, {d.mpdm, "3"}, {d.mpol, "4"}, {d.mpsp, "1"}};
    for (const auto &[button, code] : buttons) {
        button->click();
        EXPECT_EQ(d.mpo->text(), QLatin1String(code));
    }
}
