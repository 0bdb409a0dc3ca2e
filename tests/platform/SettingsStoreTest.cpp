#include "platform/IniSettingsStore.h"
#include "platform/KivError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("sub/kiv.ini")); }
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
    EXPECT_TRUE(text.contains("Window%20left=1200")) << text.constData();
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
    const QStringList values = {"",           "  ",          "SET BLASTER=A220 I5 D1 T6", " -MAP",
                                "a, b; c",    "\"quoted\"",  "C:\\Games\\Duke3D\\DUKE3D.EXE",
                                "@at start",  "trailing  ",  "/home/player/Duke 3D/duke3d.exe"};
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

} // namespace
