#include "frame/PathHelpers.h"
#include "support/Fakes.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's examples, on the host's paths: the separator is "/", the
// host root stands where the program has a drive root, and a backslash is an
// ordinary character.
TEST(PathHelpers, SplitAtTheLastSeparator)
{
    const struct {
        const char *path;
        const char *fileName;
        const char *folder;
    } table[] = {
        {"/games/maps/E1L1.MAP", "E1L1.MAP", "/games/maps"},
        {"E1L1.MAP", "E1L1.MAP", ""},
        {"/games/maps/", "", "/games/maps"},
        {"/", "", ""},
        {"", "", ""},
        {"/Game.exe", "Game.exe", ""},
        {"maps/My Map.map", "My Map.map", "maps"},
        {"C:\\Maps\\E1L1.MAP", "C:\\Maps\\E1L1.MAP", ""},
    };
    for (const auto &row : table) {
        EXPECT_EQ(PathHelpers::GetFileName(QString::fromUtf8(row.path)), QString::fromUtf8(row.fileName)) << row.path;
        EXPECT_EQ(PathHelpers::GetFolder(QString::fromUtf8(row.path)), QString::fromUtf8(row.folder)) << row.path;
    }
}

TEST(PathHelpers, FileExistsForFilesFoldersAndTheRootOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("DUKE3D.GRP"));
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(PathHelpers::FileExists(dir.path()));
    EXPECT_TRUE(PathHelpers::FileExists(file));
    EXPECT_TRUE(PathHelpers::FileExists(QStringLiteral("/")));
    EXPECT_FALSE(PathHelpers::FileExists(QString()));
    EXPECT_FALSE(PathHelpers::FileExists(dir.filePath(QStringLiteral("missing.map"))));
    EXPECT_FALSE(PathHelpers::FileExists(dir.filePath(QStringLiteral("*.GRP")))) << "no wildcards";
}

TEST(PathHelpers, TheShortFormIsThePathItselfOrEmptyWhenMissing)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Program Files/Duke 3D"));
    QDir().mkpath(folder);
    EXPECT_EQ(PathHelpers::GetShortPath(folder), folder);
    EXPECT_EQ(PathHelpers::GetShortPath(dir.filePath(QStringLiteral("missing"))), QString());
    EXPECT_EQ(PathHelpers::GetShortPath(QString()), QString());
}

TEST(PathHelpers, DriveReadyWhenTheVolumeCanBeRead)
{
    QTemporaryDir dir;
    EXPECT_TRUE(PathHelpers::DriveReady(QStringLiteral("/")));
    EXPECT_TRUE(PathHelpers::DriveReady(dir.path()));
    EXPECT_FALSE(PathHelpers::DriveReady(QString()));
    EXPECT_FALSE(PathHelpers::DriveReady(dir.filePath(QStringLiteral("no/such/volume"))));
}

TEST(PathHelpers, PropertiesOnlyForAnExistingPath)
{
    QTemporaryDir dir;
    FakeDesktop desktop;
    PathHelpers::ShowFileProperties(desktop, dir.filePath(QStringLiteral("missing.map")));
    PathHelpers::ShowFileProperties(desktop, dir.path());
    EXPECT_EQ(desktop.properties, QStringList{dir.path()});
}

TEST(PathHelpers, TheFolderPickerKeepsTheRootsSeparatorOnly)
{
    ScriptedDialogs dialogs;
    dialogs.expectFolder(QStringLiteral("Choose"), QString())
        .expectFolder(QStringLiteral("Choose"), QStringLiteral("/"))
        .expectFolder(QStringLiteral("Choose"), QStringLiteral("/games/maps/"))
        .expectFolder(QStringLiteral("Choose"), QStringLiteral("/games/maps"));
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QString());
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QStringLiteral("/"));
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QStringLiteral("/games/maps"));
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QStringLiteral("/games/maps"));
}

} // namespace
