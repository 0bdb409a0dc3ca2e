#include "GameOptionsFixture.h"

#include "SpinnerArrows.h"
#include "gameoptions/EpisodeRows.h"

namespace {

class EpisodeListTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().LoadDOFromReg();
    }
    void setEdition(bool shareware, int version)
    {
        (shareware ? options().regsw : options().regfull)->setChecked(true);
        options().cvno->setCurrentIndex(version);
        main().EpisodeList();
    }
    void clickRow(int row)
    {
        QListWidget *list = page().List1;
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
    }
};

const QString rangeMessage = QStringLiteral("Value Must be between 1 - 99");

} // namespace

TEST(EpisodeRows, VariantsAndTheirLevelRows)
{
    struct Row {
        bool shareware;
        int version;
        int count;
        int lastLevelRow;
    };
    for (const Row &r : {Row{true, 4, 13, 8}, Row{false, 3, 40, 36}, Row{false, 0, 40, 36}, Row{false, 4, 54, 50}}) {
        SCOPED_TRACE(r.count);
        const QStringList rows = EpisodeRows::rows(r.shareware, r.version);
        ASSERT_EQ(rows.size(), r.count);
        EXPECT_EQ(rows[r.count - 3], QStringLiteral(" -------------------------------------"));
        EXPECT_EQ(rows[r.count - 3].size(), 38);
        EXPECT_EQ(rows[r.count - 2], QStringLiteral("  **  =  Secret Level "));
        EXPECT_EQ(rows[r.count - 1], QStringLiteral(" "));
        EXPECT_NE(EpisodeRows::levelAt(r.lastLevelRow, r.count).episode, 0);
        for (int closing = r.count - 3; closing < r.count; ++closing)
            EXPECT_EQ(EpisodeRows::levelAt(closing, r.count).episode, 0);
    }
    const QStringList full = EpisodeRows::rows(false, 4);
    EXPECT_EQ(full[1], QStringLiteral("            EPISODE 01"));
    EXPECT_EQ(full[8], QStringLiteral(" 06 - Launch Facility **"));
    EXPECT_EQ(full[12], QStringLiteral(" 01 - SpacePort "));
    EXPECT_EQ(full[25], QStringLiteral("       SCHRAPNEL CITY"));
    EXPECT_EQ(full[38], QStringLiteral("            EPISODE 04 "));
    EXPECT_EQ(full[40], QStringLiteral(" 01 - It`s Impossible"));

    struct Level {
        int row, episode, level;
    };
    for (const Level &l : {Level{3, 1, 1}, Level{8, 1, 6}, Level{12, 2, 1}, Level{21, 2, 10}, Level{22, 2, 11},
                           Level{26, 3, 1}, Level{36, 3, 11}, Level{40, 4, 1}, Level{50, 4, 11}, Level{0, 0, 0},
                           Level{2, 0, 0}, Level{9, 0, 0}, Level{23, 0, 0}, Level{39, 0, 0}}) {
        const EpisodeRows::Level got = EpisodeRows::levelAt(l.row, 54);
        EXPECT_EQ(got.episode, l.episode) << "row " << l.row;
        EXPECT_EQ(got.level, l.level) << "row " << l.row;
    }
}

TEST_F(EpisodeListTest, TheListFollowsTheProgramOptionsAndKeepsTheNumbers)
{
    page().leet->setText(QStringLiteral("3"));
    setEdition(true, 4);
    EXPECT_EQ(page().List1->count(), 13);
    setEdition(false, 3);
    EXPECT_EQ(page().List1->count(), 40);
    setEdition(false, 4);
    EXPECT_EQ(page().List1->count(), 54);
    EXPECT_EQ(page().List1->currentRow(), -1);
    EXPECT_EQ(page().leet->text(), QStringLiteral("3"));
}

TEST_F(EpisodeListTest, ALevelRowSetsBothNumbersAndChoosesEpisode)
{
    ASSERT_TRUE(page().Optdefault->isChecked());
    clickRow(21);
    FrmDukeOptions &d = page();
    EXPECT_EQ(d.leet->text(), QStringLiteral("2"));
    EXPECT_EQ(d.lelt->text(), QStringLiteral("10"));
    EXPECT_EQ(d.lees->value(), 2);
    EXPECT_EQ(d.lels->value(), 10);
    EXPECT_TRUE(d.optepisode->isChecked());
    EXPECT_TRUE(d.skillcde->isEnabled());
    EXPECT_TRUE(d.sll->isEnabled());
}

TEST_F(EpisodeListTest, RowsWithoutALevelOnlyChooseEpisode)
{
    clickRow(5);
    page().Optdefault->setChecked(true);
    clickRow(24); // a heading
    EXPECT_TRUE(page().optepisode->isChecked());
    EXPECT_EQ(page().leet->text(), QStringLiteral("1"));
    EXPECT_EQ(page().lelt->text(), QStringLiteral("3"));

    setEdition(true, 4);
    clickRow(12); // a closing row of the shareware list
    EXPECT_EQ(page().lelt->text(), QStringLiteral("3"));
}

TEST_F(EpisodeListTest, NumberBoxesCheckTheirRange)
{
    FrmDukeOptions &d = page();
    d.optepisode->setChecked(true);
    p.dialogs().expectMessage(rangeMessage, QStringLiteral("Invalid Entry"));
    d.lelt->setText(QStringLiteral("0"));
    EXPECT_EQ(d.lelt->text(), QStringLiteral("1"));
    d.lelt->setText(QStringLiteral("99"));
    EXPECT_EQ(d.lels->value(), 99);
    p.dialogs().expectMessage(rangeMessage, QStringLiteral("Invalid Entry"));
    d.leet->setText(QStringLiteral("x3"));
    EXPECT_EQ(d.leet->text(), QStringLiteral("1"));
    d.leet->setText(QString()); // left empty: no message
    EXPECT_EQ(d.lees->value(), 1);
}

TEST_F(EpisodeListTest, ABoxHoldingANumberFollowedByLettersKeepsItsNumber)
{
    FrmDukeOptions &d = page();
    d.leet->setText(QStringLiteral("4x"));
    EXPECT_EQ(d.leet->text(), QStringLiteral("4"));
    EXPECT_EQ(d.lees->value(), 4);
    // Also when the spinner already holds the number and so raises no change.
    d.leet->setText(QStringLiteral("3"));
    d.leet->setText(QStringLiteral("3x"));
    EXPECT_EQ(d.leet->text(), QStringLiteral("3"));
    d.lelt->setText(QStringLiteral("7"));
    d.lelt->setText(QStringLiteral("7 "));
    EXPECT_EQ(d.lelt->text(), QStringLiteral("7"));
    d.SubSaveSettings();
    EXPECT_EQ(p.stored(QStringLiteral("Duke Options"), QStringLiteral("Episode No.")), QStringLiteral("3"));
}

TEST_F(EpisodeListTest, SpinnersStepTheBoxesUpToNinetyNine)
{
    FrmDukeOptions &d = page();
    d.optepisode->setChecked(true);
    d.show();
    d.lees->setValue(98);
    EXPECT_EQ(d.leet->text(), QStringLiteral("98"));
    clickArrow(d.lees, Arrow::Upper);
    EXPECT_EQ(d.leet->text(), QStringLiteral("99"));
    clickArrow(d.lees, Arrow::Upper);
    EXPECT_EQ(d.leet->text(), QStringLiteral("99"));
    clickArrow(d.lees, Arrow::Lower);
    EXPECT_EQ(d.leet->text(), QStringLiteral("98"));
    d.lels->setValue(4);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("4"));
    clickArrow(d.lels, Arrow::Upper);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("5"));
    d.lels->setValue(1);
    clickArrow(d.lels, Arrow::Lower);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("1"));
    // The keyboard's up key raises the number as the upper arrow does.
    QTest::keyClick(d.lels, Qt::Key_Up);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("2"));
}

TEST_F(EpisodeListTest, AnEmptiedBoxTakesItsSpinnerNumberBackWhenSaved)
{
    FrmDukeOptions &d = page();
    d.lelt->setText(QStringLiteral("6"));
    d.lelt->setText(QString());
    d.SubSaveSettings();
    EXPECT_EQ(d.lelt->text(), QStringLiteral("6"));
    EXPECT_EQ(p.stored(QStringLiteral("Duke Options"), QStringLiteral("Level No.")), QStringLiteral("6"));
}
