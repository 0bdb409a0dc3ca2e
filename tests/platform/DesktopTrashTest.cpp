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

namespace {

// What a top folder holds before an entry goes to its trash, and where the
// entry goes ("" where nothing may take it).
struct TopRow {
    const char *label;
    const char *shared;  // ".Trash": "sticky", "plain", "link" (to a sticky folder) or "" (none)
    bool foreignOwn;     // a ".Trash-<uid>" that another user owns
    const char *inTrash; // below the top; "<uid>" for the user's id
};

void PrintTo(const TopRow &row, std::ostream *os)
{
    *os << row.label;
}

class TopTrash : public Trash, public ::testing::WithParamInterface<TopRow> {
protected:
    QString top() const { return dir.filePath(QStringLiteral("top")); }
    // Makes the folder (with its trash folders) and gives it to another user;
    // false where that cannot be done.
    bool foreignTrash(const QString &folder)
    {
        for (const QString &sub : {folder + "/files", folder + "/info"})
            QDir().mkpath(sub);
        const uid_t other = ::getuid() + 1;
        for (const QString &path : {folder, folder + "/files", folder + "/info"})
            if (::chown(QFile::encodeName(path).constData(), other, other) != 0)
                return false;
        return true;
    }
};

} // namespace

// The trash of a file system's top folder, with the top named by the test,
// so no mount is needed: a sticky ".Trash" shared by every user takes a
// folder per user; a ".Trash" without the sticky bit, or a link, is not
// trusted; a ".Trash-<uid>" of another user is never used.
TEST_P(TopTrash, TheTopFolderTrashFollowsTheTrashRules)
{
    const TopRow &r = GetParam();
    const QString uid = QString::number(::getuid());
    put(top() + "/maps/DM1.MAP", "on the top");
    const QString shared = top() + "/.Trash";
    if (qstrcmp(r.shared, "link") == 0) {
        QDir().mkpath(dir.filePath("elsewhere"));
        ::chmod(QFile::encodeName(dir.filePath("elsewhere")).constData(), 01777);
        ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), shared));
    } else if (*r.shared) {
        QDir().mkpath(shared);
        ::chmod(QFile::encodeName(shared).constData(), qstrcmp(r.shared, "sticky") == 0 ? 01777 : 0777);
    }
    if (r.foreignOwn && !foreignTrash(top() + "/.Trash-" + uid))
        GTEST_SKIP() << "no folder can be given to another user here (it needs root)";

    if (!*r.inTrash) {
        EXPECT_THROW(DesktopTrash::moveToTopTrash(top() + "/maps/DM1.MAP", top(), when), KivError);
        EXPECT_EQ(content(top() + "/maps/DM1.MAP"), "on the top");
        EXPECT_TRUE(entries(top() + "/.Trash-" + uid + "/files").isEmpty());
        EXPECT_TRUE(entries(top() + "/.Trash-" + uid + "/info").isEmpty());
        return;
    }
    const DesktopTrash::Trashed placed = DesktopTrash::moveToTopTrash(top() + "/maps/DM1.MAP", top(), when);
    const QString trash = top() + "/" + QString::fromUtf8(r.inTrash).replace("<uid>", uid);
    EXPECT_EQ(placed.inTrash, trash + "/files/DM1.MAP");
    EXPECT_EQ(content(trash + "/files/DM1.MAP"), "on the top");
    EXPECT_EQ(content(trash + "/info/DM1.MAP.trashinfo"),
              "[Trash Info]\nPath=maps/DM1.MAP\nDeletionDate=2024-03-09T14:05:07\n");
    EXPECT_EQ(mode(trash), 0700);
    EXPECT_FALSE(QFileInfo::exists(top() + "/maps/DM1.MAP"));
    EXPECT_TRUE(entries(dir.filePath("elsewhere")).isEmpty());
}

// clang-format off
const TopRow topRows[] = {
    {"no trash yet", "", false, ".Trash-<uid>"},
    {"a sticky shared trash", "sticky", false, ".Trash/<uid>"},
    {"a shared trash without the sticky bit", "plain", false, ".Trash-<uid>"},
    {"a shared trash that is a link", "link", false, ".Trash-<uid>"},
    {"the own trash of another user", "", true, ""},
    {"the own trash of another user beside a sticky shared one", "sticky", true, ".Trash/<uid>"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TopFolders, TopTrash, ::testing::ValuesIn(topRows),
                         [](const ::testing::TestParamInfo<TopRow> &info) { return std::to_string(info.index); });

// A folder of the home's own file system bound elsewhere: the entry cannot
// be renamed across the mounts into the home trash, so it goes to the trash
// of the bound folder's top, and the home trash keeps nothing of it.
TEST_F(Trash, AFolderBoundFromTheHomesFileSystemUsesTheTrashOfItsMount)
{
    const EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(home()));
    put(dir.filePath("real/DM1.MAP"), "bound");
    MountedFolder bound = MountedFolder::binding(dir.filePath("real"), dir.filePath("bound"));
    if (!bound.effective())
        GTEST_SKIP() << "no folder can be bound here (it needs root)";
    const QString own = bound.path() + "/.Trash-" + QString::number(::getuid());

    const DesktopTrash::Trashed placed = DesktopTrash::moveToTrash(bound.path() + "/DM1.MAP", when);
    EXPECT_EQ(placed.inTrash, own + "/files/DM1.MAP");
    EXPECT_EQ(content(placed.inTrash), "bound");
    EXPECT_EQ(content(own + "/info/DM1.MAP.trashinfo"),
              "[Trash Info]\nPath=DM1.MAP\nDeletionDate=2024-03-09T14:05:07\n");
    EXPECT_FALSE(QFileInfo::exists(bound.path() + "/DM1.MAP"));
    EXPECT_TRUE(entries(home() + "/Trash/files").isEmpty());
    EXPECT_TRUE(entries(home() + "/Trash/info").isEmpty());
}
