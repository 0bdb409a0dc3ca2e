#include "GameOptionsFixture.h"

#include "gameoptions/WeaponOrder.h"

namespace {

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

const QStringList defaultRows{" ShotGun",           " ChainGun",   " Pistol",         " RPG",
                              " PipeBomb",          " Devastator", " Laser TripBomb", " Freezer",
                              " Shrinker/Expander", " Mighty Foot"};

class WeaponOrderTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().LoadDOFromReg();
    }
};

} // namespace

TEST(WeaponOrder, DigitsAndRows)
{
    struct Row {
        const char *order;
        int rows;
        bool complete;
    };
    for (const Row &r : {Row{"3425689071", 10, true}, Row{"1111111111", 10, true}, Row{"12345678x0", 8, false},
                         Row{"123", 3, false}, Row{"", 0, false}, Row{" 123456789", 0, false}}) {
        SCOPED_TRACE(r.order);
        const WeaponOrder::Rows read = WeaponOrder::rowsFromOrder(QLatin1String(r.order));
        EXPECT_EQ(read.rows.size(), r.rows);
        EXPECT_EQ(read.complete, r.complete);
        // A full list converts back unchanged, repeated digits included.
        if (read.complete) {
            EXPECT_EQ(WeaponOrder::orderFromRows(read.rows), QLatin1String(r.order));
        }
    }
    EXPECT_EQ(WeaponOrder::rowsFromOrder(QStringLiteral("3425689071")).rows, defaultRows);
    EXPECT_EQ(WeaponOrder::rowsFromOrder(QStringLiteral("1111111111")).rows, QStringList(10, " Mighty Foot"));
    // Row texts match exactly, leading blank and case included.
    EXPECT_EQ(WeaponOrder::orderFromRows({" RPG", "RPG", " rpg", " Freezer"}), QStringLiteral("50"));
}

TEST_F(WeaponOrderTest, UpAndDownMoveTheSelectedWeapon)
{
    FrmDukeOptions &d = page();
    EXPECT_EQ(rowsOf(d.wol), defaultRows);
    EXPECT_EQ(d.wol->currentRow(), 0);

    d.wol->setCurrentRow(1);
    d.Command13->click();
    EXPECT_EQ(d.wo->text(), QStringLiteral("4325689071"));
    EXPECT_EQ(d.wol->currentRow(), 0);
    EXPECT_EQ(d.wol->currentItem()->text(), QStringLiteral(" ChainGun"));
    d.Command13->click(); // the top row stays
    EXPECT_EQ(d.wo->text(), QStringLiteral("4325689071"));

    d.wol->setCurrentRow(9);
    d.Command14->click(); // the bottom row stays
    EXPECT_EQ(d.wo->text(), QStringLiteral("4325689071"));
    d.wol->setCurrentRow(8);
    d.Command14->click();
    EXPECT_EQ(d.wo->text(), QStringLiteral("4325689017"));
    EXPECT_EQ(d.wol->currentRow(), 9);
    EXPECT_EQ(d.wol->currentItem()->text(), QStringLiteral(" Shrinker/Expander"));

    d.Command8->click();
    EXPECT_EQ(d.wo->text(), QStringLiteral("3425689071"));
    EXPECT_EQ(rowsOf(d.wol), defaultRows);
}

TEST_F(WeaponOrderTest, MovesNeedVersionIndexFourButDefaultWorksForAll)
{
    options().cvno->setCurrentIndex(3);
    FrmDukeOptions &d = page();
    d.wol->setCurrentRow(1);
    p.dialogs()
        .expectMessage(
            QStringLiteral("This Function is not Available with your Version of Duke Nukem... (Currently Set "
                           "at V1.3d)"),
            QStringLiteral("Command Unavailable"))
        .expectMessage(QStringLiteral("Not Available with your Version of Duke Nukem... (Currently Set at V1.3d)"),
                       QStringLiteral("Command Unavailable"));
    d.Command13->click();
    d.Command14->click();
    EXPECT_EQ(rowsOf(d.wol), defaultRows);

    d.wo->setText(QStringLiteral("1111111111"));
    d.displaywo();
    d.Command8->click();
    EXPECT_EQ(d.wo->text(), QStringLiteral("3425689071"));
    EXPECT_EQ(rowsOf(d.wol), defaultRows);
}

TEST_F(WeaponOrderTest, AStoredOrderWithALetterShowsTheErrorThenThePageDefaults)
{
    p.store(QStringLiteral("Duke Options"), QStringLiteral("Weapon Order"), QStringLiteral("12345678x0"));
    p.store(QStringLiteral("Duke Options"), QStringLiteral("Enemies"), QStringLiteral("1"));
    FrmDukeOptions &d = page();
    int rowsWhenAsked = -1;
    p.dialogs().expectMessageWith([&](const MessageRequest &m) {
        rowsWhenAsked = d.wol->count();
        EXPECT_EQ(m.text,
                  QStringLiteral("An Error was Encountered With the Weapon Order... \r\nResetting to defaults."));
        EXPECT_EQ(m.title, QStringLiteral("Duke Options Error"));
        EXPECT_EQ(m.icon, Msg::Critical);
        return Msg::Ok;
    });
    d.LoadDOFromReg();
    EXPECT_EQ(rowsWhenAsked, 8);
    EXPECT_EQ(d.wo->text(), QStringLiteral("3425689071"));
    EXPECT_EQ(rowsOf(d.wol), defaultRows);
    EXPECT_EQ(d.enemy->checkState(), Qt::Unchecked); // the whole page's defaults
}

TEST_F(WeaponOrderTest, InfoExplainsTheOrder)
{
    p.dialogs().expectMessage(
        QStringLiteral("The weapon order specifies the order in which the weapons will cycle through\r\n"
                       "when the Previous weapon has run out of ammo. If you are using the R.P.G\r\n"
                       "and the first two entries in the order are R.P.G & ShotGun, when the R.P.G \r\n"
                       "runs out of ammo, the weapon will change to the ShotGun and from then on the\r\n"
                       "next entry in the list\r\n\r\n"
                       "IT DOES NOT REMAP THE WEAPON YOU SELECT FROM THE KEYBOARD "),
        QStringLiteral("Weapon Order"));
    page().Command17->click();
}
