#include "OptionSetFixture.h"

#include "gameoptions/OptionSets.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Every option that a saved set holds, as the page shows it.
struct Profile {
    QString switches;
    int dse, dgm, enemy;
    QString level, episode;
    QRadioButton *FrmDukeOptions::*playerType;
    QString playerCode;
    QString order;
    QString firstWeapon, lastWeapon; // the list's top and bottom rows for the order
    QString config, con;
    int mprs, skillc, skillcde;
    int chkfake, chkai, chkskipmem, Chknetmode, Cmbnetmode, Chkpktlevel, Cmbpktlevel, Chkslow, Chknet;
    QString players;
    bool episodeChoice;
};

class SavedOptionSetsTest : public OptionSetTest {
protected:
    void SetUp() override
    {
        OptionSetTest::SetUp();
        game->withFile(QStringLiteral("ALT.CFG")).withFile(QStringLiteral("ALT.CON"));
    }
    FrmLoadConfig &dialog() { return page().frmLoadConfig(); }

    Profile profileA()
    {
        return {QStringLiteral("-extra a"),
                1,
                0,
                1,
                QStringLiteral("7"),
                QStringLiteral("3"),
                &FrmDukeOptions::mpdm,
                QStringLiteral("3"),
                QStringLiteral("1234567890"),
                QStringLiteral(" Mighty Foot"),
                QStringLiteral(" Freezer"),
                inGame(QStringLiteral("DUKE3D.CFG")),
                inGame(QStringLiteral("GAME.CON")),
                2,
                3,
                2,
                1,
                0,
                1,
                1,
                1,
                1,
                2,
                1,
                1,
                QStringLiteral("5"),
                true};
    }
    Profile profileB()
    {
        return {QStringLiteral("/b"),
                0,
                1,
                0,
                QStringLiteral("11"),
                QStringLiteral("4"),
                &FrmDukeOptions::mpco,
                QStringLiteral("2"),
                QStringLiteral("0987654321"),
                QStringLiteral(" Freezer"),
                QStringLiteral(" Mighty Foot"),
                inGame(QStringLiteral("ALT.CFG")),
                inGame(QStringLiteral("ALT.CON")),
                4,
                1,
                0,
                0,
                1,
                0,
                0,
                0,
                0,
                0,
                0,
                0,
                QStringLiteral("8"),
                false};
    }

    void apply(const Profile &f)
    {
        FrmDukeOptions &d = page();
        d.asww2->setText(f.switches);
        OptionControls::setBoxValue(d.dse, f.dse);
        OptionControls::setBoxValue(d.dgm, f.dgm);
        OptionControls::setBoxValue(d.enemy, f.enemy);
        (d.*f.playerType)->setChecked(true);
        d.wo->setText(f.order);
        d.displaywo();
        d.ConfigFile->setText(f.config);
        d.GameCon->setText(f.con);
        d.mprs->setCurrentIndex(f.mprs);
        d.skillc->setCurrentIndex(f.skillc);
        d.skillcde->setCurrentIndex(f.skillcde);
        OptionControls::setBoxValue(d.chkfake, f.chkfake);
        OptionControls::setBoxValue(d.chkai, f.chkai);
        OptionControls::setBoxValue(d.chkskipmem, f.chkskipmem);
        OptionControls::setBoxValue(d.Chknetmode, f.Chknetmode);
        d.Cmbnetmode->setCurrentIndex(f.Cmbnetmode);
        OptionControls::setBoxValue(d.Chkpktlevel, f.Chkpktlevel);
        d.Cmbpktlevel->setCurrentIndex(f.Cmbpktlevel);
        OptionControls::setBoxValue(d.Chkslow, f.Chkslow);
        OptionControls::setBoxValue(d.Chknet, f.Chknet);
        d.UpDown1->setValue(f.players.toInt());
        (f.episodeChoice ? d.optepisode : d.Optdefault)->setChecked(true);
        d.leet->setText(f.episode);
        d.lelt->setText(f.level);
    }

    void expectOnPage(const Profile &f)
    {
        FrmDukeOptions &d = page();
        for (QLineEdit *box : {d.asww1, d.asww2, d.asww3})
            EXPECT_EQ(box->text(), f.switches);
        EXPECT_EQ(box(d.dse), f.dse);
        EXPECT_EQ(box(d.dgm), f.dgm);
        EXPECT_EQ(box(d.enemy), f.enemy);
        EXPECT_EQ(d.lelt->text(), f.level);
        EXPECT_EQ(d.leet->text(), f.episode);
        EXPECT_EQ(d.lels->value(), f.level.toInt());
        EXPECT_EQ(d.lees->value(), f.episode.toInt());
        EXPECT_TRUE((d.*f.playerType)->isChecked());
        EXPECT_EQ(d.mpo->text(), f.playerCode);
        EXPECT_EQ(d.wo->text(), f.order);
        ASSERT_EQ(d.wol->count(), 10);
        EXPECT_EQ(d.wol->item(0)->text(), f.firstWeapon);
        EXPECT_EQ(d.wol->item(9)->text(), f.lastWeapon);
        EXPECT_EQ(d.ConfigFile->text(), f.config);
        EXPECT_EQ(d.GameCon->text(), f.con);
        EXPECT_EQ(d.mprs->currentIndex(), f.mprs);
        EXPECT_EQ(d.skillc->currentIndex(), f.skillc);
        EXPECT_EQ(d.skillcde->currentIndex(), f.skillcde);
        EXPECT_EQ(box(d.chkfake), f.chkfake);
        EXPECT_EQ(box(d.chkai), f.chkai);
        EXPECT_EQ(box(d.chkskipmem), f.chkskipmem);
        EXPECT_EQ(box(d.Chknetmode), f.Chknetmode);
        EXPECT_EQ(d.Cmbnetmode->currentIndex(), f.Cmbnetmode);
        EXPECT_EQ(box(d.Chkpktlevel), f.Chkpktlevel);
        EXPECT_EQ(d.Cmbpktlevel->currentIndex(), f.Cmbpktlevel);
        EXPECT_EQ(box(d.Chkslow), f.Chkslow);
        EXPECT_EQ(box(d.Chknet), f.Chknet);
        EXPECT_EQ(d.txtfake->text(), f.players);
        EXPECT_EQ(d.optepisode->isChecked(), f.episodeChoice);
        EXPECT_EQ(d.Optdefault->isChecked(), !f.episodeChoice);
        EXPECT_EQ(d.List1->currentRow(), -1);
    }

    // The page's "Save" into row r with a typed description; the dialog's
    // own questions come from the script.
    void saveInto(int row, const QString &description, const std::function<void()> &expect = {})
    {
        p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [=](QWidget &w) {
            if (expect)
                expect();
            auto &d = static_cast<FrmLoadConfig &>(w);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Save Configuration"));
            EXPECT_EQ(d.save->text(), QStringLiteral("&Save"));
            EXPECT_EQ(d.Label1->text(), QStringLiteral("Select a Desired Slot And Enter a Description:"));
            d.List1->setCurrentRow(row);
            d.Text1->setText(description);
            d.save->click();
        });
        page().Command11->click();
    }
    // The page's "Load" from row r; expect queues the messages the load gives.
    void loadFrom(int row, const std::function<void()> &expect)
    {
        p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [=](QWidget &w) {
            expect();
            auto &d = static_cast<FrmLoadConfig &>(w);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Load Configuration"));
            EXPECT_EQ(d.save->text(), QStringLiteral("&Load"));
            EXPECT_EQ(d.Label1->text(), QStringLiteral("Select The Desired Settings File To Load:"));
            d.List1->setCurrentRow(row);
            d.save->click();
        });
        page().Command12->click();
    }
    void expectLoaded()
    {
        p.dialogs().expectBox(QStringLiteral("Configuration loaded"), QStringLiteral("Confirmation"), Msg::OkOnly,
                              Msg::Information);
    }
};

} // namespace

TEST_F(SavedOptionSetsTest, TwoSetsSavedThenLoadedBackPutEveryOptionBack)
{
    apply(profileA());
    expectOnPage(profileA()); // the profile reaches the page as written
    saveInto(1, QStringLiteral("Set A"));

    const std::pair<const char *, QString> storedA[] = {
        {"Description", "Set A"},
        {"Add Switches1", "-extra a"},
        {"Sound Effects", "1"},
        {"Game Music", "0"},
        {"Level No.", "7"},
        {"Episode No.", "3"},
        {"MultiPlayOption", "3"},
        {"Weapon Order", "1234567890"},
        {"Config", inGame(QStringLiteral("DUKE3D.CFG"))},
        {"Spawn", "2"},
        {"Enemies", "1"},
        {"Skill Level", "3"},
        {"Skill LevelDE", "2"},
        {"Fake Multiplayer", "1"},
        {"Intelligence", "0"},
        {"Memory Skip", "1"},
        {"Network Mode", "1"},
        {"Network Mode Value", "1"},
        {"Packet Level", "1"},
        {"Packet Level Value", "2"},
        {"Slow Serial", "1"},
        {"Network Game", "1"},
        {"Number Players", "5"},
        {"GameCon File", inGame(QStringLiteral("GAME.CON"))},
        {"sww1", "-extra a"},
        {"Load Option", "0"},
    };
    for (const auto &[key, value] : storedA)
        EXPECT_EQ(storedIn(2, key), value) << key;
    EXPECT_EQ(storedIn(1, "Description"), QStringLiteral("<missing>"));

    apply(profileB());
    saveInto(10, QStringLiteral("Set B"));
    EXPECT_EQ(storedIn(11, "Description"), QStringLiteral("Set B"));
    EXPECT_EQ(storedIn(11, "Load Option"), QStringLiteral("1"));
    EXPECT_EQ(storedIn(11, "MultiPlayOption"), QStringLiteral("2"));
    EXPECT_EQ(storedIn(11, "Intelligence"), QStringLiteral("1"));

    // Change everything, then load each set back.
    page().defaults();
    page().asww1->setText(QStringLiteral("/changed"));
    loadFrom(1, [this] { expectLoaded(); });
    expectOnPage(profileA());
    EXPECT_EQ(buffer().sww1, QStringLiteral("-extra a"));

    apply(profileA());
    loadFrom(10, [this] { expectLoaded(); });
    expectOnPage(profileB());
    EXPECT_EQ(p.ctx().state().SaveConfig, QStringLiteral("SavedConfig 11"));
}

TEST_F(SavedOptionSetsTest, TheOpenedListShowsEachSlotsDescription)
{
    p.store(slotSection(9), QStringLiteral("Description"), QStringLiteral("Nine"));
    p.store(slotSection(18), QStringLiteral("Description"), QStringLiteral("Last"));
    p.store(slotSection(3), QStringLiteral("Sound Effects"), QStringLiteral("1")); // no description: empty
    p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [](QWidget &w) {
        auto &d = static_cast<FrmLoadConfig &>(w);
        ASSERT_EQ(d.List1->count(), 18);
        EXPECT_EQ(d.List1->item(8)->text(), QStringLiteral("Nine"));
        EXPECT_EQ(d.List1->item(17)->text(), QStringLiteral("Last"));
        EXPECT_EQ(d.List1->item(2)->text(), QStringLiteral(" ** Empty **"));
        EXPECT_EQ(d.List1->currentRow(), -1);
        EXPECT_FALSE(d.save->isEnabled());
        EXPECT_FALSE(d.Command2->isEnabled());
        EXPECT_TRUE(d.Text1->isHidden());
        // An empty slot cannot be loaded: nothing happens.
        d.List1->setCurrentRow(2);
        EXPECT_FALSE(d.save->isEnabled());
        d.save->click();
        d.List1->setCurrentRow(8);
        EXPECT_TRUE(d.save->isEnabled());
        d.Command1->click();
    });
    page().Command12->click();
}

TEST_F(SavedOptionSetsTest, DescriptionsAreStoredOrRefused)
{
    const struct {
        const char *typed;
        const char *stored; // null: refused
    } cases[] = {
        {"Castle run", "Castle run"},
        {" ", "No Description"},
        {"  ", "  "},
        {"", nullptr},
        {"Description:", nullptr},
        {"** Empty **", nullptr},
        {"** eMPTY **", nullptr},
        {" ** Empty ** ", nullptr},
    };
    int row = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        saveInto(row, QString::fromUtf8(c.typed), [this, refused = !c.stored] {
            if (refused)
                p.dialogs().expectBox(QStringLiteral("You must enter a description first."),
                                      QStringLiteral("Save Error"), Msg::OkOnly, Msg::NoIcon);
        });
        EXPECT_EQ(storedIn(row + 1, "Description"),
                  c.stored ? QString::fromUtf8(c.stored) : QStringLiteral("<missing>"));
        EXPECT_EQ(storedIn(row + 1, "Sound Effects"), c.stored ? QStringLiteral("0") : QStringLiteral("<missing>"));
        ++row;
    }
}

TEST_F(SavedOptionSetsTest, AUsedSlotIsOverwrittenOnlyAfterYes)
{
    storeSlot(3, {{"Description", "Old"}, {"Sound Effects", "0"}});
    page().dse->setChecked(true);
    const QString question = QStringLiteral("Replace Existing Options File?");
    for (Msg::Answer answer : {Msg::No, Msg::Yes}) {
        p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [this, question, answer](QWidget &w) {
            auto &d = static_cast<FrmLoadConfig &>(w);
            p.dialogs().expectBox(question, QStringLiteral("Overwrite Confirmation"), Msg::YesNo, Msg::Question,
                                  answer);
            d.show();
            d.Text1->setText(QStringLiteral("Typed"));
            d.List1->setCurrentRow(2);
            // A used slot brings its own description into the box.
            EXPECT_EQ(d.Text1->text(), QStringLiteral("Old"));
            d.Text1->setText(QStringLiteral("New"));
            d.save->click();
        });
        page().Command11->click();
        const bool saved = answer == Msg::Yes;
        EXPECT_EQ(page().frmLoadConfig().isVisible(), !saved);
        EXPECT_EQ(storedIn(3, "Description"), saved ? QStringLiteral("New") : QStringLiteral("Old"));
        EXPECT_EQ(storedIn(3, "Sound Effects"), saved ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(storedIn(3, "Game Music"), saved ? QStringLiteral("0") : QStringLiteral("<missing>"));
        page().frmLoadConfig().hide();
    }
}

TEST_F(SavedOptionSetsTest, AnEmptySlotKeepsTheTypedDescriptionAndIsWrittenWithoutAQuestion)
{
    p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [](QWidget &w) {
        auto &d = static_cast<FrmLoadConfig &>(w);
        d.List1->setCurrentRow(4);
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Description:"));
        d.Text1->setText(QStringLiteral("Mine"));
        d.List1->setCurrentRow(5);
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Mine"));
        d.save->click();
    });
    page().Command11->click();
    EXPECT_EQ(storedIn(6, "Description"), QStringLiteral("Mine"));
    EXPECT_EQ(storedIn(6, "Weapon Order"), QStringLiteral("3425689071"));
}

TEST_F(SavedOptionSetsTest, ADescriptionIsChangedInPlaceOrLeftOnEscape)
{
    storeSlot(10, {{"Description", "Ten"}, {"Sound Effects", "1"}});
    p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [this](QWidget &w) {
        auto &d = static_cast<FrmLoadConfig &>(w);
        d.List1->setCurrentRow(9);
        d.Command2->click();
        EXPECT_FALSE(d.chg->isHidden());
        EXPECT_EQ(d.chg->text(), QStringLiteral("Ten"));
        EXPECT_EQ(d.Command2->text(), QStringLiteral("&Ok"));
        EXPECT_TRUE(d.Command2->isDefault());
        EXPECT_FALSE(d.List1->isEnabled());
        EXPECT_FALSE(d.save->isEnabled());
        EXPECT_FALSE(d.Command1->isEnabled());
        EXPECT_EQ(d.lstindex, 9);
        EXPECT_EQ(buffer().tmp1, QStringLiteral("Ten"));

        // Escape gives the change up: the store and the row stay as they were.
        d.chg->setText(QStringLiteral("Gone"));
        QTest::keyClick(d.chg, Qt::Key_Escape);
        EXPECT_TRUE(d.chg->isHidden());
        EXPECT_EQ(d.List1->item(9)->text(), QStringLiteral("Ten"));
        EXPECT_EQ(d.List1->currentRow(), 9);
        EXPECT_EQ(d.Command2->text(), QStringLiteral("&Change"));
        EXPECT_TRUE(d.save->isDefault());
        EXPECT_EQ(storedIn(10, "Description"), QStringLiteral("Ten"));

        // The button commits, and so does Enter.
        d.Command2->click();
        d.chg->setText(QStringLiteral("Renamed"));
        d.Command2->click();
        EXPECT_EQ(d.List1->item(9)->text(), QStringLiteral("Renamed"));
        EXPECT_EQ(storedIn(10, "Description"), QStringLiteral("Renamed"));
        d.Command2->click();
        d.chg->setText(QStringLiteral("Again"));
        QTest::keyClick(d.chg, Qt::Key_Return);
        EXPECT_EQ(storedIn(10, "Description"), QStringLiteral("Again"));
        EXPECT_TRUE(d.List1->isEnabled());
        EXPECT_TRUE(d.Command1->isEnabled());
        EXPECT_EQ(buffer().tmp1, QString());

        // An empty slot cannot be changed.
        d.List1->setCurrentRow(0);
        d.Command2->click();
        EXPECT_TRUE(d.chg->isHidden());
        d.Command1->click();
    });
    page().Command12->click();
    EXPECT_EQ(storedIn(10, "Sound Effects"), QStringLiteral("1"));
    EXPECT_EQ(p.stored(slotSection(1), QStringLiteral("Description"), QStringLiteral("<missing>")),
              QStringLiteral("<missing>"));
}

TEST_F(SavedOptionSetsTest, SaveNeedsExistingConfigurationAndConFiles)
{
    page().ConfigFile->setText(QStringLiteral("Choose During Game Start"));
    p.dialogs().expectBox(QStringLiteral("You Must Enter a Valid Duke3D Config File (*.cfg) First..."),
                          QStringLiteral("Options Error"), Msg::OkOnly, Msg::Exclamation);
    page().Command11->click();

    page().ConfigFile->setText(inGame(QStringLiteral("DUKE3D.CFG")));
    page().GameCon->setText(inGame(QStringLiteral("MISSING.CON")));
    p.dialogs().expectBox(QStringLiteral("You Must Enter a Valid Game.Con File (*.con) First..."),
                          QStringLiteral("Options Error"), Msg::OkOnly, Msg::Exclamation);
    page().Command11->click();

    // Load opens whatever the files are (the file check warns first).
    p.dialogs().expectMessageContaining(QStringLiteral("Game.con File Specified in the Duke Options Page"),
                                        inGame(QStringLiteral("MISSING.CON")) + QStringLiteral(" Does not Exists."));
    p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"));
    page().Command12->click();
}

TEST_F(SavedOptionSetsTest, ADamagedSetLoadsWhatItCanAndSaysSoOnce)
{
    QMap<QString, QString> slot = goodSlot();
    slot[QStringLiteral("Sound Effects")] = QStringLiteral("x");
    slot[QStringLiteral("Level No.")] = QStringLiteral("0");
    slot[QStringLiteral("MultiPlayOption")] = QStringLiteral("x");
    slot[QStringLiteral("Weapon Order")] = QStringLiteral("12345");
    slot[QStringLiteral("Spawn")] = QStringLiteral("9");
    slot.remove(QStringLiteral("Load Option"));
    storeSlot(7, slot);

    loadFrom(6, [this] {
        p.dialogs().expectBox(QStringLiteral("The Configuration was loaded, but it is partly corrupt: 6 of its "
                                             "settings could not be read and have been set to their defaults.\r\n"
                                             "Check the options, then save the set again."),
                              QStringLiteral("Load Error"), Msg::OkOnly, Msg::Exclamation);
    });
    FrmDukeOptions &d = page();
    // The bad values are the defaults ...
    EXPECT_EQ(box(d.dse), 0);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.mpsp->isChecked());
    EXPECT_EQ(d.mpo->text(), QStringLiteral("1"));
    EXPECT_EQ(d.wo->text(), QStringLiteral("3425689071"));
    EXPECT_EQ(d.wol->count(), 10);
    EXPECT_EQ(d.mprs->currentIndex(), 0);
    EXPECT_TRUE(d.Optdefault->isChecked());
    // ... and the good ones are loaded.
    EXPECT_EQ(box(d.dgm), 1);
    EXPECT_EQ(d.leet->text(), QStringLiteral("2"));
    EXPECT_EQ(d.ConfigFile->text(), inGame(QStringLiteral("ALT.CFG")));
    EXPECT_EQ(box(d.enemy), 1);
    EXPECT_EQ(d.skillcde->currentIndex(), 3);
    EXPECT_EQ(box(d.Chknet), 1);
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("6"));
}

TEST_F(SavedOptionSetsTest, ASetThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    saveInto(4, QStringLiteral("Before"));
    ASSERT_EQ(storedIn(5, "Description"), QStringLiteral("Before"));
    // The settings file gives way to a folder of its name: no write can land.
    ASSERT_TRUE(QFile::remove(p.settingsFile()));
    ASSERT_TRUE(QDir().mkpath(p.settingsFile()));
    p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [this](QWidget &w) {
        auto &d = static_cast<FrmLoadConfig &>(w);
        d.show();
        d.List1->setCurrentRow(4);
        d.Text1->setText(QStringLiteral("After"));
        p.dialogs().expectBox(QStringLiteral("Replace Existing Options File?"),
                              QStringLiteral("Overwrite Confirmation"), Msg::YesNo, Msg::Question, Msg::Yes);
        p.dialogs().expectMessageContaining(QStringLiteral("Cannot write the settings file"),
                                            QStringLiteral("Settings Error"));
        d.save->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.List1->item(4)->text(), QStringLiteral("Before"));
        d.Command1->click();
    });
    page().Command11->click();
}
