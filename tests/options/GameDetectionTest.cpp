#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

const QString NotFoundText = QStringLiteral("  Make Sure The Correct Duke3D.exe File is Entered and you  \r\n"
                                            "  Have Run the Setup Program in the Duke Nukem Folder.  \r\n"
                                            "  You can Select the Version from The `General Settings` Tab,  \r\n"
                                            "  But if it is Incorrect, The Game may Crash While loading.  \r\n"
                                            "\r\n"
                                            "  You Should be able to Ignore this message if you have a \r\n"
                                            "  Installed a custom Version of Duke Nukem such as a Port.");
const QString NotFoundTitle = QStringLiteral("Cannot Find The Duke Nukem Version Number.");
const QString EditionText = QStringLiteral("Is This Copy of Duke Nukem 3D The Full Version?\r\n\r\n"
                                           "           Click `No` for the Shareware Version.");
const QString EditionTitle = QStringLiteral("Determine Duke Version");
const QString NewLocationText = QStringLiteral("Do you wish to Change the Config File and Game.con file locations\r\n"
                                               "in The Duke Nukem Options Page to point to this New Duke3D Folder");
const QString BackupText = QStringLiteral("Do You Want to Backup The Data Files of This Duke Nukem Version");
const QString TipText = QStringLiteral("If your Duke Nukem Version is less than 1.3d, it is\r\n"
                                       "Recommended that you upgrade it with the patches\r\n"
                                       "Available from 3DRealms Website in the Help Menu...\r\n");

QStringList configWithVersion(const QString &version)
{
    return {QStringLiteral("[Setup]"), QStringLiteral("SetupVersion = \"%1\"").arg(version),
            QStringLiteral("Environment = 1")};
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class GameDetection : public ::testing::Test {
protected:
    GameDetection() : game(p.scratch(QStringLiteral("Duke3D")))
    {
        p.startFolders();
        game.withProgram(QStringLiteral("DUKE3D.EXE"));
    }

    FrmOptions &page() { return p.ctx().frmOptions(); }
    FrmMain &main() { return p.ctx().frmMain(); }
    // The game program entered and its derived boxes, as the page's OK leaves them.
    void enterProgram(const QString &name = QStringLiteral("DUKE3D.EXE"))
    {
        page().pdf->setText(game.file(name));
        page().SubUpdatePaths();
    }
    bool pressEnter(QWidget *box)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        return QCoreApplication::sendEvent(box, &key) && key.isAccepted();
    }

    TestProgram p;
    FakeGameFolder game;
};

// --- Edition from the group file's real size ---

struct GroupCase {
    qint64 size;          // -1: no group file
    const char *expected; // "sw", "full", or "ask"
};

class GameEditionOnDisk : public GameDetection, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GameEditionOnDisk, IsToldFromTheGroupFileSize)
{
    const GroupCase c = GetParam();
    p.ctx().state().firsttimeload = true; // no questions but the edition's
    game.withConfig(configWithVersion(QStringLiteral("1.3D")), QStringLiteral("duke3d.cfg"));
    if (c.size >= 0)
        game.withGroupFile(c.size, QStringLiteral("duke3d.grp"));
    const QString expected = QString::fromLatin1(c.expected);
    // Start from the other edition, so that the result shows.
    (expected == QLatin1String("sw") ? page().regfull : page().regsw)->setChecked(true);
    if (expected == QLatin1String("ask"))
        p.dialogs().expectBox(EditionText, EditionTitle, Msg::YesNo, Msg::Question, Msg::Yes);
    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));

    page().enteredduke();

    if (expected == QLatin1String("sw"))
        EXPECT_TRUE(page().regsw->isChecked()) << c.size;
    else
        EXPECT_TRUE(page().regfull->isChecked()) << c.size; // asked cases were answered Yes
    EXPECT_EQ(page().cvno->currentIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameEditionOnDisk,
                         ::testing::Values(GroupCase{-1, "ask"}, GroupCase{3500000, "ask"}, GroupCase{3500001, "full"},
                                           GroupCase{5000000, "full"}, GroupCase{8000000, "full"},
                                           GroupCase{8000001, "sw"}, GroupCase{11000000, "sw"},
                                           GroupCase{12999999, "sw"}, GroupCase{13000000, "full"},
                                           GroupCase{45000000, "full"}, GroupCase{49999999, "full"},
                                           GroupCase{50000000, "ask"}, GroupCase{60000000, "ask"}));

TEST_F(GameDetection, AskedEditionNoMeansShareware)
{
    p.ctx().state().firsttimeload = true;
    game.withConfig(configWithVersion(QStringLiteral("1.3D")));
    page().regfull->setChecked(true);
    p.dialogs().expectBox(EditionText, EditionTitle, Msg::YesNo, Msg::Question, Msg::No);
    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    page().enteredduke();
    EXPECT_TRUE(page().regsw->isChecked());
}

// --- Version from the configuration file ---

TEST_F(GameDetection, DetectReadsTheVersionFromALowerCaseConfigFile)
{
    game.withConfig(configWithVersion(QStringLiteral("1.5")), QStringLiteral("duke3d.cfg"));
    enterProgram();
    page().Command1->click();
    EXPECT_EQ(page().cvno->currentIndex(), 4);
}

TEST_F(GameDetection, AnOldVersionShowsTheUpgradeTip)
{
    game.withConfig(configWithVersion(QStringLiteral("1.2")));
    enterProgram();
    p.dialogs().expectBox(TipText, QStringLiteral("KIV Tip"), Msg::OkOnly, Msg::Information);
    page().Command1->click();
    EXPECT_EQ(page().cvno->currentIndex(), 2);
}

// What the configuration file of the game folder holds decides the version;
// anything that is not a readable regular file with the version among its
// first hundred items gives the not-found message and the Atomic row.
TEST_F(GameDetection, TheVersionComesFromTheHeadOfARegularConfigurationFileOnly)
{
    const QString cfg = game.file(QStringLiteral("DUKE3D.CFG"));
    auto sparse = [&](const QByteArray &head) {
        game.withFile(QStringLiteral("DUKE3D.CFG"), head);
        QFile f(cfg);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(4) << 30)); // 4 GiB, no blocks written
    };
    const QString readError =
        QStringLiteral("    An Error occured determining the Duke3D.exe Version...\r\n"
                       "You must manually select the version from the `general Settings` section.");
    const struct {
        const char *name;
        std::function<void()> arrange;
        QString text; // empty: no message
        QString title;
        int index;
    } cases[] = {
        {"no configuration file", [] {}, NotFoundText, NotFoundTitle, 4},
        {"a short file without the version",
         [&] {
             game.withConfig({QStringLiteral("[Setup]"), QStringLiteral("Environment = 1")});
         },
         NotFoundText, NotFoundTitle, 4},
        {"an unknown version text", [&] { game.withConfig(configWithVersion(QStringLiteral("2.0"))); }, NotFoundText,
         NotFoundTitle, 4},
        {"a letter whose capital is longer before the key",
         [&] {
             game.withConfig({QStringLiteral("[Setup]"), QStringLiteral("\u00dfSetupVersion = \"1.3D\"")});
         },
         QString(), QString(), 3},
        {"a folder of that name", [&] { QDir().mkpath(cfg); }, NotFoundText, NotFoundTitle, 4},
        {"a named pipe of that name", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(cfg).constData(), 0600), 0); },
         NotFoundText, NotFoundTitle, 4},
        {"a huge file with the version at its head", [&] { sparse("[Setup]\r\nSetupVersion = \"1.3D\"\r\n"); },
         QString(), QString(), 3},
        {"a huge file of nothing", [&] { sparse(QByteArray()); }, NotFoundText, NotFoundTitle, 4},
        // Reading /proc/self/mem from its start fails, although it is a regular file.
        {"a file whose reading fails", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), cfg)); },
         readError, QStringLiteral("Version Error"), 2},
    };
    enterProgram();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(cfg);
        QDir(cfg).removeRecursively();
        c.arrange();
        p.ctx().state().Loading = true; // the list's own tip stays quiet
        page().cvno->setCurrentIndex(2);
        p.ctx().state().Loading = false;
        if (!c.text.isEmpty())
            p.dialogs().expectBox(c.text, c.title, Msg::OkOnly, Msg::Exclamation);
        page().version();
        p.dialogs().verify();
        EXPECT_EQ(page().cvno->currentIndex(), c.index);
    }
    QFile::remove(cfg);
}

TEST_F(GameDetection, NoGameFolderMeansNoVersion)
{
    p.ctx().state().Loading = true;
    page().cvno->setCurrentIndex(2);
    page().version(); // nothing said, nothing changed
    EXPECT_EQ(page().cvno->currentIndex(), 2);
    p.ctx().state().Loading = false;

    p.dialogs().expectBox(
        QStringLiteral("You Must Enter The Duke3D.exe Location in the File Locations Section first..."),
        QStringLiteral("Version Error"), Msg::OkOnly, Msg::Exclamation);
    page().Command1->click();
    page().pd->setText(p.scratch(QStringLiteral("gone")));
    p.dialogs().expectMessage(
        QStringLiteral("You Must Enter The Duke3D.exe Location in the File Locations Section first..."),
        QStringLiteral("Version Error"));
    page().Command1->click();
}

TEST_F(GameDetection, VersionListTipsOnlyOutsideStartUpAndBelowV13d)
{
    p.ctx().state().Loading = true;
    page().cvno->setCurrentIndex(4);
    p.ctx().state().Loading = false;
    p.dialogs().expectBox(QStringLiteral("You must enter the Duke3D.exe location first"),
                          QStringLiteral("Cannot find Duke3d.exe"), Msg::OkOnly, Msg::Exclamation);
    page().cvno->setCurrentIndex(1);
    EXPECT_EQ(page().cvno->currentIndex(), 1);

    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    page().cvno->setCurrentIndex(3); // V1.3d: no tip
    p.dialogs().expectMessage(TipText, QStringLiteral("KIV Tip"));
    page().cvno->setCurrentIndex(0);
    p.ctx().state().Loading = true;
    page().cvno->setCurrentIndex(2); // start-up: silent
}

// --- Entering a new game program ---

TEST_F(GameDetection, NewProgramOutsideFirstRunRepointsGameOptionsAndBacksUp)
{
    game.withConfig(configWithVersion(QStringLiteral("1.3D")), QStringLiteral("duke3d.cfg"))
        .withGroupFile(11000000)
        .withFile(QStringLiteral("GAME.CON"), "game con")
        .withFile(QStringLiteral("user.con"), "user con");
    page().regfull->setChecked(true);
    const QString backups = p.programPath(QStringLiteral("Data/V13dSW"));
    p.dialogs().expectBox(NewLocationText, QStringLiteral("New Duke Nukem Location"), Msg::YesNo, Msg::Question,
                          Msg::Yes);
    p.dialogs().expectBox(BackupText, QStringLiteral("Backup Data"), Msg::YesNo, Msg::Information, Msg::Yes);
    p.dialogs().expectMessage(QStringLiteral("Backups Stored at ") + backups, QStringLiteral("Finished"));
    // A game program was set before, so the game options can rebuild their switches.
    enterProgram();

    page().enteredduke();

    EXPECT_EQ(page().pd->text(), game.path());
    EXPECT_EQ(page().cvno->currentIndex(), 3);
    EXPECT_TRUE(page().regsw->isChecked());
    FrmDukeOptions &duke = p.ctx().frmDukeOptions();
    EXPECT_EQ(duke.ConfigFile->text(), game.file(QStringLiteral("duke3d.cfg")));
    EXPECT_EQ(duke.GameCon->text(), game.file(QStringLiteral("GAME.CON")));
    EXPECT_EQ(bytesOf(backups + QStringLiteral("/GAME.CON")), QByteArray("game con"));
    EXPECT_EQ(bytesOf(backups + QStringLiteral("/USER.CON")), QByteArray("user con"));
    EXPECT_TRUE(QFile::exists(backups + QStringLiteral("/DUKE3D.CFG")));
    EXPECT_FALSE(QFile::exists(backups + QStringLiteral("/DEFS.CON")));
    EXPECT_EQ(bytesOf(game.file(QStringLiteral("GAME.CON"))), QByteArray("game con")); // left in place
}

TEST_F(GameDetection, BackupAsksBeforeReplacingAnEarlierCopy)
{
    game.withConfig(configWithVersion(QStringLiteral("1.4")))
        .withGroupFile(30000000)
        .withFile(QStringLiteral("GAME.CON"), "new");
    FakeGameFolder earlier(p.programPath(QStringLiteral("Data/V14Full")));
    earlier.withFile(QStringLiteral("GAME.CON"), "old");
    p.dialogs().expectMessage(NewLocationText, QStringLiteral("New Duke Nukem Location"), Msg::No);
    p.dialogs().expectMessage(BackupText, QStringLiteral("Backup Data"), Msg::Yes);
    p.dialogs().expectBox(QStringLiteral("A Backup of The File `Game.con` Already Exists... Overwrite?"),
                          earlier.file(QStringLiteral("GAME.CON")), Msg::YesNo, Msg::Information, Msg::No);
    p.dialogs().expectMessage(QStringLiteral("Backups Stored at ") + earlier.path(), QStringLiteral("Finished"));
    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    page().enteredduke();
    EXPECT_EQ(bytesOf(earlier.file(QStringLiteral("GAME.CON"))), QByteArray("old"));
}

TEST_F(GameDetection, NewProgramAnsweredNoChangesNothingElse)
{
    game.withConfig(configWithVersion(QStringLiteral("1.3D"))).withGroupFile(30000000);
    FrmDukeOptions &duke = p.ctx().frmDukeOptions();
    duke.ConfigFile->setText(QStringLiteral("/old/DUKE3D.CFG"));
    duke.GameCon->setText(QStringLiteral("/old/GAME.CON"));
    p.dialogs().expectMessage(NewLocationText, QStringLiteral("New Duke Nukem Location"), Msg::No);
    p.dialogs().expectMessage(BackupText, QStringLiteral("Backup Data"), Msg::No);
    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    page().enteredduke();
    EXPECT_EQ(duke.ConfigFile->text(), QStringLiteral("/old/DUKE3D.CFG"));
    EXPECT_EQ(duke.GameCon->text(), QStringLiteral("/old/GAME.CON"));
    EXPECT_TRUE(page().regfull->isChecked());
    EXPECT_FALSE(QDir(p.programPath(QStringLiteral("Data"))).exists());
}

TEST_F(GameDetection, FirstRunSetsGameOptionsWithoutAskingOrBackingUp)
{
    p.ctx().state().firsttimeload = true;
    game.withConfig(configWithVersion(QStringLiteral("1.3D"))).withGroupFile(30000000);
    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    page().enteredduke(); // the script is empty: any question fails
    EXPECT_EQ(p.ctx().frmDukeOptions().ConfigFile->text(), game.file(QStringLiteral("DUKE3D.CFG")));
    // No GAME.CON yet: the name the program gives it.
    EXPECT_EQ(p.ctx().frmDukeOptions().GameCon->text(), game.file(QStringLiteral("GAME.CON")));
}

TEST_F(GameDetection, EnterInTheProgramBoxDetectsOrWarns)
{
    page().pd->setText(QStringLiteral("/somewhere"));
    page().pdf->setText(game.file(QStringLiteral("MISSING.EXE")));
    p.dialogs().expectBox(QStringLiteral("The Duke Nukem Program Location does not Exist... \r\n"
                                         "Please Check the Path in the Options Page."),
                          QStringLiteral("File Error"), Msg::OkOnly, Msg::Exclamation);
    EXPECT_TRUE(pressEnter(page().pdf));
    EXPECT_EQ(page().pd->text(), QString());

    p.ctx().state().firsttimeload = true;
    game.withConfig(configWithVersion(QStringLiteral("1.1"))).withGroupFile(11000000);
    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    p.dialogs().expectMessage(TipText, QStringLiteral("KIV Tip"));
    EXPECT_TRUE(pressEnter(page().pdf));
    EXPECT_EQ(page().pd->text(), game.path());
    EXPECT_EQ(page().cvno->currentIndex(), 1);
    EXPECT_TRUE(page().regsw->isChecked());
}

// --- Derived boxes ---

TEST_F(GameDetection, UpdatePathsDerivesTheHiddenBoxes)
{
    page().pdf->setText(QStringLiteral("/games/duke3d/DUKE3D.EXE"));
    page().medf->setText(QStringLiteral("/tools/build/BUILD.EXE"));
    page().npdf->setText(QStringLiteral(" None found "));
    page().npd->setText(QStringLiteral("/kept"));
    page().SubUpdatePaths();
    EXPECT_EQ(page().pd->text(), QStringLiteral("/games/duke3d"));
    EXPECT_EQ(page().PF->text(), QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(page().shortpdf->text(), QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(page().med->text(), QStringLiteral("/tools/build"));
    EXPECT_EQ(page().npd->text(), QStringLiteral("/kept"));

    // A program in the root: the root stands without its separator.
    page().pdf->setText(QStringLiteral("/DUKE3D.EXE"));
    page().SubUpdatePaths();
    EXPECT_EQ(page().pd->text(), QString());

    // An empty program box empties only the file name.
    page().pd->setText(QStringLiteral("/games/duke3d"));
    page().pdf->clear();
    page().SubUpdatePaths();
    EXPECT_EQ(page().PF->text(), QString());
    EXPECT_EQ(page().pd->text(), QStringLiteral("/games/duke3d"));
    EXPECT_EQ(page().shortpdf->text(), QStringLiteral("DUKE3D.EXE"));
}

TEST_F(GameDetection, ProgramBoxDerivesOnlyWhileLoading)
{
    page().pdf->setText(QStringLiteral("/a/DUKE3D.EXE"));
    EXPECT_EQ(page().pd->text(), QString());
    p.ctx().state().Loading = true;
    page().pdf->setText(QStringLiteral("/b/DUKE3D.EXE"));
    EXPECT_EQ(page().pd->text(), QStringLiteral("/b"));
    EXPECT_EQ(page().PF->text(), QStringLiteral("DUKE3D.EXE"));
}

TEST_F(GameDetection, FolderAndNameBoxesKeepTheirShape)
{
    page().pd->setText(QStringLiteral("  /games/duke3d "));
    EXPECT_EQ(page().pd->text(), QStringLiteral("/games/duke3d"));
    page().pd->setText(QStringLiteral(" / "));
    EXPECT_EQ(page().pd->text(), QString());
    page().PF->setText(QStringLiteral(" DUKE3D.EXE  "));
    EXPECT_EQ(page().PF->text(), QStringLiteral("DUKE3D.EXE"));
}

TEST_F(GameDetection, ProgramBoxTooltipShowsTheWholePath)
{
    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page().pdf, &move);
    EXPECT_EQ(page().pdf->toolTip(), game.file(QStringLiteral("DUKE3D.EXE")));
}

TEST_F(GameDetection, LongNameGivesTheTrueNames)
{
    FakeGameFolder tree(p.scratch(QStringLiteral("Program Files/Internet Explorer")));
    tree.withFile(QStringLiteral("IExplore.exe"));
    const QString root = p.scratch();
    page().LongName = QStringLiteral("before");

    EXPECT_EQ(page().sLongName(QString()), QString());
    EXPECT_EQ(page().LongName, QStringLiteral("before"));

    const QString missing = root + QStringLiteral("/program files/nothing.exe");
    EXPECT_EQ(page().sLongName(missing), missing);
    EXPECT_EQ(page().LongName, QStringLiteral("before"));

    const QString expected = root + QStringLiteral("/Program Files/Internet Explorer/IExplore.exe");
    EXPECT_EQ(page().sLongName(root + QStringLiteral("/program files/INTERNET EXPLORER/iexplore.EXE")), expected);
    EXPECT_EQ(page().LongName, expected);

    EXPECT_EQ(page().sLongName(root + QStringLiteral("/PROGRAM FILES/")), root + QStringLiteral("/Program Files/"));
}

// --- The version screen ---

TEST_F(GameDetection, DisplayWritesShowverAndStartsItInTheGameFolder)
{
    game.withFile(QStringLiteral("SHOWVER.BAT"), "old");
    enterProgram();
    page().Command5->click();

    const QString batch = game.file(QStringLiteral("SHOWVER.BAT")); // replaced, not given a twin
    EXPECT_EQ(bytesOf(batch), QByteArray("cd \"") + game.path().toLatin1() + "\"\r\nDUKE3D.EXE /j\r\nPause\r\n");
    EXPECT_FALSE(QFile::exists(game.file(QStringLiteral("showver.bat"))));
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, batch);
    EXPECT_TRUE(p.processes().starts[0].arguments.isEmpty());
    EXPECT_EQ(p.processes().starts[0].workingFolder, game.path());
    EXPECT_EQ(p.processes().starts[0].style, WindowStyle::NormalFocus);
}

const QString cannotHold = QStringLiteral("\" cannot be written into a batch file: it holds a line break or another "
                                          "control character, one of & | < > ^ % \", or a letter outside Latin-1.");

// The folder and program names go into showver.bat as they are: a name that
// would add a command of its own, or turn into "?", is refused with what is
// wrong, and nothing is written or started.
TEST_F(GameDetection, DisplayRefusesNamesThatWouldChangeTheBatchFile)
{
    const struct {
        const char *folder;
        const char *program;
        const char *refused;
    } table[] = {
        {"Duke & co", "DUKE3D.EXE", "Duke & co"},
        {"Duke3D", "DUKE3D.EXE\r\ndel *.*", "DUKE3D.EXE\r\ndel *.*"},
        {"Duke3D", "duke\x1b.exe", "duke\x1b.exe"},
        {"\xd0\x94\xd1\x8e\xd0\xba", "DUKE3D.EXE", "\xd0\x94\xd1\x8e\xd0\xba"},
    };
    for (const auto &row : table) {
        FakeGameFolder odd(p.scratch(QString::fromUtf8(row.folder)));
        odd.withProgram(QString::fromUtf8(row.program));
        page().pdf->setText(odd.file(QString::fromUtf8(row.program)));
        page().SubUpdatePaths();
        const QString refused = QString::fromUtf8(row.refused);
        const QString shown = refused == QString::fromUtf8(row.folder) ? odd.path() : refused;
        p.dialogs().expectBox(QLatin1Char('"') + shown + cannotHold, QStringLiteral("Load Error  3"), Msg::OkOnly,
                              Msg::Exclamation);
        page().Command5->click();
        EXPECT_FALSE(QFile::exists(odd.file(QStringLiteral("showver.bat")))) << row.program;
    }
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

// A DOS game sees its folder as C: and itself by its DOS name; DOS's CD
// takes no quotes.
TEST_F(GameDetection, DisplayWritesTheDosFormsForADosGame)
{
    game.withDosProgram(QStringLiteral("duke3d.exe"));
    enterProgram(QStringLiteral("duke3d.exe"));
    page().Command5->click();
    EXPECT_EQ(bytesOf(game.file(QStringLiteral("showver.bat"))), QByteArray("cd C:\r\nDUKE3D.EXE /j\r\nPause\r\n"));
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].workingFolder, game.path());
}

TEST_F(GameDetection, DisplayRefusesADosGameWithoutADosName)
{
    game.withDosProgram(QStringLiteral("Duke Nukem.exe"));
    enterProgram(QStringLiteral("Duke Nukem.exe"));
    p.dialogs().expectBox(QStringLiteral("DOS programs cannot reach ") + game.file(QStringLiteral("Duke Nukem.exe")) +
                              QStringLiteral(": every name in its path must be a DOS name of up to 8 letters or "
                                             "digits with an extension of up to 3 (such as DUKE3D.CFG), without "
                                             "blanks. Rename it, or choose another file."),
                          QStringLiteral("Load Error  3"), Msg::OkOnly, Msg::Exclamation);
    page().Command5->click();
    EXPECT_FALSE(QFile::exists(game.file(QStringLiteral("showver.bat"))));
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

// Without a DOS runner the player learns what is missing.
TEST_F(GameDetection, DisplayWithoutADosRunnerSaysWhatIsMissing)
{
    enterProgram();
    p.processes().refuseWith =
        StartRefused(ErrNo::InvalidCall, QStringLiteral("showver.bat is a DOS program, and DOSBox is not installed."));
    p.dialogs().expectBox(QStringLiteral("showver.bat is a DOS program, and DOSBox is not installed."),
                          QStringLiteral("Load Error  5"), Msg::OkOnly, Msg::Exclamation);
    page().Command5->click();
    EXPECT_EQ(p.exit().ends, 0);
}

TEST_F(GameDetection, DisplayReportsAFailedStartAndMissingProgram)
{
    enterProgram();
    p.processes().failWith = KivError(ErrNo::InvalidCall, QStringLiteral("no DOS runner"));
    p.dialogs().expectMessage(QStringLiteral("Unable to Display version screen..."), QStringLiteral("Load Error  5"));
    page().Command5->click();

    page().pdf->setText(game.file(QStringLiteral("GONE.EXE")));
    p.dialogs().expectBox(QStringLiteral("You must Select a valid Duke Nukem Program Location First..."),
                          QStringLiteral("Not Specified"), Msg::OkOnly, Msg::Information);
    page().Command5->click();
    page().pdf->clear();
    p.dialogs().expectMessage(QStringLiteral("You must Select a valid Duke Nukem Program Location First..."),
                              QStringLiteral("Not Specified"));
    page().Command5->click();

    p.dialogs().expectBox(
        QStringLiteral("You must select a valid Duke3D.exe Location from the `File Locations' Tab First."),
        QStringLiteral("Duke3D.exe File not found"), Msg::OkOnly, Msg::Exclamation);
    page().dvnumber();
}

} // namespace
