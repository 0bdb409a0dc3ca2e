#include "platform/IniSettingsStore.h"
#include "platform/KivError.h"
#include "platform/SettingsFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("sub/kiv.ini")); }
    void put(const QByteArray &bytes)
    {
        QDir().mkpath(dir.filePath(QStringLiteral("sub")));
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCaseAndKeepTheirFirstSpelling)
{
    IniSettingsStore store(file());
    store.write("KIV", "Settings", "Window left", "1000");
    EXPECT_EQ(store.read("kiv", "settings", "Window Left", "x"), "1000");
    store.write("Kiv", "SETTINGS", "WINDOW LEFT", "1200");
    EXPECT_EQ(store.read("KIV", "Settings", "window left", "x"), "1200");

    QFile raw(file());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    EXPECT_TRUE(text.contains("\nWindow left=1200\n")) << text.constData();
    EXPECT_FALSE(text.contains("WINDOW")) << text.constData();
}

TEST_F(SettingsStoreTest, MissingValuesReadAsTheirDefaultAsTextAndWriteNothing)
{
    IniSettingsStore store(file());
    EXPECT_EQ(store.read("KIV", "Settings", "Split Bar", 3550), "3550");
    EXPECT_EQ(store.read("KIV", "Settings", "View Status Bar", true), "True");
    EXPECT_EQ(store.read("KIV", "Settings", "Player Name", "Unnamed"), "Unnamed");
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(SettingsStoreTest, TextsComeBackExactlyAsWritten)
{
    const QStringList values = {"",
                                "  ",
                                "SET BLASTER=A220 I5 D1 T6",
                                " -MAP",
                                "a, b; c",
                                "\"quoted\"",
                                "C:\\Games\\Duke3D\\DUKE3D.EXE",
                                "@at start",
                                "@@twice",
                                "trailing  ",
                                "\ttab at both ends\t",
                                "/home/player/Duke 3D/duke3d.exe",
                                "Grüße, ß, été, 日本",
                                "a=b",
                                "=",
                                ";not a comment",
                                "#not a comment",
                                "[not a section]",
                                "two\nlines",
                                "cr\r\nlf",
                                "ends with a backslash\\",
                                "\\x41 is no escape",
                                "\"",
                                "half \"quote",
                                "bell\a",
                                QString(40000, QLatin1Char('w'))};
    {
        IniSettingsStore store(file());
        int i = 0;
        for (const QString &v : values)
            store.write("KIV", "Program Options", QStringLiteral("Key %1").arg(i++), v);
    }
    IniSettingsStore reopened(file());
    int i = 0;
    for (const QString &v : values)
        EXPECT_EQ(reopened.read("KIV", "Program Options", QStringLiteral("Key %1").arg(i++), "missing"), v);
}

TEST_F(SettingsStoreTest, DeletesASectionOrTheWholeApplicationAndAbsentOnesAreNoFailure)
{
    IniSettingsStore store(file());
    store.write("KIV", "Settings", "First Run", "1");
    store.write("KIV", "Program Options", "Version", "4");
    store.write("KIV", "Names", "Name1", "Duke");
    store.write("Other", "Settings", "Kept", "yes");

    store.deleteSection("kiv", "settings");
    EXPECT_EQ(store.read("KIV", "Settings", "First Run", ""), "");
    EXPECT_EQ(store.read("KIV", "Program Options", "Version", ""), "4");
    EXPECT_NO_THROW(store.deleteSection("KIV", "Settings"));
    EXPECT_NO_THROW(store.deleteSection("Absent", "Settings"));

    store.deleteApplication("KIV");
    EXPECT_EQ(store.read("KIV", "Names", "Name1", "gone"), "gone");
    EXPECT_EQ(store.read("Other", "Settings", "Kept", ""), "yes");
    EXPECT_NO_THROW(store.deleteApplication("KIV"));
}

// A write is on disk before the call returns: a process that writes and then
// dies at once leaves the value for the next run.
TEST_F(SettingsStoreTest, AWriteSurvivesACrashRightAfterIt)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        IniSettingsStore store(file());
        store.write("KIV", "Settings", "First Run", "1");
        _exit(0); // no destructors, no flush of our own
    }
    int status = 0;
    waitpid(child, &status, 0);
    IniSettingsStore store(file());
    EXPECT_EQ(store.read("KIV", "Settings", "First Run", ""), "1");
}

// The settings file's folder path passes through a regular file, so no user,
// not even one whose rights ignore permissions, can write the file.
TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReportedAsAStoreFailure)
{
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore store(dir.filePath("blocker/Kiv/kiv.ini"));
    try {
        store.write("KIV", "Settings", "First Run", "1");
        FAIL() << "the write was reported as done";
    } catch (const KivError &error) {
        EXPECT_EQ(error.number(), ErrNo::PathFileAccess);
        EXPECT_TRUE(error.description().contains(dir.filePath("blocker/Kiv/kiv.ini"))) << error.what();
    }
    EXPECT_EQ(QFileInfo(blocker.fileName()).size(), 0) << "the regular file is left as it was";
}

// A store whose file goes away under it fails its next write and deletion
// instead of reporting them as done.
TEST_F(SettingsStoreTest, AWriteOrDeletionThatCannotReachTheFileFails)
{
    IniSettingsStore store(file());
    store.write("KIV", "Settings", "First Run", "1");
    store.write("KIV", "Program Options", "Version", "4");
    ASSERT_TRUE(QDir(dir.filePath("sub")).removeRecursively());
    QFile blocker(dir.filePath("sub"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(store.deleteSection("KIV", "Settings"), KivError);
    EXPECT_THROW(store.write("KIV", "Settings", "Window Top", "300"), KivError);
    EXPECT_THROW(store.deleteApplication("KIV"), KivError);
}

// The file a player opens in an editor: a section per settings section,
// names as the program spells them, values as stored.
TEST_F(SettingsStoreTest, TheFileHasAPlainFormThatAPlayerCanRead)
{
    IniSettingsStore store(file());
    store.write("KIV", "Settings", "First Run", "1");
    store.write("KIV", "Program Options", "Pass Switch", "0");
    store.write("KIV", "Program Options", "Duke3D Full", "/home/player/Duke 3D/duke3d.exe");
    store.write("KIV", "Program Options", "Set Blaster", "SET BLASTER=A220 I5 D1 T6");
    store.write("KIV", "Duke Options", "Additional Switches", " -map e1l1.map ");
    store.write("KIV", "Names", "Name1", "two\nlines");
    EXPECT_EQ(bytes(), QByteArray("[KIV/Duke Options]\n"
                                  "Additional Switches=\" -map e1l1.map \"\n"
                                  "\n"
                                  "[KIV/Names]\n"
                                  "Name1=\"two\\nlines\"\n"
                                  "\n"
                                  "[KIV/Program Options]\n"
                                  "Duke3D Full=/home/player/Duke 3D/duke3d.exe\n"
                                  "Pass Switch=0\n"
                                  "Set Blaster=SET BLASTER=A220 I5 D1 T6\n"
                                  "\n"
                                  "[KIV/Settings]\n"
                                  "First Run=1\n"));
}

// A file in the form QSettings' INI format wrote (percent-encoded names in
// one section per application) is read and rewritten in the plain form.
TEST_F(SettingsStoreTest, AFileInTheEarlierFormIsReadAndRewrittenInThePlainForm)
{
    // Written elsewhere and copied, as a file of an earlier run would be.
    const QString elsewhere = dir.filePath("earlier.ini");
    {
        QSettings earlier(elsewhere, QSettings::IniFormat);
        earlier.setValue("KIV/Program Options/Pass Switch", "0");
        earlier.setValue("KIV/Settings/Player Name", " Duke, Nukem ");
        earlier.setValue("KIV/Names/Name1", "Grüße\n=;#[x]");
        earlier.setValue("KIV/Settings/Command", "@at start");
        earlier.sync();
        ASSERT_EQ(earlier.status(), QSettings::NoError);
    }
    QDir().mkpath(dir.filePath("sub"));
    ASSERT_TRUE(QFile::copy(elsewhere, file()));
    ASSERT_TRUE(bytes().contains("Program%20Options\\Pass%20Switch=0")) << bytes().constData();

    IniSettingsStore store(file());
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(store.read("KIV", "Program Options", "Pass Switch", "x"), "0");
    EXPECT_EQ(store.read("KIV", "Settings", "Player Name", "x"), " Duke, Nukem ");
    EXPECT_EQ(store.read("KIV", "Names", "Name1", "x"), "Grüße\n=;#[x]");
    EXPECT_EQ(store.read("KIV", "Settings", "Command", "x"), "@at start");
    EXPECT_EQ(bytes(), QString("[KIV/Names]\n"
                               "Name1=\"Grüße\\n=;#[x]\"\n"
                               "\n"
                               "[KIV/Program Options]\n"
                               "Pass Switch=0\n"
                               "\n"
                               "[KIV/Settings]\n"
                               "Command=@at start\n"
                               "Player Name=\" Duke, Nukem \"\n")
                           .toUtf8());
}

// An earlier-form file with a name no setting can have (a key ending in a
// backslash) is rewritten into a file that the next start reads; the line is
// left out and named once, never written as a damaged line.
TEST_F(SettingsStoreTest, AnEarlierNameNoSettingCanHaveIsLeftOutOfTheRewrite)
{
    put("[KIV]\nProgram%20Options\\Odd\\=x\nSettings\\First%20Run=1\n");
    {
        IniSettingsStore store(file());
        EXPECT_EQ(store.problem(), "");
        EXPECT_EQ(store.read("KIV", "Settings", "First Run", "x"), "1");
        EXPECT_EQ(store.rewriteNote(), "The settings file " + file() +
                                           " was in an earlier form and has been rewritten. These lines of it name no "
                                           "setting (a name begins or ends with a separator) and were left out:\r\n"
                                           "\r\nProgram%20Options\\Odd\\=x");
    }
    // What the next start reads.
    EXPECT_EQ(bytes(), "[KIV/Settings]\nFirst Run=1\n");
    const SettingsFileFormat::Parsed next = SettingsFileFormat::read(bytes());
    EXPECT_EQ(next.problem, "");
    EXPECT_FALSE(next.oldForm);

    // Nothing but such a line: the file is emptied, so the note comes once.
    put("[KIV]\nSettings\\\\B=2\n");
    IniSettingsStore only(file());
    EXPECT_EQ(only.problem(), "");
    EXPECT_NE(only.rewriteNote(), "");
    EXPECT_EQ(bytes(), "");
}

// Storing the value a key already holds leaves the file as it is; a new
// value rewrites it.
TEST_F(SettingsStoreTest, StoringTheValueAlreadyStoredLeavesTheFileAlone)
{
    // Arranged by hand, not in the order the writer puts keys.
    const QByteArray arranged = "[KIV/Settings]\nFile Filter=0\nFirst Run=1\nCurrent Build=1000\n";
    put(arranged);
    IniSettingsStore store(file());
    ASSERT_EQ(store.problem(), "");
    store.write("KIV", "Settings", "file filter", "0");
    store.write("KIV", "Settings", "First Run", "1");
    EXPECT_EQ(bytes(), arranged);

    store.write("KIV", "Settings", "File Filter", "1");
    EXPECT_EQ(bytes(), "[KIV/Settings]\nCurrent Build=1000\nFile Filter=1\nFirst Run=1\n");
    store.write("KIV", "Settings", "Player Name", "");
    EXPECT_TRUE(bytes().contains("\nPlayer Name=\n")) << bytes().constData();
}

// A file that exists but cannot be parsed is seen when it is opened, before
// any write, and kept byte for byte: every write and deletion is refused with
// an explanation that names the file.
TEST_F(SettingsStoreTest, ADamagedFileIsSeenAtOpeningAndKeptByteForByte)
{
    const QByteArray damaged = "[KIV]\nSettings\\First%20Run=1\nProgram%20Options\\Pass%20Switch=0\n"
                               "this line is no setting\n";
    put(damaged);
    IniSettingsStore store(file());
    EXPECT_EQ(store.problem(),
              "The settings file " + file() + " cannot be read (line 4: no \"=\" between a name and its value).");
    try {
        store.write("KIV", "Settings", "Window Top", "300");
        FAIL() << "the write was reported as done";
    } catch (const KivError &error) {
        EXPECT_EQ(error.number(), ErrNo::PathFileAccess);
        EXPECT_EQ(error.description(),
                  "The settings file " + file() +
                      " cannot be read (line 4: no \"=\" between a name and its value). It is left as it is. Repair "
                      "or remove it, or name another file with KIV_SETTINGS.");
    }
    EXPECT_THROW(store.deleteSection("KIV", "Settings"), KivError);
    EXPECT_THROW(store.deleteApplication("KIV"), KivError);
    EXPECT_EQ(store.read("KIV", "Settings", "First Run", "default"), "default") << "the run goes on its defaults";
    EXPECT_EQ(bytes(), damaged);

    for (const QByteArray &other :
         {QByteArray("[KIV/Settings\nFirst Run=1\n"), QByteArray("First Run=\"1\n"), QByteArray("Key=\"a\\qb\"\n"),
          QByteArray("Key=1\0\0\0", 8), QByteArray("Name=Gr\xFC\xDF\n")}) {
        put(other);
        IniSettingsStore again(file());
        EXPECT_NE(again.problem(), "") << other.constData();
        EXPECT_THROW(again.write("KIV", "Settings", "First Run", "1"), KivError);
        EXPECT_EQ(bytes(), other);
    }
}

// A file that a hand edit damages while KIV runs is found at the next write,
// which is refused, and kept from then on; no later write replaces it either.
TEST_F(SettingsStoreTest, AFileDamagedWhileOpenIsNeverOverwritten)
{
    put("[KIV/Settings]\nFirst Run=1\n");
    IniSettingsStore store(file());
    ASSERT_EQ(store.problem(), "");
    const QByteArray damaged = "[KIV/Settings]\nFirst Run=1\nthe player's half-typed line\n";
    put(damaged);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            store.write("KIV", "Settings", "Window Top", "300");
            ADD_FAILURE() << "the write was reported as done";
        } catch (const KivError &error) {
            EXPECT_EQ(error.number(), ErrNo::PathFileAccess);
            EXPECT_TRUE(error.description().contains("line 3: no \"=\" between a name and its value"))
                << error.description().toStdString();
        }
        EXPECT_EQ(bytes(), damaged);
    }
    EXPECT_NE(store.problem(), "");
    EXPECT_THROW(store.deleteSection("KIV", "Settings"), KivError);
    EXPECT_EQ(bytes(), damaged);
}

// Working in memory, the run stores what it likes and the file stays as it is.
TEST_F(SettingsStoreTest, AKeptFileIsLeftAloneWhileTheRunWorksInMemory)
{
    const QByteArray damaged = "[KIV/Settings]\nFirst Run\n";
    put(damaged);
    IniSettingsStore store(file());
    ASSERT_NE(store.problem(), "");
    store.workInMemory();
    EXPECT_NO_THROW(store.write("KIV", "Settings", "First Run", "1"));
    EXPECT_EQ(store.read("KIV", "Settings", "First Run", ""), "1");
    EXPECT_NO_THROW(store.deleteSection("KIV", "Settings"));
    EXPECT_EQ(store.read("KIV", "Settings", "First Run", "gone"), "gone");
    EXPECT_EQ(bytes(), damaged);
}

// Editors may save the file with a UTF-8 byte-order mark: it is read as the
// start of an ordinary file, and every later write and deletion succeeds.
TEST_F(SettingsStoreTest, AByteOrderMarkIsReadAsTheStartOfAnOrdinaryFile)
{
    for (const QByteArray &content : {QByteArray("\xEF\xBB\xBF[KIV/Settings]\nFirst Run=1\n"),
                                      QByteArray("\xEF\xBB\xBF[KIV]\nSettings\\First%20Run=1\n")}) {
        put(content);
        IniSettingsStore store(file());
        EXPECT_EQ(store.problem(), "");
        EXPECT_EQ(store.read("KIV", "Settings", "First Run", ""), "1");
        EXPECT_NO_THROW(store.write("KIV", "Settings", "Window Top", "300"));
        EXPECT_NO_THROW(store.write("KIV", "Names", "Name1", "Duke"));
        EXPECT_NO_THROW(store.deleteSection("KIV", "Names"));
        IniSettingsStore reopened(file());
        EXPECT_EQ(reopened.read("KIV", "Settings", "Window Top", ""), "300");
        EXPECT_EQ(reopened.read("KIV", "Settings", "First Run", ""), "1");
    }
}

// A folder that cannot be written for a while fails the writes of that
// while; once it can be written again, each operation reports its own success.
TEST_F(SettingsStoreTest, AFailureIsReportedOnlyForTheOperationThatFailed)
{
    IniSettingsStore store(file());
    store.write("KIV", "Settings", "First Run", "1");
    ASSERT_TRUE(QDir().rename(dir.filePath("sub"), dir.filePath("away")));
    QFile blocker(dir.filePath("sub"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(store.write("KIV", "Settings", "Window Top", "300"), KivError);

    ASSERT_TRUE(QFile::remove(dir.filePath("sub")));
    ASSERT_TRUE(QDir().rename(dir.filePath("away"), dir.filePath("sub")));
    EXPECT_NO_THROW(store.write("KIV", "Settings", "Window Left", "200"));
    EXPECT_NO_THROW(store.write("KIV", "Names", "Name1", "Duke"));
    EXPECT_NO_THROW(store.deleteSection("KIV", "Names"));
    EXPECT_NO_THROW(store.deleteApplication("KIV"));
    IniSettingsStore reopened(file());
    EXPECT_EQ(reopened.read("KIV", "Settings", "Window Left", "gone"), "gone");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeOpenedIsKept)
{
    QDir().mkpath(file());
    IniSettingsStore store(file());
    EXPECT_EQ(store.problem(), "The settings file " + file() + " cannot be opened (it is a folder).");
    EXPECT_THROW(store.write("KIV", "Settings", "First Run", "1"), KivError);
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

// A crash inside the settings file's locking can leave a lock file that no
// process holds, empty or half written: it is cleared at once rather than
// after the 30 seconds that make it count as stale.
TEST_F(SettingsStoreTest, ALockFileThatNoProcessHoldsIsClearedAtOnce)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const QString lock = file() + ".lock";
    for (const QByteArray &content :
         {QByteArray(), QByteArray("12"), QByteArray("not a number\n"), QByteArray::number(gone) + "\nkiv\nhost\n"}) {
        put("[KIV/Settings]\nFirst Run=1\n");
        QFile f(lock);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        IniSettingsStore store(file());
        EXPECT_FALSE(QFile::exists(lock)) << content.constData();
        EXPECT_NO_THROW(store.write("KIV", "Settings", "Window Top", "300"));
        EXPECT_EQ(store.read("KIV", "Settings", "First Run", ""), "1");
    }
}

TEST_F(SettingsStoreTest, ALockFileThatAProcessHoldsIsLeftAlone)
{
    put("[KIV/Settings]\nFirst Run=1\n");
    const QString lock = file() + ".lock";
    QFile held(lock);
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    ASSERT_EQ(flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    IniSettingsStore store(file());
    EXPECT_TRUE(QFile::exists(lock));
    EXPECT_EQ(store.read("KIV", "Settings", "First Run", ""), "1");
}

} // namespace
