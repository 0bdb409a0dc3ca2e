#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CaseResolver : public ::testing::Test {
protected:
    CaseResolver()
    {
        QDir(dir.path()).mkpath(QStringLiteral("games/DUKE3D"));
        make(QStringLiteral("games/DUKE3D/game.con"));
        make(QStringLiteral("games/duke3d.cfg"));
        make(QStringLiteral("games/My Maps.txt"));
    }

    void make(const QString &relative) { QFile(path(relative)).open(QIODevice::WriteOnly); }
    QString path(const QString &relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
};

TEST_F(CaseResolver, FindsEachComponentWithoutRegardToCase)
{
    const struct {
        const char *asked;
        const char *found;
    } table[] = {
        {"games/DUKE3D.CFG", "games/duke3d.cfg"},
        {"GAMES/duke3d/GAME.CON", "games/DUKE3D/game.con"},
        {"Games/my maps.TXT", "games/My Maps.txt"},
        {"games/duke3d.cfg", "games/duke3d.cfg"},
        // The first missing component keeps its spelling, and so does the rest.
        {"GAMES/NEW/File.TXT", "games/NEW/File.TXT"},
        {"games/DUKE3D/USER.CON", "games/DUKE3D/USER.CON"},
        {"GAMES/duke3d/", "games/DUKE3D/"},
    };
    for (const auto &row : table)
        EXPECT_EQ(FileSystem::resolveCase(path(QString::fromUtf8(row.asked))), path(QString::fromUtf8(row.found)))
            << row.asked;
}

TEST_F(CaseResolver, AnExactEntryWinsOverOneInAnotherCase)
{
    make(QStringLiteral("games/DUKE3D.CFG"));
    EXPECT_EQ(FileSystem::resolveCase(path(QStringLiteral("games/DUKE3D.CFG"))),
              path(QStringLiteral("games/DUKE3D.CFG")));
    EXPECT_EQ(FileSystem::resolveCase(path(QStringLiteral("games/duke3d.cfg"))),
              path(QStringLiteral("games/duke3d.cfg")));
}

TEST_F(CaseResolver, WorksOnRelativePathsAndEmptyText)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(FileSystem::resolveCase(QStringLiteral("GAMES/Duke3D.Cfg")), QStringLiteral("games/duke3d.cfg"));
    EXPECT_EQ(FileSystem::resolveCase(QStringLiteral("Duke3D.Cfg")), QStringLiteral("Duke3D.Cfg"));
    QDir::setCurrent(before);
    EXPECT_EQ(FileSystem::resolveCase(QString()), QString());
}

TEST_F(CaseResolver, ExistenceAndSizes)
{
    EXPECT_TRUE(FileSystem::exists(path(QStringLiteral("games"))));
    EXPECT_FALSE(FileSystem::exists(QString()));
    QFile f(path(QStringLiteral("games/duke3d.cfg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    EXPECT_EQ(FileSystem::fileSize(f.fileName()), 5);
    EXPECT_EQ(FileSystem::fileSize(path(QStringLiteral("games/none.txt"))), -1);
}

TEST_F(CaseResolver, MountPointsFileSystemsAndTheBytesOfATree)
{
    EXPECT_TRUE(FileSystem::isMountPoint(QStringLiteral("/")));
    EXPECT_FALSE(FileSystem::isMountPoint(path(QStringLiteral("games"))));
    QFile big(path(QStringLiteral("games/DUKE3D/big.grp")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(5000, 'x'));
    big.close();
    ASSERT_TRUE(QFile::link(path(QStringLiteral("games/DUKE3D/big.grp")), path(QStringLiteral("games/link.grp"))));
    // Links count nothing: their files are counted where they are.
    EXPECT_EQ(FileSystem::treeBytes(path(QStringLiteral("games"))), 5000);
    EXPECT_EQ(FileSystem::treeBytes(path(QStringLiteral("games/DUKE3D/big.grp"))), 5000);
    EXPECT_EQ(FileSystem::treeBytes(path(QStringLiteral("missing"))), 0);
    EXPECT_EQ(FileSystem::canonical(path(QStringLiteral("games/link.grp"))),
              QFileInfo(path(QStringLiteral("games/DUKE3D/big.grp"))).canonicalFilePath());
    EXPECT_EQ(FileSystem::canonical(QStringLiteral("/nowhere/../x")), QStringLiteral("/x"));
    EXPECT_TRUE(FileSystem::sameFileSystem(path(QStringLiteral("games")), path(QStringLiteral("games/DUKE3D"))));
    EXPECT_FALSE(FileSystem::sameFileSystem(path(QStringLiteral("games")), path(QStringLiteral("missing"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/nowhere"), path(QStringLiteral("dangling"))));
    EXPECT_TRUE(FileSystem::present(path(QStringLiteral("dangling"))));
    EXPECT_FALSE(FileSystem::exists(path(QStringLiteral("dangling"))));
    QTemporaryDir shm(QStringLiteral("/dev/shm/kiv-test-XXXXXX"));
    if (shm.isValid() && FileSystem::isMountPoint(QStringLiteral("/dev/shm"))) {
        EXPECT_FALSE(FileSystem::sameFileSystem(shm.path(), path(QStringLiteral("games"))));
    }
}

} // namespace
