// The key lists of "Duke Options", the saved option sets and "Names": every
// key a procedure writes is read back by its loader under the same spelling,
// and a value written comes back onto the page.
#include "GameOptionsFixture.h"

#include "frame/DukeOptionKeys.h"
#include "frame/NameKeys.h"
#include "frame/SavedConfigKeys.h"
#include "gameoptions/FrmPlayer.h"
#include "gameoptions/OptionSets.h"
#include "support/KeyLists.h"

#include <functional>

namespace {

// How the player sets a game option to a value other than its missing one.
using Setter = std::function<void(FrmDukeOptions &)>;

Setter tick(QCheckBox *FrmDukeOptions::*box, bool on)
{
    return [box, on](FrmDukeOptions &page) { (page.*box)->setCheckState(on ? Qt::Checked : Qt::Unchecked); };
}

Setter choose(QComboBox *FrmDukeOptions::*list, int row)
{
    return [list, row](FrmDukeOptions &page) { (page.*list)->setCurrentIndex(row); };
}

Setter type(QLineEdit *FrmDukeOptions::*box, const QString &text)
{
    return [box, text](FrmDukeOptions &page) { (page.*box)->setText(text); };
}

// One key: its setter and the text stored for it. Keys nothing reads back
// have no setter.
struct Row {
    const SettingKey *key;
    Setter set;
    QString stored;
    bool readBack = true;
};

class GameOptionKeysTest : public GameOptionsTest {
protected:
    void SetUp() override { game->withFile("ALT.CFG").withFile("ALT.CON"); }

    // The next start of the program, as far as the game options need it.
    void restart()
    {
        p.restart();
        p.startFolders();
        useGameFolder(p.ctx(), *game);
        p.recording().reads.clear();
        p.recording().writes.clear();
    }

    // The game options a set holds, each other than its missing value.
    QList<Row> optionRows()
    {
        namespace D = DukeOptionKeys;
        return {
            {&D::soundEffects, tick(&FrmDukeOptions::dse, true), "1"},
            {&D::gameMusic, tick(&FrmDukeOptions::dgm, true), "1"},
            {&D::levelNo, type(&FrmDukeOptions::lelt, "7"), "7"},
            {&D::episodeNo, type(&FrmDukeOptions::leet, "3"), "3"},
            {&D::multiPlayOption, [](FrmDukeOptions &page) { page.mpdm->setChecked(true); }, "3"},
            {&D::weaponOrder,
             [](FrmDukeOptions &page) {
                 page.wo->setText("1234567890");
                 page.displaywo();
             },
             "1234567890"},
            {&D::config, type(&FrmDukeOptions::ConfigFile, inGame("ALT.CFG")), inGame("ALT.CFG")},
            {&D::spawn, choose(&FrmDukeOptions::mprs, 2), "2"},
            {&D::enemies, tick(&FrmDukeOptions::enemy, true), "1"},
            {&D::skillLevel, choose(&FrmDukeOptions::skillc, 3), "3"},
            {&D::skillLevelDE, choose(&FrmDukeOptions::skillcde, 2), "2"},
            {&D::addSww11, type(&FrmDukeOptions::asww1, "-extra"), "-extra"},
            {&D::gameConFile, type(&FrmDukeOptions::GameCon, inGame("ALT.CON")), inGame("ALT.CON")},
            {&D::fakeMultiplayer, tick(&FrmDukeOptions::chkfake, true), "1"},
            {&D::intelligence, tick(&FrmDukeOptions::chkai, false), "0"},
            {&D::memorySkip, tick(&FrmDukeOptions::chkskipmem, true), "1"},
            {&D::networkMode, tick(&FrmDukeOptions::Chknetmode, true), "1"},
            {&D::networkModeValue, choose(&FrmDukeOptions::Cmbnetmode, 1), "1"},
            {&D::packetLevel, tick(&FrmDukeOptions::Chkpktlevel, true), "1"},
            {&D::packetLevelValue, choose(&FrmDukeOptions::Cmbpktlevel, 2), "2"},
            {&D::slowSerial, tick(&FrmDukeOptions::Chkslow, true), "1"},
            {&D::networkGame, tick(&FrmDukeOptions::Chknet, true), "1"},
            {&D::numberPlayers, [](FrmDukeOptions &page) { page.UpDown1->setValue(5); }, "5"},
        };
    }

    void setOptions(const QList<Row> &rows)
    {
        for (const Row &row : rows)
            if (row.set)
                row.set(page());
    }

    QStringList storedValues(const QString &section, const QList<const SettingKey *> &keys)
    {
        QStringList values;
        for (const SettingKey *key : keys)
            values << p.stored(section, key->name, QStringLiteral("<missing>"));
        return values;
    }

    static QList<const SettingKey *> keysOf(const QList<Row> &rows)
    {
        QList<const SettingKey *> keys;
        for (const Row &row : rows)
            keys << row.key;
        return keys;
    }
};

TEST_F(GameOptionKeysTest, EveryKeyTheGameOptionsStoreIsReadBackByTheirLoader)
{
    namespace D = DukeOptionKeys;
    // The rows in the order of the store, with the keys nothing reads back.
    QList<Row> table = optionRows();
    const auto at = [&table](const SettingKey &after) {
        for (int i = 0; i < table.size(); ++i)
            if (table.at(i).key == &after)
                return i + 1;
        return 0;
    };
    table.insert(at(D::gameMusic), {&D::episodeChoice, nullptr, "", false});
    table.insert(at(D::episodeNo), {&D::savedGame, nullptr, "-1", false});
    table.insert(at(D::skillLevelDE),
                 {&D::loadOption, [](FrmDukeOptions &page) { page.optepisode->setChecked(true); }, "2"});
    table.insert(at(D::addSww11), {&D::addSww12, nullptr, "-extra"}); // the three switch boxes show one text
    table.insert(at(D::addSww12), {&D::description, nullptr, "", false});
    table.insert(at(D::gameConFile), {&D::shotDisplayEnable, tick(&FrmDukeOptions::ssenable, true), "1"});
    ASSERT_EQ(keyNames(keysOf(table)), keyNames(D::stored)) << "every stored key has its row, in the store's order";

    setOptions(table);
    // The screenshot box stores its own key at once.
    EXPECT_EQ(p.stored(D::section, D::displayEnabled.name), "1");
    p.recording().writes.clear();
    page().SubSaveSettings();

    EXPECT_EQ(p.recording().keysWritten(D::section), keyNames(D::stored));
    for (const Row &row : table) {
        SCOPED_TRACE(row.key->name.toStdString());
        EXPECT_EQ(p.stored(D::section, row.key->name), row.stored);
        if (row.readBack) {
            EXPECT_NE(row.stored, row.key->missing) << "a value the loader would also give a missing key";
        }
    }
    const QStringList written = storedValues(D::section, D::stored);

    restart();
    page().LoadDOFromReg();
    const QStringList read = p.recording().keysRead(D::section);
    for (const Row &row : table) {
        SCOPED_TRACE(row.key->name.toStdString());
        EXPECT_EQ(read.contains(row.key->name), row.readBack);
    }
    EXPECT_TRUE(read.contains(D::displayEnabled.name));
    for (const QString &key : read)
        EXPECT_TRUE(keyNames(D::stored).contains(key) || key == D::displayEnabled.name)
            << key.toStdString() << " is read but not in the key list";
    EXPECT_EQ(page().ssenable->checkState(), Qt::Checked);

    page().SubSaveSettings();
    const QStringList again = storedValues(D::section, D::stored);
    for (int i = 0; i < table.size(); ++i)
        if (table.at(i).readBack) {
            EXPECT_EQ(again.at(i).toStdString(), written.at(i).toStdString()) << table.at(i).key->name.toStdString();
        }
}

TEST_F(GameOptionKeysTest, EveryKeyASavedSetWritesIsReadBackWhenTheSetLoads)
{
    namespace S = SavedConfigKeys;
    const QString section = S::section(5);
    EXPECT_EQ(section, "SavedConfig 05");
    // A set's keys carry the game options' names; the switches go in twice.
    const QList<Row> options = optionRows();
    QList<Row> table;
    table << Row{&S::description, nullptr, "Five"} << Row{&S::addSwitches1, nullptr, "-extra"};
    for (const Row &row : options) {
        if (row.key == &DukeOptionKeys::addSww11)
            continue;
        table << row;
    }
    table << Row{&S::sww1, type(&FrmDukeOptions::asww1, "-extra"), "-extra"}
          << Row{&S::loadOption, [](FrmDukeOptions &page) { page.optepisode->setChecked(true); }, "0"};
    // Set order: the set's own keys, then the game options in the set's order.
    QStringList tableNames = keyNames(keysOf(table));
    QStringList listNames = keyNames(S::all);
    std::sort(tableNames.begin(), tableNames.end());
    std::sort(listNames.begin(), listNames.end());
    ASSERT_EQ(tableNames, listNames) << "every key of a set has its row";

    setOptions(table);
    p.recording().writes.clear();
    OptionSets::writeSlot(p.ctx(), 5, "Five");

    EXPECT_EQ(p.recording().keysWritten(section), keyNames(S::all));
    for (const Row &row : table) {
        SCOPED_TRACE(row.key->name.toStdString());
        EXPECT_EQ(p.stored(section, row.key->name), row.stored);
    }
    const QStringList written = storedValues(section, S::all);

    // Loading the set reads every key but the description, which the lists
    // of the sets read.
    restart();
    EXPECT_EQ(OptionSets::loadSlot(p.ctx(), 5), 0);
    QStringList read = p.recording().keysRead(section);
    EXPECT_EQ(buffer().sww1, "-extra");
    EXPECT_EQ(OptionSets::rows(p.ctx()).at(4), "Five");
    read << p.recording().keysRead(section);
    for (const SettingKey *key : S::all)
        EXPECT_TRUE(read.contains(key->name)) << key->name.toStdString() << " is written but not read";
    for (const QString &key : read)
        EXPECT_TRUE(keyNames(S::all).contains(key)) << key.toStdString() << " is read but not in the key list";
    OptionSets::writeSlot(p.ctx(), 5, "Five");
    EXPECT_EQ(oneLine(storedValues(section, S::all)), oneLine(written));

    // A map's option set reads the same keys under the same spelling.
    p.recording().reads.clear();
    OptionSets::mapdoptions(p.ctx(), 5);
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
    for (const QString &key : p.recording().keysRead(section))
        EXPECT_TRUE(keyNames(S::all).contains(key)) << key.toStdString() << " is read but not in the key list";
    EXPECT_EQ(page().skillcde->currentIndex(), 2);
    EXPECT_EQ(page().wo->text(), "1234567890");
}

TEST_F(GameOptionKeysTest, EveryPresetNameWrittenIsReadBackByTheNextStart)
{
    FrmPlayer &player = p.ctx().frmPlayer();
    p.recording().writes.clear();
    for (const char *name : {"Zed", "amy", "Bob"}) {
        player.Text1->setText(QString::fromLatin1(name));
        player.oadd->click();
    }
    // The first save writes every key once, in order; later ones what changed.
    QStringList allKeys;
    for (int i = 0; i < NameKeys::count; ++i)
        allKeys << NameKeys::key(i).name;
    ASSERT_EQ(allKeys.first(), "10");
    ASSERT_EQ(allKeys.last(), "99");
    EXPECT_EQ(p.recording().keysWritten(NameKeys::section).mid(0, NameKeys::count), allKeys);
    EXPECT_EQ(p.stored(NameKeys::section, "10"), "amy");
    EXPECT_EQ(p.stored(NameKeys::section, "11"), "Bob");
    EXPECT_EQ(p.stored(NameKeys::section, "12"), "Zed");

    restart();
    p.ctx().frmPlayer().loadnames();
    EXPECT_EQ(p.recording().keysRead(NameKeys::section), QStringList({"10", "11", "12", "13"}));
    QListWidget *presets = p.ctx().frmPlayer().List1;
    ASSERT_EQ(presets->count(), 3);
    EXPECT_EQ(presets->item(0)->text(), "amy");
    EXPECT_EQ(presets->item(1)->text(), "Bob");
    EXPECT_EQ(presets->item(2)->text(), "Zed");
}

} // namespace
