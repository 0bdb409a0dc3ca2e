#include "GameOptionsFixture.h"

#include "app/ProgramWindows.h"
#include "frame/StartUp.h"
#include "platform/FileOperations.h"

#include <QFile>

namespace {

const QString section = QStringLiteral("Duke Options");
const QString corruptText = QStringLiteral("Some Duke Nukem Option Settings are Corrupt and have been Reset... \r\n"
                                           "  Open The Duke Options Page and Click OK to Resave Your options.");

// Passes everything to a real store and keeps the order of the writes.
class RecordingStore : public SettingsStore {
public:
    explicit RecordingStore(SettingsStore &inner) : m_inner(inner) {}
    QStringList writes; // "section|key=value"

    QString read(const QString &app, const QString &sec, const QString &key, const QString &defaultValue) const override
    {
        return m_inner.read(app, sec, key, defaultValue);
    }
    void write(const QString &app, const QString &sec, const QString &key, const QString &value) override
    {
        writes << sec + QLatin1Char('|') + key + QLatin1Char('=') + value;
        m_inner.write(app, sec, key, value);
    }
    void deleteSection(const QString &app, const QString &sec) override { m_inner.deleteSection(app, sec); }
    void deleteApplication(const QString &app) override { m_inner.deleteApplication(app); }
    using SettingsStore::read;

private:
    SettingsStore &m_inner;
};

class DukeOptionsStoreTest : public GameOptionsTest {
protected:
    QString stored(const char *key) { return p.stored(section, QLatin1String(key), QStringLiteral("<missing>")); }
};

} // namespace

TEST_F(DukeOptionsStoreTest, AMissingSectionLoadsTheMissingValuesQuietly)
{
    page().LoadDOFromReg();
    FrmDukeOptions &d = page();
    EXPECT_EQ(d.taboptions->currentIndex(), 0);
    EXPECT_EQ(d.dse->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("1"));
    EXPECT_EQ(d.leet->text(), QStringLiteral("1"));
    EXPECT_EQ(d.mpo->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.mpsp->isChecked());
    EXPECT_EQ(d.wo->text(), QStringLiteral("3425689071"));
    EXPECT_EQ(d.wol->count(), 10);
    EXPECT_EQ(d.ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
    EXPECT_EQ(d.GameCon->text(), inGame(QStringLiteral("GAME.CON")));
    EXPECT_EQ(d.mprs->currentIndex(), 0);
    EXPECT_EQ(d.skillcde->currentIndex(), 0);
    EXPECT_EQ(d.chkai->checkState(), Qt::Checked);
    EXPECT_TRUE(d.Optdefault->isChecked());
    EXPECT_FALSE(d.leet->isEnabled());
    EXPECT_EQ(d.lopt, QStringLiteral("1"));
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("2"));
    EXPECT_FALSE(d.Cmbnetmode->isEnabled());
    EXPECT_FALSE(d.chkai->isEnabled());
    EXPECT_EQ(stored("Level No."), QStringLiteral("<missing>"));
}

TEST_F(DukeOptionsStoreTest, MissingFileNamesFindTheGameFilesWithoutRegardToCase)
{
    QFile::rename(inGame(QStringLiteral("DUKE3D.CFG")), inGame(QStringLiteral("duke3d.cfg")));
    QFile::rename(inGame(QStringLiteral("GAME.CON")), inGame(QStringLiteral("Game.Con")));
    page().LoadDOFromReg();
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("duke3d.cfg")));
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("Game.Con")));
}

TEST_F(DukeOptionsStoreTest, KeysAreFoundWithoutRegardToCase)
{
    p.store(section, QStringLiteral("sound effects"), QStringLiteral("1"));
    p.store(section, QStringLiteral("LEVEL NO."), QStringLiteral("7"));
    p.store(section, QStringLiteral("load option"), QStringLiteral("2"));
    p.store(section, QStringLiteral("MULTIPLAYOPTION"), QStringLiteral("3"));
    p.store(section, QStringLiteral("skill leveldE"), QStringLiteral("2"));
    page().LoadDOFromReg();
    FrmDukeOptions &d = page();
    EXPECT_EQ(d.dse->checkState(), Qt::Checked);
    EXPECT_EQ(d.lelt->text(), QStringLiteral("7"));
    EXPECT_TRUE(d.optepisode->isChecked());
    EXPECT_TRUE(d.leet->isEnabled());
    EXPECT_TRUE(d.mpdm->isChecked());
    EXPECT_EQ(d.skillcde->currentIndex(), 2);
}

TEST_F(DukeOptionsStoreTest, LoadOptionOneIsDefaultEpisodesAndZeroChangesNothing)
{
    p.store(section, QStringLiteral("Load Option"), QStringLiteral("1"));
    page().optepisode->setChecked(true);
    page().LoadDOFromReg();
    EXPECT_TRUE(page().Optdefault->isChecked());

    // Zero is the option slots' code for "Episode", not this section's.
    p.store(section, QStringLiteral("Load Option"), QStringLiteral("0"));
    page().optepisode->setChecked(true);
    page().LoadDOFromReg();
    EXPECT_TRUE(page().optepisode->isChecked());
}

TEST(DukeOptionsStoreCorrupt, EachCorruptValueResetsAndStoresTheDefaults)
{
    struct Row {
        const char *key;
        const char *value;
        int code;
        const char *alsoKey = nullptr;
        const char *alsoValue = nullptr;
    };
    const Row rows[] = {
        {"Level No.", "0", 55},
        {"Level No.", "100", 55},
        {"Level No.", "abc", 14},
        {"Episode No.", "abc", 15},
        {"Episode No.", "0", 50},
        {"Episode No.", "100", 50},
        {"Weapon Order", "123456789", 99},
        {"Weapon Order", "12345678901", 99},
        {"Number Players", "9", 90},
        {"Number Players", "1", 90},
        {"Number Players", "x5", 90},
        {"Spawn", "7", 19},
        {"Sound Effects", "5", 12},
        {"Skill LevelDE", "4", 22},
        {"Packet Level Value", "-2", 34},
        {"Network Game", "1e9", 36},
        {"MultiPlayOption", "x", 39},
        {"Load Option", "x", 39},
        // A fake-multiplayer box that changes state while loading applies
        // its enable rules only, so the bad player type still fails at 39.
        {"MultiPlayOption", "x", 39, "Fake Multiplayer", "1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = " + row.value);
        GameRun run;
        run.p.store(section, QLatin1String(row.key), QLatin1String(row.value));
        if (row.alsoKey)
            run.p.store(section, QLatin1String(row.alsoKey), QLatin1String(row.alsoValue));
        run.p.dialogs().expectMessageWith([&row](const MessageRequest &m) {
            EXPECT_EQ(m.text, corruptText);
            EXPECT_EQ(m.title.toStdString(), "Duke Options Error  " + std::to_string(row.code));
            EXPECT_EQ(m.icon, Msg::Critical);
            return Msg::Ok;
        });
        run.page().LoadDOFromReg();
        run.p.dialogs().verify();

        auto stored = [&run](const char *key) {
            return run.p.stored(section, QLatin1String(key), QStringLiteral("<missing>"));
        };
        EXPECT_EQ(stored("Level No."), QStringLiteral("1"));
        EXPECT_EQ(stored("Episode No."), QStringLiteral("1"));
        EXPECT_EQ(stored("MultiPlayOption"), QStringLiteral("1"));
        EXPECT_EQ(stored("Weapon Order"), QStringLiteral("3425689071"));
        EXPECT_EQ(stored("Number Players"), QStringLiteral("2"));
        EXPECT_EQ(stored("Skill LevelDE"), QStringLiteral("1"));
        EXPECT_EQ(stored("Intelligence"), QStringLiteral("0"));
        EXPECT_EQ(stored("Load Option"), QStringLiteral("1"));
        EXPECT_EQ(stored("Saved Game"), QStringLiteral("0"));
        EXPECT_EQ(stored("Config"), run.inGame(QStringLiteral("DUKE3D.CFG")));
        EXPECT_FALSE(run.p.ctx().state().ClickDOptionsOk);
        EXPECT_EQ(run.buffer().tmp2, QString());
    }
}

TEST(DukeOptionsStoreNumbers, StoredNumbersReachTheirBoxesAsTheNumberTheyPassedAs)
{
    struct Row {
        const char *key;
        const char *value;
        const char *shown;
    };
    const Row rows[] = {
        {"Number Players", "5x", "5"}, {"Number Players", " 5", "5"}, {"Number Players", "7.5", "8"},
        {"Number Players", "2", "2"},  {"Number Players", "8", "8"},  {"Level No.", "  7", "7"},
        {"Level No.", "1e1", "10"},    {"Level No.", "12", "12"},     {"Level No.", "1", "1"},
        {"Level No.", "99", "99"},     {"Episode No.", " 3 ", "3"},   {"Episode No.", "4.0", "4"},
        {"Episode No.", "1", "1"},     {"Episode No.", "99", "99"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = '" + row.value + "'");
        GameRun run;
        run.p.store(section, QLatin1String(row.key), QLatin1String(row.value));
        run.page().LoadDOFromReg(); // no message: the scripted dialogs fail on any
        const QString key = QLatin1String(row.key);
        QLineEdit *box = key == QLatin1String("Number Players") ? run.page().txtfake
                         : key == QLatin1String("Level No.")    ? run.page().lelt
                                                                : run.page().leet;
        EXPECT_EQ(box->text(), QLatin1String(row.shown));
    }
}

TEST_F(DukeOptionsStoreTest, CorruptResetWithoutAConfigFileRefusesOkButStillStoresTheDefaults)
{
    QFile::remove(inGame(QStringLiteral("DUKE3D.CFG")));
    p.store(section, QStringLiteral("Spawn"), QStringLiteral("9"));
    p.dialogs()
        .expectMessage(corruptText, QStringLiteral("Duke Options Error  19"))
        .expectMessage(QStringLiteral("You Must Select a Valid Config File..."), QStringLiteral("Setings Error"))
        .expectMessageContaining(QStringLiteral("The Duke Nukem Config File Specified in the Duke Options Page does "
                                                "not exist..."),
                                 inGame(QStringLiteral("Duke3D.cfg")));
    page().LoadDOFromReg();
    EXPECT_EQ(stored("Spawn"), QStringLiteral("0"));
    EXPECT_EQ(stored("Config"), inGame(QStringLiteral("Duke3D.cfg")));
    EXPECT_EQ(stored("GameCon File"), inGame(QStringLiteral("GAME.CON")));
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
}

TEST_F(DukeOptionsStoreTest, SaveWritesTwentyNineKeysInOrder)
{
    RecordingStore recording(p.settings());
    HostFileOperations files(p.dialogs(), p.scratch(QStringLiteral("Operations")));
    ProgramContext ctx(Services{recording, p.dialogs(), files, p.processes(), p.system(), p.desktop(), p.exit()},
                       ProgramWindows::make);
    StartUp::findFolders(ctx);
    useGameFolder(ctx, *game);
    FrmDukeOptions &d = ctx.frmDukeOptions();
    d.LoadDOFromReg();
    EXPECT_EQ(d.sgc->currentIndex(), -1);
    d.optepisode->setChecked(true);
    recording.writes.clear();

    d.SubSaveSettings();
    QStringList keys;
    for (const QString &w : recording.writes) {
        EXPECT_TRUE(w.startsWith(QStringLiteral("Duke Options|"))) << w.toStdString();
        keys << w.section(QLatin1Char('|'), 1).section(QLatin1Char('='), 0, 0);
    }
    const QStringList expected{"Sound Effects",
                               "Game Music",
                               "Episode Choice",
                               "Level No.",
                               "Episode No.",
                               "Saved Game",
                               "MultiPlayOption",
                               "Weapon Order",
                               "Config",
                               "Spawn",
                               "Enemies",
                               "Skill Level",
                               "Skill LevelDE",
                               "Load Option",
                               "Add sww11",
                               "Add sww12",
                               "Description",
                               "GameCon File",
                               "Shot Display Enable",
                               "Fake Multiplayer",
                               "Intelligence",
                               "Memory Skip",
                               "Network Mode",
                               "Network Mode Value",
                               "Packet Level",
                               "Packet Level Value",
                               "Slow Serial",
                               "Network Game",
                               "Number Players"};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(recording.writes.contains(QStringLiteral("Duke Options|Load Option=2")));
    EXPECT_TRUE(recording.writes.contains(QStringLiteral("Duke Options|Saved Game=-1")));
    EXPECT_TRUE(recording.writes.contains(QStringLiteral("Duke Options|Episode Choice=")));
    EXPECT_TRUE(recording.writes.contains(QStringLiteral("Duke Options|Description=")));
    EXPECT_EQ(d.lopt, QStringLiteral("2"));

    d.Optdefault->setChecked(true);
    d.SubSaveSettings();
    EXPECT_EQ(recording.writes.filter(QStringLiteral("|Load Option=")).last(),
              QStringLiteral("Duke Options|Load Option=1"));
}

TEST_F(DukeOptionsStoreTest, TheSecondSwitchesKeyIsShownAndSavedUnderBoth)
{
    p.store(section, QStringLiteral("Add sww11"), QStringLiteral("/one"));
    p.store(section, QStringLiteral("Add sww12"), QStringLiteral("/two"));
    page().LoadDOFromReg();
    EXPECT_EQ(page().asww1->text(), QStringLiteral("/two"));
    EXPECT_EQ(page().asww3->text(), QStringLiteral("/two"));
    page().SubSaveSettings();
    EXPECT_EQ(stored("Add sww11"), QStringLiteral("/two"));
    EXPECT_EQ(stored("Add sww12"), QStringLiteral("/two"));
}

// Boxes without a limit of their own hold what the store holds, however long.
TEST_F(DukeOptionsStoreTest, AValueLongerThanQtsDefaultBoxLimitComesBackAndIsSavedWhole)
{
    const QString switches = QStringLiteral("/x") + QString(40000, QLatin1Char('s'));
    p.store(section, QStringLiteral("Add sww12"), switches);
    page().LoadDOFromReg();
    EXPECT_EQ(page().asww1->text(), switches);
    page().SubSaveSettings();
    EXPECT_EQ(stored("Add sww12"), switches);
}

TEST_F(DukeOptionsStoreTest, DefaultsFillThePageAndStoreNothing)
{
    page().LoadDOFromReg();
    page().enemy->setChecked(true);
    page().chkai->setChecked(true);
    buffer().sww1 = QStringLiteral(" /m");
    page().Command1->click();
    FrmDukeOptions &d = page();
    EXPECT_EQ(d.enemy->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.chkai->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.skillcde->currentIndex(), 1);
    EXPECT_EQ(d.ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
    EXPECT_TRUE(d.Optdefault->isChecked());
    EXPECT_FALSE(d.skillcde->isEnabled());
    EXPECT_EQ(d.List1->currentRow(), 3);
    EXPECT_EQ(buffer().sww1, QString());
    EXPECT_EQ(stored("Enemies"), QStringLiteral("<missing>"));
}

TEST_F(DukeOptionsStoreTest, OkStoresEvenWhenTheBuilderRefusesTheGameFolder)
{
    page().LoadDOFromReg();
    page().show();
    options().shortpdf->setText(QString());
    const QString refusal = QStringLiteral("The Duke Nukem Location in the Program Options Page is not Valid...");
    p.dialogs()
        .expectMessage(refusal, QStringLiteral("Folder Error"))
        .expectMessage(refusal, QStringLiteral("Folder Error"));
    page().Command2->click();
    EXPECT_FALSE(page().isVisible());
    EXPECT_EQ(stored("Number Players"), QStringLiteral("2"));
    EXPECT_EQ(stored("Sound Effects"), QStringLiteral("0"));
}

TEST_F(DukeOptionsStoreTest, ScreenshotSwitchFollowsBothKeys)
{
    // First load of a run, box off: either key at 1 leaves it on.
    p.store(section, QStringLiteral("Shot Display Enable"), QStringLiteral("1"));
    p.store(section, QStringLiteral("Display Enabled"), QStringLiteral("0"));
    page().LoadDOFromReg();
    EXPECT_EQ(page().ssenable->checkState(), Qt::Checked);
    EXPECT_EQ(stored("Display Enabled"), QStringLiteral("1"));

    // A later load follows "Shot Display Enable".
    p.store(section, QStringLiteral("Shot Display Enable"), QStringLiteral("0"));
    page().LoadDOFromReg();
    EXPECT_EQ(page().ssenable->checkState(), Qt::Unchecked);
    EXPECT_EQ(stored("Display Enabled"), QStringLiteral("0"));
}
