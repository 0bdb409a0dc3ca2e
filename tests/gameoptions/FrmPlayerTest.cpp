#include "GameOptionsFixture.h"

#include "gameoptions/FrmPlayer.h"

#include <QDir>
#include <QFile>

namespace {

const QString namesSection = QStringLiteral("Names");

class FrmPlayerTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().LoadDOFromReg();
    }
    FrmPlayer &player() { return p.ctx().frmPlayer(); }
    QStringList listed()
    {
        QStringList rows;
        for (int i = 0; i < player().List1->count(); ++i)
            rows << player().List1->item(i)->text();
        return rows;
    }
    // The values of the keys "10" to "99" up to the last one that is not empty.
    QStringList storedNames()
    {
        QStringList values;
        for (int key = 10; key <= 99; ++key)
            values << p.stored(namesSection, QString::number(key), QStringLiteral("<missing>"));
        while (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        return values;
    }
    void storeNames(const QStringList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            p.store(namesSection, QString::number(10 + i), values[i]);
    }
    void add(const QString &name)
    {
        player().Text1->setText(name);
        player().oadd->click();
    }
    // Opens the dialog through the player-name command; act runs while it is shown.
    void open(std::function<void(FrmPlayer &)> act)
    {
        p.dialogs().expectModal(QStringLiteral("FrmPlayer"), [act](QWidget &w) { act(static_cast<FrmPlayer &>(w)); });
        player().ChangePlayerName();
    }
};

} // namespace

TEST_F(FrmPlayerTest, LoadingStopsAtTheFirstEmptyNameAndSorts)
{
    storeNames({QStringLiteral("zed"), QStringLiteral("Amy"), QString(), QStringLiteral("Carl")});
    player().loadnames();
    EXPECT_EQ(listed(), QStringList({"Amy", "zed"}));
}

TEST_F(FrmPlayerTest, AddedNamesAreStoredInAlphabeticalOrder)
{
    player().loadnames();
    add(QStringLiteral("Zack"));
    add(QStringLiteral("adam"));
    add(QStringLiteral("Mia"));
    EXPECT_EQ(storedNames(), QStringList({"adam", "Mia", "Zack"}));
    // Every key after the last name holds the empty text.
    EXPECT_EQ(p.stored(namesSection, QStringLiteral("13"), QStringLiteral("<missing>")), QString());
    EXPECT_EQ(p.stored(namesSection, QStringLiteral("99"), QStringLiteral("<missing>")), QString());

    // A name of blanks is not added; a name is kept as typed.
    add(QStringLiteral("   "));
    add(QStringLiteral(" Bo"));
    EXPECT_EQ(storedNames(), QStringList({" Bo", "adam", "Mia", "Zack"}));
}

TEST_F(FrmPlayerTest, RemovingTheOnlyPresetEmptiesEveryKey)
{
    storeNames({QStringLiteral("Solo")});
    player().loadnames();
    player().List1->setCurrentRow(0);
    EXPECT_EQ(player().Text1->text(), QStringLiteral("Solo"));
    EXPECT_TRUE(player().oremove->isEnabled());
    EXPECT_FALSE(player().oadd->isEnabled());
    player().oremove->click();
    EXPECT_EQ(player().List1->count(), 0);
    EXPECT_FALSE(player().oremove->isEnabled());
    for (int key = 10; key <= 99; ++key)
        EXPECT_EQ(p.stored(namesSection, QString::number(key), QStringLiteral("<missing>")), QString()) << key;
}

TEST_F(FrmPlayerTest, TheListHoldsNoMoreThanTheNinetyNamesTheStoreKeeps)
{
    QStringList ninety;
    for (int i = 0; i < 90; ++i)
        ninety << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
    storeNames(ninety);
    player().loadnames();
    ASSERT_EQ(player().List1->count(), 90);

    p.dialogs().expectBox(QStringLiteral("You have reached the limit of 90 entries...\r\n"
                                         "Please remove some unwanted entries"),
                          QStringLiteral("KIV For Duke Nukem 3D"), Msg::OkOnly, Msg::Exclamation);
    add(QStringLiteral("A91"));
    EXPECT_EQ(player().List1->count(), 90);
    EXPECT_EQ(storedNames(), ninety);

    // Removing one makes room again.
    player().List1->setCurrentRow(89);
    player().oremove->click();
    add(QStringLiteral("A91"));
    EXPECT_EQ(storedNames().first(), QStringLiteral("A91"));
    EXPECT_EQ(storedNames().size(), 90);
}

TEST_F(FrmPlayerTest, OkStoresTheNameAndPassesItToTheGame)
{
    open([](FrmPlayer &d) {
        EXPECT_FALSE(d.Text1->isEnabled()); // not passed yet
        d.newplayer->setChecked(true);
        EXPECT_TRUE(d.Text1->isEnabled());
        d.Text1->setText(QStringLiteral("Duke"));
        d.Command1->click();
    });
    EXPECT_EQ(p.stored(QStringLiteral("Settings"), QStringLiteral("Player Name")), QStringLiteral("Duke"));
    EXPECT_EQ(p.stored(QStringLiteral("Settings"), QStringLiteral("Pass Name")), QStringLiteral("1"));
    EXPECT_TRUE(buffer().sww1.endsWith(QStringLiteral(" -name Duke"))) << buffer().sww1.toStdString();
    EXPECT_TRUE(buffer().sww2.endsWith(QStringLiteral(" -name Duke"))) << buffer().sww2.toStdString();
}

TEST_F(FrmPlayerTest, ANameThatWouldChangeTheCommandLineIsRefusedAtOk)
{
    const QString refusal = QStringLiteral("A player name cannot hold any of the characters & | < > ^ % or a double "
                                           "quote (\"), a control character or a letter outside Latin-1: it is "
                                           "passed to the game on its command line.\r\n"
                                           "Please choose another name.");
    player().newplayer->setChecked(true);
    for (const char *name : {"a&b", "a|b", "a<b", "a>b", "a^b", "100%", "\"q\"", "a\tb", "\xd0\x94\xd1\x8e\xd0\xba"}) {
        SCOPED_TRACE(name);
        buffer().sww1 = QStringLiteral("before");
        player().Text1->setText(QString::fromUtf8(name));
        p.dialogs().expectBox(refusal, QStringLiteral("Invalid Player Name"), Msg::OkOnly, Msg::Exclamation);
        player().Command1->click();
        EXPECT_EQ(p.stored(QStringLiteral("Settings"), QStringLiteral("Player Name"), QStringLiteral("<missing>")),
                  QStringLiteral("<missing>"));
        EXPECT_EQ(buffer().sww1, QStringLiteral("before"));
    }
    // Nor does such a name reach the presets, or survive Cancel.
    p.dialogs().expectBox(refusal, QStringLiteral("Invalid Player Name"), Msg::OkOnly, Msg::Exclamation);
    player().oadd->click();
    EXPECT_EQ(player().List1->count(), 0);
    player().Command2->click();
    EXPECT_EQ(player().Text1->text(), QStringLiteral("Unnamed"));

    // Blanks, dashes, Latin-1 letters and the like are fine.
    player().Text1->setText(QStringLiteral("J\u00f6rg-3D 1"));
    player().Command1->click();
    EXPECT_EQ(p.stored(QStringLiteral("Settings"), QStringLiteral("Player Name")), QStringLiteral("J\u00f6rg-3D 1"));
}

TEST_F(FrmPlayerTest, AddIsOffForUnnamedUntilTheNameChanges)
{
    player().Text1->setText(QStringLiteral("Unnamed"));
    open([](FrmPlayer &d) {
        EXPECT_FALSE(d.oadd->isEnabled());
        EXPECT_FALSE(d.oremove->isEnabled());
        d.Text1->setText(QStringLiteral("Unnamed2"));
        EXPECT_TRUE(d.oadd->isEnabled());
        d.Command2->click();
    });
}

TEST_F(FrmPlayerTest, CancelKeepsTheTickAndTheNameForThisRun)
{
    p.store(QStringLiteral("Settings"), QStringLiteral("Player Name"), QStringLiteral("Old"));
    open([](FrmPlayer &d) {
        d.newplayer->setChecked(true);
        d.Text1->setText(QStringLiteral("New"));
        d.Command2->click();
    });
    EXPECT_EQ(p.stored(QStringLiteral("Settings"), QStringLiteral("Pass Name")), QStringLiteral("1"));
    EXPECT_EQ(p.stored(QStringLiteral("Settings"), QStringLiteral("Player Name")), QStringLiteral("Old"));
    page().MakeCommandLine();
    EXPECT_TRUE(buffer().sww1.endsWith(QStringLiteral(" -name New")));
}

TEST_F(FrmPlayerTest, ADoubleClickedPresetIsUsedAtOnceButNotStored)
{
    p.store(QStringLiteral("Settings"), QStringLiteral("Player Name"), QStringLiteral("Old"));
    storeNames({QStringLiteral("Bravo")});
    player().newplayer->setChecked(true);
    open([](FrmPlayer &d) {
        d.show();
        ASSERT_EQ(d.List1->count(), 1);
        QListWidgetItem *item = d.List1->item(0);
        d.List1->setCurrentItem(item);
        emit d.List1->itemDoubleClicked(item);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(buffer().sww1.endsWith(QStringLiteral(" -name Bravo")));
    EXPECT_EQ(p.stored(QStringLiteral("Settings"), QStringLiteral("Player Name")), QStringLiteral("Old"));
}

TEST_F(FrmPlayerTest, OlderGameVersionsRefuseTheDialog)
{
    options().cvno->setCurrentIndex(3);
    player().newplayer->setChecked(true);
    player().Text1->setText(QStringLiteral("Duke"));
    p.dialogs().expectBox(QStringLiteral("This Function is not Available with your Version of Duke Nukem... "
                                         "(Currently Set at V1.3d)"),
                          QStringLiteral("Command Unavailable"), Msg::OkOnly, Msg::Information);
    p.dialogs().expectModal(QStringLiteral("FrmPlayer"));
    player().ChangePlayerName();
    EXPECT_FALSE(player().isVisible());
    EXPECT_EQ(player().exec(), QDialog::Rejected);
    page().MakeCommandLine();
    EXPECT_FALSE(buffer().sww1.contains(QStringLiteral("-name")));
}

TEST_F(FrmPlayerTest, ANameThatCannotBeStoredIsReportedAndTheDialogStaysOpen)
{
    p.store(QStringLiteral("Settings"), QStringLiteral("Player Name"), QStringLiteral("Old"));
    // The settings file gives way to a folder of its name: no write can land.
    ASSERT_TRUE(QFile::remove(p.settingsFile()));
    ASSERT_TRUE(QDir().mkpath(p.settingsFile()));
    open([this](FrmPlayer &d) {
        d.show();
        d.Text1->setText(QStringLiteral("Duke"));
        p.dialogs().expectMessageContaining(QStringLiteral("Cannot write the settings file"),
                                            QStringLiteral("Settings Error"));
        d.Command1->click();
        EXPECT_TRUE(d.isVisible());
        p.dialogs().expectMessageContaining(QStringLiteral("Cannot write the settings file"),
                                            QStringLiteral("Settings Error"));
        d.oadd->click();
        EXPECT_EQ(d.List1->count(), 1); // listed for this run
        d.Command2->click();
    });
}
