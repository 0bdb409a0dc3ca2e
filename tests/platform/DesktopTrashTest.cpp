#include "platform/DesktopTrash.h"
#include "platform/FileOperations.h"
#include "platform/KivError.h"
#include "support/EnvironmentValue.h"
#include "support/FileBytes.h"
#include "support/MountedFolder.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A player's maps folder, the working folder of the program (the maps
// folder's Default makes it so), and a home whose data folder is chosen by
// each test.
class Trash : public ::testing::Test {
protected:
    Trash() : oldFolder(QDir::currentPath())
    {
        QDir().mkpath(maps());
        put(maps() + "/E1L1.MAP", "map one");
        put(maps() + "/my level%.map", "map two");
        QDir::setCurrent(maps());
    }
    ~Trash() override { QDir::setCurrent(oldFolder); }

    QString maps() const { return dir.filePath(QStringLiteral("maps")); }
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    static void put(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(putFile(path, content));
    }
    static QByteArray content(const QString &path) { return fileBytes(path); }
    static QStringList entries(const QString &folder) { return folderEntries(folder); }
    static int mode(const QString &path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }
    FileOpOutcome remove(const QStringList &paths)
    {
        HostFileOperations files(dialogs, dir.filePath(QStringLiteral("journal")));
        return files.remove(paths);
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QString oldFolder;
};

const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 7));

} // namespace

// A fresh account has no ~/.local/share: the trash and its two folders are
// made (only the owner may enter them), and nothing appears in the folder
// the program works in.
TEST_F(Trash, AFreshAccountGetsItsHomeTrashMade)
{
    const EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(home() + "/.local/share"));
    const FileOpOutcome outcome = remove({maps() + "/E1L1.MAP"});
    ASSERT_TRUE(outcome.done()) << outcome.message.toStdString();
    const QString trash = home() + "/.local/share/Trash";
    EXPECT_EQ(content(trash + "/files/E1L1.MAP"), "map one");
    EXPECT_EQ(entries(maps()), QStringList{"my level%.map"});
    for (const QString &folder : {trash, trash + "/files", trash + "/info"})
        EXPECT_EQ(mode(folder), 0700) << folder.toStdString();
    const QByteArray info = content(trash + "/info/E1L1.MAP.trashinfo");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[Trash Info\\]\nPath=%1\nDeletionDate="
                                                  "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$")
                                       .arg(QRegularExpression::escape(maps() + "/E1L1.MAP")))
                    .match(QString::fromUtf8(info))
                    .hasMatch())
        << info.toStdString();
}

TEST_F(Trash, TheInfoFileRecordsTheEscapedPathAndATakenNameIsPassedOver)
{
    const EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(home()));
    put(home() + "/Trash/files/my level%.map", "an older one");
    put(home() + "/Trash/info/my level%.map.2.trashinfo", "another's");

    const DesktopTrash::Trashed placed = DesktopTrash::moveToTrash(maps() + "/my level%.map", when);
    EXPECT_EQ(placed.inTrash, home() + "/Trash/files/my level%.map.3");
    EXPECT_EQ(content(placed.inTrash), "map two");
    EXPECT_EQ(content(home() + "/Trash/files/my level%.map"), "an older one");
    EXPECT_EQ(content(placed.infoFile).toStdString(),
              "[Trash Info]\nPath=" + QFile::encodeName(maps()).toPercentEncoding("/").toStdString() +
                  "/my%20level%25.map\nDeletionDate=2024-03-09T14:05:07\n");

    ASSERT_TRUE(DesktopTrash::putBack(placed));
    EXPECT_EQ(content(maps() + "/my level%.map"), "map two");
    EXPECT_FALSE(QFile::exists(placed.infoFile));
}

// The data folder cannot hold a trash (a file stands where its folder would
// be, which stops root too): the deletion says so and deletes nothing, and no
// trash appears in the working folder.
TEST_F(Trash, WithNoTrashToUseNothingIsDeleted)
{
    put(home() + "/share", "a file, not a folder");
    const EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(home() + "/share"));
    const QStringList before = entries(maps());
    const FileOpOutcome outcome = remove({maps() + "/E1L1.MAP", maps() + "/my level%.map"});
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.errorNumber, ErrNo::PathNotFound);
    EXPECT_TRUE(outcome.message.contains(home() + "/share/Trash")) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.endsWith("Nothing was deleted.")) << outcome.message.toStdString();
    EXPECT_EQ(entries(maps()), before);
    EXPECT_EQ(content(maps() + "/E1L1.MAP"), "map one");
}

// A file on another file system goes to that file system's own trash, and
// the info file records its path from the top of it.
TEST_F(Trash, AFileOnAnotherFileSystemGoesToItsTopFolderTrash)
{
    const EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(home()));
    MountedFolder stick(dir.filePath(QStringLiteral("stick")), 1 << 20);
    if (!stick.effective())
        GTEST_SKIP() << "no file system can be mounted here (it needs root)";
    put(stick.path() + "/maps/DM1.MAP", "on the stick");
    const QString own = stick.path() + "/.Trash-" + QString::number(::getuid());

    const DesktopTrash::Trashed placed = DesktopTrash::moveToTrash(stick.path() + "/maps/DM1.MAP", when);
    EXPECT_EQ(placed.inTrash, own + "/files/DM1.MAP");
    EXPECT_EQ(content(placed.inTrash), "on the stick");
    EXPECT_EQ(mode(own), 0700);
    EXPECT_EQ(content(own + "/info/DM1.MAP.trashinfo"),
              "[Trash Info]\nPath=maps/DM1.MAP\nDeletionDate=2024-03-09T14:05:07\n");
    EXPECT_FALSE(QFileInfo::exists(home() + "/Trash"));

    // A shared ".Trash" with the sticky bit takes a folder per user; one
    // without it is not trusted.
    put(stick.path() + "/DM2.MAP", "two");
    QDir().mkpath(stick.path() + "/.Trash");
    ::chmod(QFile::encodeName(stick.path() + "/.Trash").constData(), 01777);
    EXPECT_EQ(DesktopTrash::moveToTrash(stick.path() + "/DM2.MAP", when).inTrash,
              stick.path() + "/.Trash/" + QString::number(::getuid()) + "/files/DM2.MAP");
    put(stick.path() + "/DM3.MAP", "three");
    ::chmod(QFile::encodeName(stick.path() + "/.Trash").constData(), 0777);
    EXPECT_EQ(DesktopTrash::moveToTrash(stick.path() + "/DM3.MAP", when).inTrash, own + "/files/DM3.MAP");
}

// A read-only medium has no trash: nothing is deleted, and a file already
// moved from elsewhere in the same deletion comes back.
TEST_F(Trash, AReadOnlyFileSystemRefusesAndTheDeletionIsTakenBack)
{
    const EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(home()));
    MountedFolder disc(dir.filePath(QStringLiteral("disc")), 1 << 20);
    if (!disc.effective())
        GTEST_SKIP() << "no file system can be mounted here (it needs root)";
    put(disc.path() + "/DM1.MAP", "on the disc");
    ASSERT_TRUE(disc.makeReadOnly());

    const FileOpOutcome outcome = remove({maps() + "/E1L1.MAP", disc.path() + "/DM1.MAP"});
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.errorNumber, ErrNo::PermissionDenied);
    EXPECT_TRUE(outcome.message.contains(disc.path())) << outcome.message.toStdString();
    EXPECT_EQ(content(maps() + "/E1L1.MAP"), "map one");
    EXPECT_EQ(content(disc.path() + "/DM1.MAP"), "on the disc");
    EXPECT_TRUE(entries(home() + "/Trash/files").isEmpty());
    EXPECT_TRUE(entries(home() + "/Trash/info").isEmpty());
}
