// The screenshot scans over a real folder: the new ones after a launch, by
// their times to the second, and the rows of a folder's list, in whatever
// case their names are on disk.

#include "launcher/ScreenshotScan.h"
#include "platform/KivError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeAt(const QString &path, const QDateTime &time)
{
    ASSERT_TRUE(putFile(path, "shot"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QStringList rows(const QList<ScreenshotScan::Shot> &shots)
{
    QStringList out;
    for (const ScreenshotScan::Shot &shot : shots)
        out << shot.row + QLatin1Char('=') + shot.file;
    return out;
}

class ScreenshotScanTest : public ::testing::Test {
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    const QDateTime launch = QDateTime(QDate(2026, 12, 14), QTime(12, 0, 5));
};

TEST_F(ScreenshotScanTest, OnlyScreenshotsWrittenAfterTheLaunchSecondAreNew)
{
    writeAt(file("OLD0000.PCX"), launch.addSecs(-60));
    writeAt(file("DUKE0000.PCX"), launch.addMSecs(400)); // within the launch's own second
    writeAt(file("DUKE0001.PCX"), launch.addSecs(1));
    writeAt(file("Shot.Tga"), launch.addSecs(30));
    writeAt(file("duke0002.pcx"), launch.addSecs(2));
    writeAt(file("DUKE0003.PCXZ"), launch.addSecs(2)); // no screenshot's name
    writeAt(file("NOTES.TXT"), launch.addSecs(2));
    QDir().mkpath(file("FOLDER.PCX")); // a folder is no file

    const QStringList names = ScreenshotScan::listFolder(dir.path());
    EXPECT_EQ(names, (QStringList{"DUKE0000.PCX", "DUKE0001.PCX", "duke0002.pcx", "DUKE0003.PCXZ", "NOTES.TXT",
                                  "OLD0000.PCX", "Shot.Tga"}));
    const ScreenshotScan::NewShots found = ScreenshotScan::newerThan(dir.path(), names, launch);
    EXPECT_EQ(rows(found.shots),
              (QStringList{"duke0001.pcx=DUKE0001.PCX", "duke0002.pcx=duke0002.pcx", "shot.tga=Shot.Tga"}));
    EXPECT_TRUE(found.problems.isEmpty());
}

TEST_F(ScreenshotScanTest, AScreenshotGoneBeforeItsTimeIsReadIsNamedAndTheOthersGoOn)
{
    writeAt(file("DUKE0001.PCX"), launch.addSecs(5));
    const ScreenshotScan::NewShots found =
        ScreenshotScan::newerThan(dir.path(), {"DUKE0000.PCX", "DUKE0001.PCX"}, launch);
    EXPECT_EQ(rows(found.shots), QStringList{"duke0001.pcx=DUKE0001.PCX"});
    EXPECT_EQ(found.problems, QStringList{file("DUKE0000.PCX")});
}

TEST_F(ScreenshotScanTest, AFolderListShowsTheNamesUpperCasedAndKeepsTheFilesOnDisk)
{
    for (const char *name : {"shot.pcx", "title.TGA", "a.pcxz", "Map.Pcx", "readme.txt"})
        writeAt(file(QLatin1String(name)), launch);
    EXPECT_EQ(rows(ScreenshotScan::folderRows(ScreenshotScan::listFolder(dir.path()))),
              (QStringList{"MAP.PCX=Map.Pcx", "SHOT.PCX=shot.pcx", "TITLE.TGA=title.TGA"}));
    EXPECT_TRUE(ScreenshotScan::folderRows({"notes.txt"}).isEmpty());
}

TEST_F(ScreenshotScanTest, AFolderThatCannotBeReadThrowsWithTheHostsNumber)
{
    writeAt(file("plain"), launch);
    for (const QString &folder : {file("gone"), file("plain")}) {
        try {
            ScreenshotScan::listFolder(folder);
            ADD_FAILURE() << "no failure for " << folder.toStdString();
        } catch (const KivError &error) {
            EXPECT_EQ(error.number(), ErrNo::PathNotFound);
            EXPECT_TRUE(error.description().contains(folder));
        }
    }
}

} // namespace
