#include "platform/FileOperations.h"
#include "platform/KivError.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HostFiles : public ::testing::Test {
protected:
    HostFiles()
    {
        QDir(dir.path()).mkpath(QStringLiteral("from/maps"));
        QDir(dir.path()).mkpath(QStringLiteral("to"));
        put(QStringLiteral("from/E1L1.MAP"), "new map");
        put(QStringLiteral("from/DUKE3D.CFG"), "new cfg");
        put(QStringLiteral("from/maps/inner.map"), "inner");
        put(QStringLiteral("to/E1L1.MAP"), "old map");
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    void put(const QString &relative, const QByteArray &content)
    {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray content(const QString &relative) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every file under the folder with its content, to compare before and after.
    QStringList snapshot() const
    {
        QStringList all;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            all << QDir(dir.path()).relativeFilePath(file) + QLatin1Char('=') +
                       (QFileInfo(file).isDir() ? QByteArray("<dir>")
                                                : content(QDir(dir.path()).relativeFilePath(file)));
        }
        all.sort();
        return all;
    }
    void expectReplaceQuestion(const QString &target, const QString &source, Msg::Answer answer)
    {
        dialogs.expectMessageWith([target, source, answer](const MessageRequest &r) {
            EXPECT_EQ(r.title, QStringLiteral("Confirm File Replace"));
            EXPECT_EQ(r.text, target + QStringLiteral(" already exists.\r\n\r\nDo you want to replace it with ") +
                                  source + QLatin1Char('?'));
            EXPECT_EQ(r.buttons, Msg::YesNo);
            return answer;
        });
    }
    // A name longer than the file system takes: placing it fails half-way.
    QString unplaceable() const { return path(QStringLiteral("to/") + QString(300, QLatin1Char('n'))); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    HostFileOperations files{dialogs};
};

TEST_F(HostFiles, CopyAsksBeforeReplacingAndReplacesOnYes)
{
    expectReplaceQuestion(path("to/E1L1.MAP"), path("from/E1L1.MAP"), Msg::Yes);
    const FileOpOutcome outcome =
        files.copy(files.intoFolder({path("from/E1L1.MAP"), path("from/DUKE3D.CFG"), path("from/maps")}, path("to")));
    EXPECT_TRUE(outcome.done()) << outcome.message.toStdString();
    EXPECT_EQ(content("to/E1L1.MAP"), "new map");
    EXPECT_EQ(content("to/DUKE3D.CFG"), "new cfg");
    EXPECT_EQ(content("to/maps/inner.map"), "inner");
    EXPECT_EQ(content("from/E1L1.MAP"), "new map") << "a copy keeps its source";
    EXPECT_EQ(QDir(path("to")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3)
        << "no side files are left";
}

TEST_F(HostFiles, DecliningOneReplacementLeavesEveryFileAsItWas)
{
    put("to/DUKE3D.CFG", "old cfg");
    const QStringList before = snapshot();
    expectReplaceQuestion(path("to/E1L1.MAP"), path("from/E1L1.MAP"), Msg::Yes);
    expectReplaceQuestion(path("to/DUKE3D.CFG"), path("from/DUKE3D.CFG"), Msg::No);
    const FileOpOutcome outcome =
        files.move(files.intoFolder({path("from/E1L1.MAP"), path("from/DUKE3D.CFG")}, path("to")));
    EXPECT_EQ(outcome.result, FileOpOutcome::Declined);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(HostFiles, NotAskingReplacesSilently)
{
    EXPECT_TRUE(files.copy({{path("from/E1L1.MAP"), path("to/E1L1.MAP")}}, false).done());
    EXPECT_EQ(content("to/E1L1.MAP"), "new map");
}

TEST_F(HostFiles, AFolderIsNeverPutIntoItselfOrItsOwnFolders)
{
    const QStringList before = snapshot();
    for (const QString &target : {path("from/maps/maps"), path("from/maps/sub/maps"), path("from/maps")}) {
        for (bool moving : {false, true}) {
            const FileOpOutcome outcome =
                moving ? files.move({{path("from/maps"), target}}) : files.copy({{path("from/maps"), target}});
            EXPECT_EQ(outcome.result, FileOpOutcome::Failed) << target.toStdString();
            EXPECT_FALSE(outcome.message.isEmpty());
        }
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(HostFiles, AMissingSourceFailsBeforeAnythingChanges)
{
    const QStringList before = snapshot();
    const FileOpOutcome outcome =
        files.copy(files.intoFolder({path("from/DUKE3D.CFG"), path("from/GONE.MAP")}, path("to")));
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.errorNumber, ErrNo::FileNotFound);
    EXPECT_TRUE(outcome.message.contains(path("from/GONE.MAP")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(HostFiles, AMissingTargetFolderFailsWithPathNotFound)
{
    const FileOpOutcome outcome = files.copy({{path("from/E1L1.MAP"), path("nowhere/E1L1.MAP")}});
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.errorNumber, ErrNo::PathNotFound);
}

// The second item cannot be placed after the first one replaced a file: the
// replaced file comes back and nothing else is left behind.
TEST_F(HostFiles, ACopyThatFailsHalfWayTakesBackWhatItDid)
{
    const QStringList before = snapshot();
    expectReplaceQuestion(path("to/E1L1.MAP"), path("from/E1L1.MAP"), Msg::Yes);
    const FileOpOutcome outcome =
        files.copy({{path("from/E1L1.MAP"), path("to/E1L1.MAP")}, {path("from/DUKE3D.CFG"), unplaceable()}});
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_NE(outcome.errorNumber, 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(content("to/E1L1.MAP"), "old map");
}

TEST_F(HostFiles, AMoveThatFailsHalfWayPutsTheMovedFilesBack)
{
    const QStringList before = snapshot();
    const FileOpOutcome outcome =
        files.move({{path("from/maps"), path("to/maps")}, {path("from/DUKE3D.CFG"), unplaceable()}}, false);
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(content("from/maps/inner.map"), "inner");
}

TEST_F(HostFiles, MovesAndRenamesPlaceTheFilesAndRemoveTheSources)
{
    EXPECT_TRUE(files.move({{path("from/maps"), path("to/maps")}}).done());
    EXPECT_EQ(content("to/maps/inner.map"), "inner");
    EXPECT_FALSE(QFileInfo::exists(path("from/maps")));
    EXPECT_TRUE(files.rename(path("from/DUKE3D.CFG"), path("from/DUKE3D.OLD")).done());
    EXPECT_EQ(content("from/DUKE3D.OLD"), "new cfg");
    EXPECT_FALSE(QFileInfo::exists(path("from/DUKE3D.CFG")));
    EXPECT_EQ(files.rename(path("from/E1L1.MAP"), path("from/E1L1.MAP")).result, FileOpOutcome::Failed)
        << "a file cannot take its own place";
    EXPECT_EQ(content("from/E1L1.MAP"), "new map");
}

// Deleting moves to the desktop's trash, from where the player can take the
// file back; when one path cannot go, the ones already moved come back.
TEST_F(HostFiles, RemoveMovesToTheTrashAndAFailureBringsEverythingBack)
{
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    QDir().mkpath(path(QStringLiteral("data")));

    FileOpOutcome outcome = files.remove({path(QStringLiteral("from/E1L1.MAP"))});
    EXPECT_TRUE(outcome.done()) << outcome.message.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("from/E1L1.MAP"))));
    EXPECT_EQ(content(QStringLiteral("data/Trash/files/E1L1.MAP")), QByteArray("new map"));

    const QStringList before = snapshot();
    outcome = files.remove({path(QStringLiteral("from/DUKE3D.CFG")), path(QStringLiteral("from/none.map"))});
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.errorNumber, ErrNo::FileNotFound);
    EXPECT_EQ(snapshot(), before);

    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

} // namespace
