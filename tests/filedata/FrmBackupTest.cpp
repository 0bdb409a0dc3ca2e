#include "filedata/FrmBackup.h"
#include "app/ProgramWindows.h"
#include "frame/ProgramContext.h"
#include "frame/StartUp.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/IniSettingsStore.h"
#include "support/FakeGameFolder.h"
#include "support/Fakes.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The host's file operations, told to fail the copy of one file with a
// chosen error number, as a full disk or a locked file would.
class FailingFileOperations : public FileOperations {
public:
    explicit FailingFileOperations(FileOperations &inner) : m_inner(inner) {}

    QString failName; // the file name whose copy fails
    int failNumber = 0;
    QList<Transfer> copies;

    FileOpOutcome copy(const QList<Transfer> &items, bool ask) override
    {
        copies += items;
        for (const Transfer &item : items)
            if (!failName.isEmpty() && QFileInfo(item.from).fileName() == failName) {
                FileOpOutcome outcome;
                outcome.result = FileOpOutcome::Failed;
                outcome.errorNumber = failNumber;
                outcome.message = QStringLiteral("refused by the test");
                return outcome;
            }
        return m_inner.copy(items, ask);
    }
    FileOpOutcome move(const QList<Transfer> &items, bool ask) override { return m_inner.move(items, ask); }
    FileOpOutcome rename(const QString &from, const QString &to, bool ask) override
    {
        return m_inner.rename(from, to, ask);
    }
    FileOpOutcome remove(const QStringList &paths) override { return m_inner.remove(paths); }

private:
    FileOperations &m_inner;
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The files of a folder, sorted by their bytes.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    std::sort(names.begin(), names.end());
    return names;
}

const char *const Names[] = {"USER.CON", "GAME.CON", "DEFS.CON", "DUKE3D.CFG", "COMMIT.DAT"};

class Backup : public ::testing::Test {
protected:
    Backup()
    {
        QDir(root.path()).mkpath(QStringLiteral("Kiv"));
        ini = std::make_unique<IniSettingsStore>(root.filePath(QStringLiteral("settings/kiv.ini")));
        host = std::make_unique<HostFileOperations>(dialogs, root.filePath(QStringLiteral("settings/Operations")));
        files = std::make_unique<FailingFileOperations>(*host);
        system.program = root.filePath(QStringLiteral("Kiv/kiv"));
        system.windows = root.filePath(QStringLiteral("Kiv"));
        context = std::make_unique<ProgramContext>(
            Services{*ini, dialogs, *files, processes, system, desktop, programExit}, ProgramWindows::make);
        StartUp::findFolders(*context);
        game = std::make_unique<FakeGameFolder>(root.filePath(QStringLiteral("Duke3D")));
        game->withProgram(QStringLiteral("DUKE3D.EXE"));
        for (const char *name : Names)
            game->withFile(QLatin1String(name), QByteArray("game ") + name);
        options().pdf->setText(game->file(QStringLiteral("DUKE3D.EXE")));
        options().SubUpdatePaths();
        options().cvno->setCurrentIndex(3);
        options().regfull->setChecked(true);
    }
    ~Backup() override { context.reset(); }

    FrmBackup &backup() { return context->frmBackup(); }
    FrmOptions &options() { return context->frmOptions(); }
    FrmMain &main() { return context->frmMain(); }
    QString set(const QString &name = QStringLiteral("V13dFull")) const
    {
        return root.filePath(QStringLiteral("Kiv/Data/") + name);
    }
    // A set made before, each copy holding "old".
    void earlierSet()
    {
        FakeGameFolder earlier(set());
        for (const char *name : Names)
            earlier.withFile(QLatin1String(name), "old");
    }
    void expectQuestion(const char *shown, const QString &title, Msg::Answer answer)
    {
        dialogs.expectBox(QStringLiteral("A Backup of The File `%1` Already Exists... Overwrite?").arg(shown), title,
                          Msg::YesNo, Msg::Information, answer);
    }
    void expectFinished() { dialogs.expectMessage(QStringLiteral("Backups Stored at ") + set(), "Finished"); }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    std::unique_ptr<IniSettingsStore> ini;
    std::unique_ptr<HostFileOperations> host;
    std::unique_ptr<FailingFileOperations> files;
    FakeProcessStarter processes;
    FakeSystemInfo system;
    FakeDesktop desktop;
    FakeProgramExit programExit;
    std::unique_ptr<ProgramContext> context;
    std::unique_ptr<FakeGameFolder> game;
};

struct SetNameCase {
    int version;
    bool full;
    const char *name;
};

TEST_F(Backup, TheSetIsNamedAfterTheVersionAndTheEdition)
{
    const SetNameCase cases[] = {
        {0, true, "V10Full"},  {1, false, "V11SW"}, {2, true, "V12Full"},
        {3, true, "V13dFull"}, {4, false, "V14SW"}, {-1, false, "V00SW"},
    };
    context->state().Loading = true; // the version list keeps its tips to itself
    for (const SetNameCase &c : cases) {
        options().cvno->setCurrentIndex(c.version);
        (c.full ? options().regfull : options().regsw)->setChecked(true);
        backup().getname();
        EXPECT_EQ(backup().buname2, c.name) << c.version;
    }
}

TEST_F(Backup, AFirstBackupMakesTheFoldersAndCopiesTheFiveFiles)
{
    ASSERT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Kiv/Data"))));
    expectFinished();
    backup().ok();
    for (const char *name : Names) {
        const QString copy =
            QString(name) == QLatin1String("COMMIT.DAT") ? set() + "/commit.dat" : set() + "/" + QLatin1String(name);
        // COMMIT.DAT is found in the game folder without regard to case.
        EXPECT_EQ(bytesOf(copy), QByteArray("game ") + name) << name;
        EXPECT_EQ(bytesOf(game->file(QLatin1String(name))), QByteArray("game ") + name) << name;
    }
    EXPECT_EQ(files->copies.size(), 5);
}

TEST_F(Backup, EveryCopyThatIsThereIsAskedAboutAndNoKeepsIt)
{
    earlierSet();
    // The DEFS.CON question names the game folder's file; the others the copy.
    expectQuestion("User.con", set() + "/USER.CON", Msg::No);
    expectQuestion("Game.con", set() + "/GAME.CON", Msg::No);
    expectQuestion("Defs.con", game->file("DEFS.CON"), Msg::No);
    expectQuestion("DUKE3D.CFG", set() + "/DUKE3D.CFG", Msg::No);
    expectQuestion("COMMIT.DAT", set() + "/COMMIT.DAT", Msg::No);
    expectFinished();
    backup().ok();
    for (const char *name : Names)
        EXPECT_EQ(bytesOf(set() + "/" + QLatin1String(name)), "old") << name;
    EXPECT_TRUE(files->copies.isEmpty());
}

TEST_F(Backup, NoToTheConfigurationStillBacksUpCommitAndReplacesAReadOnlyCopy)
{
    earlierSet();
    QFile::setPermissions(set() + "/COMMIT.DAT", QFileDevice::ReadOwner);
    expectQuestion("User.con", set() + "/USER.CON", Msg::No);
    expectQuestion("Game.con", set() + "/GAME.CON", Msg::No);
    expectQuestion("Defs.con", game->file("DEFS.CON"), Msg::No);
    expectQuestion("DUKE3D.CFG", set() + "/DUKE3D.CFG", Msg::No);
    expectQuestion("COMMIT.DAT", set() + "/COMMIT.DAT", Msg::Yes);
    expectFinished();
    backup().ok();
    EXPECT_EQ(bytesOf(set() + "/DUKE3D.CFG"), "old");
    // The copy keeps the name it had; no twin in another case appears.
    EXPECT_EQ(bytesOf(set() + "/COMMIT.DAT"), "game COMMIT.DAT");
    EXPECT_EQ(QDir(set()).entryList(QDir::Files).size(), 5);
}

TEST_F(Backup, ADataFileTheGameLacksIsPassedOverQuietly)
{
    QFile::remove(game->file("DEFS.CON"));
    QFile::remove(game->file("USER.CON"));
    expectFinished();
    backup().ok();
    EXPECT_EQ(filesIn(set()), QStringList({"DUKE3D.CFG", "GAME.CON", "commit.dat"}));
}

TEST_F(Backup, AFailedCopyIsReportedKeepsTheOldCopyAndTheRestGoOn)
{
    earlierSet();
    files->failName = "GAME.CON";
    files->failNumber = 70;
    expectQuestion("User.con", set() + "/USER.CON", Msg::Yes);
    expectQuestion("Game.con", set() + "/GAME.CON", Msg::Yes);
    dialogs.expectBox("Unable to Backup the Game.con File...", "File Error  125", Msg::OkOnly, Msg::Exclamation);
    expectQuestion("Defs.con", game->file("DEFS.CON"), Msg::Yes);
    expectQuestion("DUKE3D.CFG", set() + "/DUKE3D.CFG", Msg::Yes);
    expectQuestion("COMMIT.DAT", set() + "/COMMIT.DAT", Msg::Yes);
    expectFinished();
    backup().ok();
    EXPECT_EQ(bytesOf(set() + "/GAME.CON"), "old");
    EXPECT_EQ(bytesOf(set() + "/USER.CON"), "game USER.CON");
    // The configuration's old copy is replaced in one step, never deleted first.
    EXPECT_EQ(bytesOf(set() + "/DUKE3D.CFG"), "game DUKE3D.CFG");
}

TEST_F(Backup, AFullDiskStopsTheBackupAndKeepsWhatIsDone)
{
    files->failName = "DEFS.CON";
    files->failNumber = 61;
    dialogs.expectBox("Unable to Backup The Data Files Because The Disk is Full...", "File Error", Msg::OkOnly,
                      Msg::Critical);
    backup().ok();
    EXPECT_EQ(filesIn(set()), QStringList({"GAME.CON", "USER.CON"}));
}

TEST_F(Backup, ASetFolderThatCannotBeMadeIsNamedAndStopsTheBackup)
{
    QFile blocker(root.filePath("Kiv/Data")); // a file where the Data folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs.expectBox(QStringLiteral("Unable to Create the Backups Folder: ") + set(), " 76", Msg::OkOnly,
                      Msg::Exclamation);
    backup().ok();
    EXPECT_TRUE(files->copies.isEmpty());
}

TEST_F(Backup, NoInTheWindowCopiesNothingAndClearsTheMark)
{
    dialogs.expectModal("FrmBackup", [&](QWidget &) {
        EXPECT_EQ(backup().Label4->text(), "V1.3d");
        backup().Command2->click();
        EXPECT_FALSE(backup().isVisible());
    });
    context->showModal(backup());
    EXPECT_TRUE(context->buffer().tmp6.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("Kiv/Data")));
}

TEST_F(Backup, YesInTheWindowBacksUpAndCloses)
{
    EXPECT_EQ(backup().Label4->text(), "(Not Detected)");
    dialogs.expectModal("FrmBackup", [&](QWidget &) {
        expectFinished();
        backup().Command1->click();
    });
    context->showModal(backup());
    EXPECT_EQ(bytesOf(set() + "/GAME.CON"), "game GAME.CON");
}

TEST_F(Backup, WithoutAGameProgramTheWindowClosesAtOnce)
{
    options().pdf->setText("C:");
    // Outside the first run the player is told why; no window runs.
    dialogs.expectBox("The Duke Nukem 3D Program File Must be Specified in The \r\n"
                      "Program Options Page Before This Function can be Used.",
                      "Data Backup Problem", Msg::OkOnly, Msg::Exclamation);
    context->showModal(backup());
    dialogs.verify();

    // During the first run it closes without a word.
    context->state().firsttimeload = true;
    context->showModal(backup());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("Kiv/Data")));
}

} // namespace
