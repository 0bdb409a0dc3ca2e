#include "GameOptionsFixture.h"

#include "gameoptions/ConfigFiles.h"
#include "gameoptions/FrmChooseDefault.h"
#include "gameoptions/SwitchesBatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QTest>

namespace {

const QString configWarning =
    QStringLiteral("The Duke Nukem Config File Specified in the Duke Options Page does not exist...\r\n\r\n"
                   "If you are Loading a Map and a Custom Duke Options File is Selected in that\r\n"
                   "Maps Properties Page, Check that it does not contain an Invalid Config File.\r\n"
                   "If not, then Please Reselect a Valid File in the Duke Options Page.");
const QString conWarning =
    QStringLiteral("The Duke Nukem Game.con File Specified in the Duke Options Page does not exist...\r\n\r\n"
                   "If you are Loading a Map and a Custom Duke Options File is Selected in that \r\n"
                   "Maps Properties Page Check that it does not contain an Invalid Game.con File.\r\n"
                   "If not, then Please Reselect a Valid File in the Duke Options Page.");

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ConfigFilesTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().LoadDOFromReg();
    }
    void check() { filecoms::CheckConfigFiles(p.ctx()); }
    QString switchesBatch() const { return p.programPath(QStringLiteral("Data/Switches.bat")); }
};

} // namespace

TEST_F(ConfigFilesTest, BothFilesMissingGiveTwoWarningsAndFailTheLaunch)
{
    page().ConfigFile->setText(inGame(QStringLiteral("GONE.CFG")));
    page().GameCon->setText(QString());
    p.dialogs()
        .expectMessage(configWarning, inGame(QStringLiteral("GONE.CFG")))
        .expectMessage(conWarning, QStringLiteral(" Does not Exists."));
    check();
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
}

TEST_F(ConfigFilesTest, NoWarningDuringFirstRunOrForAChoiceAtStart)
{
    page().ConfigFile->setText(inGame(QStringLiteral("GONE.CFG")));
    page().GameCon->setText(inGame(QStringLiteral("GONE.CON")));
    p.ctx().state().firsttimeload = true;
    check();
    p.ctx().state().firsttimeload = false;

    page().ConfigFile->setText(QStringLiteral("ChOoSe whatever"));
    page().GameCon->setText(inGame(QStringLiteral("GAME.CON")));
    check();
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
}

// The page's own spelling of a file stored before the game was copied into
// its folder, where the file has another case: the file is found, with no
// warning at each start, and the page takes the name the file has.
TEST_F(ConfigFilesTest, AFileNamedInAnotherCaseIsFoundAndTakesItsOwnSpelling)
{
    page().ConfigFile->setText(inGame(QStringLiteral("Duke3D.cfg")));
    page().GameCon->setText(inGame(QStringLiteral("Game.con")));
    check();
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("GAME.CON")));

    // A name that no file has in any case stays as it was, and is told.
    page().GameCon->setText(inGame(QStringLiteral("Gone.con")));
    p.dialogs().expectMessage(conWarning, inGame(QStringLiteral("Gone.con")) + QStringLiteral(" Does not Exists."));
    check();
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("Gone.con")));
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
}

TEST_F(ConfigFilesTest, OlderVersionsRefuseBrowsingAndTakeTheDefaultWithoutAQuestion)
{
    options().cvno->setCurrentIndex(3);
    const QString refusal =
        QStringLiteral("Function Not available With Your Version Of Duke Nukem... (Currently Set at V1.3d)");
    p.dialogs()
        .expectMessage(refusal, QStringLiteral("Unavailable"))
        .expectMessage(refusal, QStringLiteral("Unavailable"));
    page().command5->click();
    page().Command15->click();

    page().ConfigFile->setText(QString());
    page().Command16->click();
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
}

TEST_F(ConfigFilesTest, BrowsingTakesAnExistingFileAndIgnoresCancel)
{
    game->withFile(QStringLiteral("MULTI.CFG"));
    p.dialogs()
        .expectOpenFile(QStringLiteral("Select Config File"), inGame(QStringLiteral("MULTI.CFG")),
                        [this](const FileRequest &r) {
                            EXPECT_EQ(r.filter, QStringLiteral("Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*"));
                            EXPECT_EQ(r.startFolder, game->path());
                        })
        .expectOpenFile(QStringLiteral("Select Game.con File"), QString(), [](const FileRequest &r) {
            EXPECT_EQ(r.filter, QStringLiteral("Con Files (*.con)|*.con|All Files (*.*)|*.*"));
        });
    page().command5->click();
    page().Command15->click();
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("MULTI.CFG")));
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("GAME.CON")));

    // Any mouse button's release browses, as the left one does.
    game->withFile(QStringLiteral("MY.CON"));
    page().show();
    p.dialogs()
        .expectOpenFile(QStringLiteral("Select Game.con File"), inGame(QStringLiteral("MY.CON")))
        .expectOpenFile(QStringLiteral("Select Config File"), QString());
    QTest::mouseClick(page().Command15, Qt::RightButton);
    QTest::mouseClick(page().command5, Qt::MiddleButton);
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("MY.CON")));
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("MULTI.CFG")));
}

TEST_F(ConfigFilesTest, TheDefaultDialogOffersDuke3dCfgOrAChoiceAtStart)
{
    auto choose = [](bool second) {
        return [second](QWidget &w) {
            auto &dialog = static_cast<FrmChooseDefault &>(w);
            EXPECT_TRUE(dialog.Option1->isChecked());
            if (second)
                dialog.Option2->setChecked(true);
            dialog.Command1->click();
        };
    };
    page().ConfigFile->setText(QStringLiteral("x"));
    p.dialogs().expectModal(QStringLiteral("FrmChooseDefault"), choose(true));
    page().Command16->click();
    EXPECT_EQ(page().ConfigFile->text(), QStringLiteral("Choose During Game Start"));

    p.dialogs().expectModal(QStringLiteral("FrmChooseDefault"), choose(false));
    page().Command16->click();
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));

    // Closed by its window frame: nothing changes.
    page().ConfigFile->setText(QStringLiteral("kept"));
    p.dialogs().expectModal(QStringLiteral("FrmChooseDefault"),
                            [](QWidget &w) { static_cast<FrmChooseDefault &>(w).Option2->setChecked(true); });
    page().Command16->click();
    EXPECT_EQ(page().ConfigFile->text(), QStringLiteral("kept"));
}

// The default CON file is the one the game folder holds, whatever its case,
// and the message names it as it is on disk.
TEST_F(ConfigFilesTest, TheConDefaultIsTheFileOnDiskAndTheMessageNamesItAsItIs)
{
    QFile::rename(inGame(QStringLiteral("GAME.CON")), inGame(QStringLiteral("game.con")));
    page().GameCon->setText(QString());
    ASSERT_NE(game->path(), game->path().toUpper());
    p.dialogs().expectMessage(QStringLiteral("File Entered as ") + game->path() + QStringLiteral("/game.con"),
                              QStringLiteral("Defult Game.com File"));
    page().Command18->click();
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("game.con")));
}

// A DOS game folder names its files in capitals: the page opens, resets and
// confirms on them without a warning.
TEST_F(ConfigFilesTest, AGameFolderWithCapitalNamesIsUsedWithoutAWarning)
{
    ASSERT_TRUE(QFile::exists(inGame(QStringLiteral("GAME.CON"))));
    ASSERT_TRUE(QFile::exists(inGame(QStringLiteral("DUKE3D.CFG"))));
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("GAME.CON")));
    check();
    page().defaults();
    EXPECT_EQ(page().ConfigFile->text(), inGame(QStringLiteral("DUKE3D.CFG")));
    EXPECT_EQ(page().GameCon->text(), inGame(QStringLiteral("GAME.CON")));
    page().Command2->click(); // Ok
    EXPECT_EQ(p.stored(QStringLiteral("Duke Options"), QStringLiteral("GameCon File")),
              inGame(QStringLiteral("GAME.CON")));
    page().LoadDOFromReg();
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
}

TEST_F(ConfigFilesTest, SwitchesWritesTheBatchFileAndStartsItInTheGameFolder)
{
    QDir().mkpath(p.programPath(QStringLiteral("Data")));
    page().Command7->click();
    QByteArray expected;
    for (const QString &line : SwitchesBatch::lines(QStringLiteral("Duke3D.exe")))
        expected += line.toLatin1() + "\r\n";
    EXPECT_EQ(fileBytes(switchesBatch()), expected);
    EXPECT_TRUE(expected.startsWith("@echo off\r\nEcho Instructing Duke Nukem to Display Supported Command "
                                    "Switches...\r\necho .\r\n"));
    EXPECT_TRUE(expected.endsWith("Pause\r\nDuke3D.exe /?\r\necho\r\nPause\r\n"));
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, switchesBatch());
    EXPECT_EQ(p.processes().starts[0].workingFolder, game->path());
    EXPECT_EQ(p.processes().starts[0].style, WindowStyle::NormalFocus);
}

TEST_F(ConfigFilesTest, SwitchesRefusesAShortProgramPathAndAMissingDataFolder)
{
    options().pdf->setText(QStringLiteral("a.e"));
    p.dialogs().expectMessage(
        QStringLiteral("You Must Select a Valid Duke3d.exe Location in the Program Options First..."),
        QStringLiteral("Error"));
    page().Command7->click();

    options().pdf->setText(inGame(QStringLiteral("Duke3D.exe")));
    p.dialogs().expectMessage(QStringLiteral("There as an Error Displaying The Switches..."),
                              QStringLiteral("Error  13"));
    page().Command7->click(); // no Data folder
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

// The game program's name from the disk goes into the batch file: a name that
// would add a command of its own, or turn into "?", is refused with what is
// wrong, and nothing is written or started.
TEST_F(ConfigFilesTest, SwitchesRefusesANameABatchFileCannotHold)
{
    QDir().mkpath(p.programPath(QStringLiteral("Data")));
    for (const char *name :
         {"Duke&del.exe", "Duke3D.exe\r\ndel *.*", "Duke3D.exe\nx", "Duke\x01.exe", "\xd0\x94\xd1\x8e\xd0\xba.exe"}) {
        options().shortpdf->setText(QString::fromUtf8(name));
        p.dialogs().expectMessage(QLatin1Char('"') + QString::fromUtf8(name) +
                                      QStringLiteral("\" cannot be written into a batch file: it holds a line break "
                                                     "or another control character, one of & | < > ^ % \", or a "
                                                     "letter outside Latin-1."),
                                  QStringLiteral("Error  12"));
        page().Command7->click();
        EXPECT_FALSE(QFile::exists(switchesBatch())) << name;
    }
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

// A DOS game program runs from the game folder, C:, by its DOS name.
TEST_F(ConfigFilesTest, SwitchesNamesADosGameByItsDosName)
{
    QDir().mkpath(p.programPath(QStringLiteral("Data")));
    game->withDosProgram(QStringLiteral("Duke3D.exe"));
    page().Command7->click();
    EXPECT_EQ(fileBytes(switchesBatch()),
              QByteArray("@echo off\r\nEcho Instructing Duke Nukem to Display Supported Command Switches...\r\n"
                         "echo .\r\nEcho If you have replaced The Duke3d.exe File with a Custom Version\r\n"
                         "Echo such as a Port, This DOS box Command may result in an error.\r\necho .\r\nPause\r\n"
                         "DUKE3D.EXE /?\r\necho\r\nPause\r\n"));
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].workingFolder, game->path());
}

TEST_F(ConfigFilesTest, SwitchesRefusesADosGameWithoutADosName)
{
    QDir().mkpath(p.programPath(QStringLiteral("Data")));
    game->withDosProgram(QStringLiteral("Duke Nukem 3D.exe"));
    options().pdf->setText(inGame(QStringLiteral("Duke Nukem 3D.exe")));
    options().SubUpdatePaths();
    p.dialogs().expectMessage(QStringLiteral("DOS programs cannot reach ") +
                                  inGame(QStringLiteral("Duke Nukem 3D.exe")) +
                                  QStringLiteral(": every name in its path must be a DOS name of up to 8 letters or "
                                                 "digits with an extension of up to 3 (such as DUKE3D.CFG), without "
                                                 "blanks. Rename it, or choose another file."),
                              QStringLiteral("Error  12"));
    page().Command7->click();
    EXPECT_FALSE(QFile::exists(switchesBatch()));
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

// Without a DOS runner the player learns what is missing, not a bare failure.
TEST_F(ConfigFilesTest, SwitchesWithoutADosRunnerSaysWhatIsMissing)
{
    QDir().mkpath(p.programPath(QStringLiteral("Data")));
    p.processes().refuseWith =
        StartRefused(ErrNo::InvalidCall, QStringLiteral("DOSBox (dosbox) is not installed. Install it."));
    p.dialogs().expectMessage(QStringLiteral("DOSBox (dosbox) is not installed. Install it."),
                              QStringLiteral("Error  8"));
    page().Command7->click();
    EXPECT_EQ(p.exit().ends, 0);
}

// A configuration or CON file that a DOS game cannot reach by a DOS name
// would put a wrong name into its switches: it fails the launch like a
// missing one.
TEST_F(ConfigFilesTest, AFileWithoutADosNameFailsTheLaunchOfADosGame)
{
    game->withDosProgram(QStringLiteral("Duke3D.exe"));
    game->withFile(QStringLiteral("My Settings.cfg")).withFile(QStringLiteral("mods/Big Mod.con"));
    const QString config = inGame(QStringLiteral("My Settings.cfg"));
    const QString con = inGame(QStringLiteral("mods/Big Mod.con"));
    page().ConfigFile->setText(config);
    page().GameCon->setText(con);
    const QString rule = QStringLiteral(": every name in its path must be a DOS name of up to 8 letters or digits with "
                                        "an extension of up to 3 (such as DUKE3D.CFG), without blanks. Rename it, or "
                                        "choose another file.");
    p.dialogs()
        .expectMessage(QStringLiteral("DOS programs cannot reach ") + config + rule, config)
        .expectMessage(QStringLiteral("DOS programs cannot reach ") + con + rule, con);
    check();
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);

    // A host game takes them as they are.
    p.ctx().launchCycle().DukeFail = false;
    game->withProgram(QStringLiteral("Duke3D.exe"));
    check();
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
}

TEST_F(ConfigFilesTest, TooltipsShowTheFullValues)
{
    QFile::rename(inGame(QStringLiteral("DUKE3D.CFG")), inGame(QStringLiteral("duke3d.cfg")));
    page().ConfigFile->setText(QStringLiteral("DEFAULT"));
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(page().ConfigFile, &tip);
    EXPECT_EQ(page().ConfigFile->toolTip(), inGame(QStringLiteral("duke3d.cfg")));
    page().GameCon->setText(QStringLiteral("/some/where/MY.CON"));
    QCoreApplication::sendEvent(page().GameCon, &tip);
    EXPECT_EQ(page().GameCon->toolTip(), QStringLiteral("/some/where/MY.CON"));
}
