// The data-file restore: which set, which files, the questions, and what a
// missing file, a locked file and a refused copy leave.

#include "filedata/DataFileRestore.h"
#include "support/FileBytes.h"
#include "support/LockedFile.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/SteppedFileOperations.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace DataFileRestore;

namespace {

const char *const names[] = {"USER.CON", "GAME.CON", "DEFS.CON", "DUKE3D.CFG", "COMMIT.DAT"};

class DataFileRestoreTest : public ::testing::Test {
protected:
    DataFileRestoreTest()
    {
        for (const char *folder : {"Duke3D", "Kiv/Data"})
            QDir(root.path()).mkpath(QLatin1String(folder));
        for (const char *name : names)
            make(QStringLiteral("Duke3D/") + QLatin1String(name), QByteArray("the game's ") + name);
    }

    QString path(const QString &relative) const { return root.filePath(relative); }
    void make(const QString &relative, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        ASSERT_TRUE(putFile(path(relative), bytes)) << relative.toStdString();
    }
    QByteArray bytes(const QString &relative) const { return fileBytes(path(relative)); }

    // A backup set holding the named files.
    void set(const QString &name, const QStringList &files) const
    {
        for (const QString &file : files)
            make(QStringLiteral("Kiv/Data/") + name + QLatin1Char('/') + file, ("the backup's " + file).toLatin1());
    }

    Inputs inputs(int row = 4, bool full = true) const
    {
        Inputs in;
        in.versionRow = row;
        in.full = full;
        in.shareware = !full;
        in.gameFolder = path(QStringLiteral("Duke3D"));
        in.programFolder = path(QStringLiteral("Kiv"));
        return in;
    }

    // The question of the file in place i, 0 to 4.
    void expectQuestion(int i, Msg::Answer answer)
    {
        const char *const shown[] = {"User.con", "Game.con", "Defs.con", "Duke.cfg", "Commit.dat"};
        dialogs.expectBox(QStringLiteral("Restore %1 File to Duke Nukem Folder?").arg(QLatin1String(shown[i])),
                          QStringLiteral("Restore Duke Nukem Data Files."), Msg::YesNo, Msg::Question, answer);
    }
    // The five questions in order, answered Yes (or by the list).
    void expectQuestions(const QList<Msg::Answer> &answers = {Msg::Yes, Msg::Yes, Msg::Yes, Msg::Yes, Msg::Yes})
    {
        for (int i = 0; i < 5; ++i)
            expectQuestion(i, answers.at(i));
    }

    void run(const Inputs &in) { RestoreDataFiles(in, dialogs, files); }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    SteppedFileOperations files{dialogs, root.filePath(QStringLiteral("Journal"))};
};

} // namespace

TEST_F(DataFileRestoreTest, TheSetIsNamedByVersionAndEditionAndTheEditionIsAskedFirst)
{
    struct Case {
        int row;
        bool full, shareware;
        const char *name;
        const char *error;
    };
    const Case cases[] = {
        {0, true, false, "V10Full", nullptr},        {1, false, true, "V11SW", nullptr},
        {2, true, false, "V12Full", nullptr},        {3, false, true, "V13dSW", nullptr},
        {4, true, false, "V14Full", nullptr},        {-1, true, false, "", "Version Error 702"},
        {-1, false, false, "", "Version Error 740"}, {4, false, false, "", "Version Error 740"},
    };
    for (const Case &c : cases) {
        const SetName name = setName(c.row, c.full, c.shareware);
        EXPECT_EQ(name.name, QLatin1String(c.name)) << c.row;
        EXPECT_EQ(name.refusal ? name.refusal->title : QString(), QLatin1String(c.error ? c.error : "")) << c.row;
    }
}

TEST_F(DataFileRestoreTest, EachVersionAndEditionRestoresItsOwnSet)
{
    for (const auto &[row, full, set] :
         {std::tuple{0, false, "V10SW"}, std::tuple{4, true, "V14Full"}, std::tuple{3, true, "V13dFull"}}) {
        QStringList all;
        for (const char *name : names)
            all << QLatin1String(name);
        for (const QString &name : all)
            make(QStringLiteral("Kiv/Data/") + QLatin1String(set) + QLatin1Char('/') + name,
                 QByteArray(set) + " " + name.toLatin1());
        expectQuestions();
        dialogs.expectBox(QStringLiteral("    Data Restore Completed...    "), QStringLiteral("Finished"), Msg::OkOnly,
                          Msg::Information);
        run(inputs(row, full));
        for (const QString &name : all)
            EXPECT_EQ(bytes(QStringLiteral("Duke3D/") + name), QByteArray(set) + " " + name.toLatin1()) << set;
    }
}

TEST_F(DataFileRestoreTest, AMissingSetIsNamedAndNoTouchesNothing)
{
    const QString folder = path(QStringLiteral("Kiv/Data/V14Full"));
    dialogs.expectBox(QStringLiteral("There is No Backup For this Version Of Duke Nukem...\r\n"
                                     "The Files Would Have Be Stored in the Following Folder: \r\n") +
                          folder,
                      QStringLiteral("Restore Error"), Msg::OkOnly, Msg::Exclamation);
    run(inputs());

    set(QStringLiteral("V14Full"), {QStringLiteral("USER.CON")});
    expectQuestions({Msg::No, Msg::No, Msg::No, Msg::No, Msg::No});
    dialogs.expectBox(QStringLiteral("    Data Restore Completed...    "), QStringLiteral("Finished"), Msg::OkOnly,
                      Msg::Information);
    run(inputs());
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/USER.CON")), QByteArray("the game's USER.CON"));
}

// Names are found without regard to case: the set's "commit.dat" replaces the
// game's COMMIT.DAT (read-only), and no twin is made.
TEST_F(DataFileRestoreTest, MissingFilesAreListedAndTheRestAreRestoredWhateverTheirCase)
{
    set(QStringLiteral("V14Full"),
        {QStringLiteral("User.con"), QStringLiteral("GAME.CON"), QStringLiteral("commit.dat")});
    QFile::setPermissions(path(QStringLiteral("Duke3D/COMMIT.DAT")), QFileDevice::ReadOwner);
    QFile::remove(path(QStringLiteral("Duke3D/USER.CON")));
    expectQuestions();
    dialogs.expectBox(QStringLiteral("The Following Files could not be found\r\nDefs.con, Duke3d.cfg"),
                      QStringLiteral("Restore Backup"), Msg::OkOnly, Msg::Exclamation);
    run(inputs());
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/USER.CON")), QByteArray("the backup's User.con"));
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")), QByteArray("the backup's GAME.CON"));
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/COMMIT.DAT")), QByteArray("the backup's commit.dat"));
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/DEFS.CON")), QByteArray("the game's DEFS.CON"));
    EXPECT_EQ(QDir(path(QStringLiteral("Duke3D"))).entryList(QDir::Files).size(), 5);
}

TEST_F(DataFileRestoreTest, ALockedFileIsAskedAboutAndCancelSkipsIt)
{
    set(QStringLiteral("V14Full"), {QStringLiteral("USER.CON"), QStringLiteral("GAME.CON")});
    auto locked = std::make_unique<LockedFile>(path(QStringLiteral("Duke3D/USER.CON")));
    auto lockedToo = std::make_unique<LockedFile>(path(QStringLiteral("Duke3D/GAME.CON")));
    if (!locked->effective())
        GTEST_SKIP() << "no file can be locked here";
    const QString userText = QStringLiteral("Cannot Remove the Current User.con file... It may be in use.");
    const QString gameText = QStringLiteral("Cannot Remove the Current Game.con file... It may be in use.");
    expectQuestion(0, Msg::Yes);
    dialogs.expectBox(userText, path(QStringLiteral("Duke3D/USER.CON")), Msg::RetryCancel, Msg::Exclamation, Msg::Retry)
        .expectBox(userText, path(QStringLiteral("Duke3D/USER.CON")), Msg::RetryCancel, Msg::Exclamation, Msg::Cancel);
    expectQuestion(1, Msg::Yes);
    dialogs.expectMessageWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.text, gameText);
        lockedToo->unlock(); // the player closes what held it
        return Msg::Retry;
    });
    for (int i = 2; i < 5; ++i)
        expectQuestion(i, Msg::No);
    dialogs.expectBox(QStringLiteral("The Following Files could not be Restored\r\nUser.con"),
                      QStringLiteral("Restore Backup"), Msg::OkOnly, Msg::Exclamation);
    run(inputs());
    locked.reset();
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/USER.CON")), QByteArray("the game's USER.CON"));
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")), QByteArray("the backup's GAME.CON"));
}

TEST_F(DataFileRestoreTest, ARefusedCopyIsToldNamedAndLeavesTheGameFile)
{
    set(QStringLiteral("V14Full"), {QStringLiteral("GAME.CON")});
    ReadOnlyFolder readOnly(path(QStringLiteral("Duke3D")));
    if (!readOnly.effective())
        GTEST_SKIP() << "no folder can be made read-only here";
    expectQuestion(0, Msg::No);
    expectQuestion(1, Msg::Yes);
    dialogs.expectBox(QStringLiteral("Cannot Restore the Game.con File... Error  70"),
                      path(QStringLiteral("Duke3D/GAME.CON")), Msg::OkOnly, Msg::Exclamation);
    for (int i = 2; i < 5; ++i)
        expectQuestion(i, Msg::No);
    dialogs.expectBox(QStringLiteral("The Following Files could not be Restored\r\nGame.con"),
                      QStringLiteral("Restore Backup"), Msg::OkOnly, Msg::Exclamation);
    run(inputs());
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")), QByteArray("the game's GAME.CON"));
}

// A folder the player keeps at a data file's name is never replaced: that
// file is told and named as not restored, and the folder keeps its files.
TEST_F(DataFileRestoreTest, AFolderAtADataFilesNameIsToldAndKeepsItsFiles)
{
    set(QStringLiteral("V14Full"), {QStringLiteral("USER.CON"), QStringLiteral("GAME.CON")});
    QFile::remove(path(QStringLiteral("Duke3D/GAME.CON")));
    make(QStringLiteral("Duke3D/game.con/inside.txt"), "the player's file");
    expectQuestion(0, Msg::Yes);
    expectQuestion(1, Msg::Yes);
    dialogs.expectBox(QStringLiteral("Cannot Restore the Game.con File... Error  75"),
                      path(QStringLiteral("Duke3D/game.con")), Msg::OkOnly, Msg::Exclamation);
    for (int i = 2; i < 5; ++i)
        expectQuestion(i, Msg::No);
    dialogs.expectBox(QStringLiteral("The Following Files could not be Restored\r\nGame.con"),
                      QStringLiteral("Restore Backup"), Msg::OkOnly, Msg::Exclamation);
    run(inputs());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Duke3D/game.con"))).isDir());
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/game.con/inside.txt")), QByteArray("the player's file"));
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/USER.CON")), QByteArray("the backup's USER.CON"));
    EXPECT_EQ(QDir(path(QStringLiteral("Duke3D")))
                  .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
              (QStringList{"COMMIT.DAT", "DEFS.CON", "DUKE3D.CFG", "game.con", "USER.CON"}));
}

TEST_F(DataFileRestoreTest, TheSummaryNamesWhatIsMissingThenWhatFailed)
{
    EXPECT_EQ(summary({QStringLiteral("Duke3d.cfg"), QStringLiteral("Commit.dat")}, {}).text,
              QStringLiteral("The Following Files could not be found\r\nDuke3d.cfg, Commit.dat"));
    EXPECT_EQ(summary({QStringLiteral("Commit.dat")}, {QStringLiteral("User.con")}).text,
              QStringLiteral("The Following Files could not be found\r\nCommit.dat\r\n\r\n"
                             "The Following Files could not be Restored\r\nUser.con"));
    EXPECT_EQ(summary({}, {}).title, QStringLiteral("Finished"));
}
