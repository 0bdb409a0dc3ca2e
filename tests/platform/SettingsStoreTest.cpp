#include "platform/IniSettingsStore.h"
#include "platform/KivError.h"

#include <QFile>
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

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReportedAsAStoreFailure)
{
    QFile::remove(file());
    QDir().mkpath(dir.filePath("ro"));
    const QString readOnlyFile = dir.filePath("ro/kiv.ini");
    QFile(dir.filePath("ro")).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile f(dir.filePath("ro/probe")); f.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    IniSettingsStore store(readOnlyFile);
    EXPECT_THROW(store.write("KIV", "Settings", "First Run", "1"), KivError);
    QFile(dir.filePath("ro")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
