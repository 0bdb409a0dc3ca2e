#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "support/MountedFolder.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/SteppedFileOperations.h"
#include "support/TextPrinting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    QTemporaryDir journals;
    ScriptedDialogs dialogs;
    HostFileOperations files{dialogs, journals.path()};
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

// A folder is not inside a sibling whose name merely begins with its own.
TEST_F(HostFiles, AFolderGoesIntoASiblingWhoseNameBeginsWithItsOwn)
{
    for (const QString &sibling : {QStringLiteral("from/maps2"), QStringLiteral("from/maps old")}) {
        QDir().mkpath(path(sibling));
        const FileOpOutcome outcome = files.copy({{path("from/maps"), path(sibling + QStringLiteral("/maps"))}});
        EXPECT_TRUE(outcome.done()) << sibling.toStdString() << ": " << outcome.message.toStdString();
        EXPECT_EQ(content(sibling + QStringLiteral("/maps/inner.map")), "inner");
    }
    QDir().mkpath(path("to/maps2"));
    EXPECT_TRUE(files.move({{path("from/maps"), path("to/maps2/maps")}}).done());
    EXPECT_EQ(content("to/maps2/maps/inner.map"), "inner");
    EXPECT_FALSE(QFileInfo::exists(path("from/maps")));
}

// Two sources of one name from different folders: the clash is asked about
// before anything changes, like a file already there.
TEST_F(HostFiles, TwoSourcesOfOneNameAreAskedAboutAndNoFileIsLost)
{
    QDir().mkpath(path("other"));
    put("other/DUKE3D.CFG", "other cfg");
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "move" : "copy");
        QFile::remove(path("to/DUKE3D.CFG"));
        const QStringList before = snapshot();
        const QList<Transfer> items = files.intoFolder({path("from/DUKE3D.CFG"), path("other/DUKE3D.CFG")}, path("to"));

        expectReplaceQuestion(path("to/DUKE3D.CFG"), path("other/DUKE3D.CFG"), Msg::No);
        FileOpOutcome outcome = moving ? files.move(items) : files.copy(items);
        EXPECT_EQ(outcome.result, FileOpOutcome::Declined);
        EXPECT_EQ(snapshot(), before);

        expectReplaceQuestion(path("to/DUKE3D.CFG"), path("other/DUKE3D.CFG"), Msg::Yes);
        outcome = moving ? files.move(items) : files.copy(items);
        EXPECT_TRUE(outcome.done()) << outcome.message.toStdString();
        EXPECT_EQ(content("to/DUKE3D.CFG"), "other cfg");
        EXPECT_EQ(content("from/DUKE3D.CFG"), "new cfg") << "the replaced one stays where it was";
        EXPECT_EQ(content("other/DUKE3D.CFG"), moving ? QByteArray("<missing>") : QByteArray("other cfg"));
        if (moving) {
            ASSERT_TRUE(QFile::rename(path("to/DUKE3D.CFG"), path("other/DUKE3D.CFG")));
        }
    }
    // Told not to ask, the later one still wins and the earlier one is kept.
    QFile::remove(path("to/DUKE3D.CFG"));
    EXPECT_TRUE(
        files.move(files.intoFolder({path("from/DUKE3D.CFG"), path("other/DUKE3D.CFG")}, path("to")), false).done());
    EXPECT_EQ(content("to/DUKE3D.CFG"), "other cfg");
    EXPECT_EQ(content("from/DUKE3D.CFG"), "new cfg");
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

// A copy or move that a file system refuses, in ways that stop root too: a
// small file system that fills up, and one that cannot be written at all.
struct Refusal {
    const char *label;
    bool readOnly; // else full
    bool moving;
    bool within;         // the source is on it too: the kernel copies, into its folder "to"
    const char *source;  // below the test's folder
    const char *message; // "<fs>" for the refusing file system's folder
};

void PrintTo(const Refusal &row, std::ostream *os)
{
    *os << row.label;
}

class RefusedFiles : public HostFiles, public ::testing::WithParamInterface<Refusal> {};

// The error of the kernel's own copy of one file to a new one (0 when it
// copied it all), the new one removed again.
int kernelCopyError(const QString &from, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    int error = in < 0 || out < 0 ? errno : 0;
    while (error == 0) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 20, 0);
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR)
            error = errno;
    }
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        ::close(out);
    ::unlink(QFile::encodeName(to).constData());
    return error;
}

// The message names the file as the player sees it, under its final name,
// never the hidden side file the copy is made under (which is gone by then),
// and everything is as it was.
TEST_P(RefusedFiles, TheMessageNamesThePlayersFile)
{
    const Refusal &r = GetParam();
    MountedFolder fs(path("fs"), 64 << 10);
    if (!fs.effective())
        GTEST_SKIP() << "no file system can be mounted here (it needs root)";
    QDir().mkpath(path("from/big"));
    put("from/big/BIG.GRP", QByteArray(1 << 20, 'g'));
    put("from/big/a.map", "small");
    const QString target = r.within ? path("fs/to") : fs.path();
    if (r.within) {
        // A group file that fits once on the small file system, not twice.
        QDir().mkpath(path("fs/from/big"));
        QDir().mkpath(target);
        put("fs/from/big/BIG.GRP", QByteArray(40 << 10, 'g'));
        put("fs/from/big/a.map", "small");
        const int error = kernelCopyError(path("fs/from/big/BIG.GRP"), path("fs/probe"));
        if (error != ENOSPC)
            GTEST_SKIP() << "the kernel's copy within a full tmpfs ends with \""
                         << (error ? qt_error_string(error).toStdString() : "no error")
                         << "\" here, not ENOSPC: the kernel's copy cannot be seen to fail";
    }
    if (r.readOnly) {
        ASSERT_TRUE(fs.makeReadOnly());
    }
    const QStringList before = snapshot();
    const Transfer item = files.intoFolder({path(QString::fromUtf8(r.source))}, target).first();
    const FileOpOutcome outcome = r.moving ? files.move({item}) : files.copy({item});
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.errorNumber, r.readOnly ? ErrNo::PermissionDenied : ErrNo::DiskFull);
    EXPECT_EQ(outcome.message.toStdString(), QString::fromUtf8(r.message).replace("<fs>", fs.path()).toStdString());
    EXPECT_EQ(snapshot(), before);
}

// clang-format off
const Refusal refusals[] = {
    {"a file copied onto a full disk", false, false, false, "from/big/BIG.GRP",
     "Cannot write <fs>/BIG.GRP: No space left on device."},
    {"a file moved onto a full disk", false, true, false, "from/big/BIG.GRP",
     "Cannot write <fs>/BIG.GRP: No space left on device."},
    {"a folder copied onto a full disk", false, false, false, "from/big",
     "Cannot write <fs>/big/BIG.GRP: No space left on device."},
    {"a file copied onto a read-only medium", true, false, false, "from/E1L1.MAP",
     "Cannot create <fs>/E1L1.MAP: Read-only file system."},
    {"a folder copied onto a read-only medium", true, false, false, "from/maps",
     "Cannot create the folder <fs>/maps: Read-only file system."},
    {"a folder moved onto a read-only medium", true, true, false, "from/maps",
     "Cannot create the folder <fs>/maps: Read-only file system."},
    {"a file copied within the disk it fills", false, false, true, "fs/from/big/BIG.GRP",
     "Cannot write <fs>/to/BIG.GRP: No space left on device."},
    {"a folder copied within the disk it fills", false, false, true, "fs/from/big",
     "Cannot write <fs>/to/big/BIG.GRP: No space left on device."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedFiles, ::testing::ValuesIn(refusals),
                         [](const ::testing::TestParamInfo<Refusal> &info) { return std::to_string(info.index); });

// The replaced folder cannot be removed once the copy is in place (a folder
// in it became read-only meanwhile): the message names it by the place the
// player knows, not by the hidden name it waits under.
TEST_F(HostFiles, AReplacedFolderThatCannotBeRemovedIsNamedByItsPlace)
{
    QDir().mkpath(path("to/maps/keep"));
    put("to/maps/keep/old.map", "old");
    SteppedFileOperations stepped(dialogs, journals.path());
    std::unique_ptr<ReadOnlyFolder> locked;
    stepped.onStep = [&](const char *point) {
        const QStringList aside =
            QDir(path("to")).entryList({QStringLiteral(".maps.kiv-old-*")}, QDir::Dirs | QDir::Hidden);
        if (qstrcmp(point, "committed") == 0 && aside.size() == 1)
            locked = std::make_unique<ReadOnlyFolder>(path("to/" + aside.first() + "/keep"));
    };
    const FileOpOutcome outcome = stepped.copy({{path("from/maps"), path("to/maps")}}, false);
    if (!locked || !locked->effective())
        GTEST_SKIP() << "no folder can be made read-only here";
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.message.toStdString(),
              ("Every file is in its new place, but the old " + path("to/maps") + " cannot be removed.").toStdString());
    EXPECT_EQ(content("to/maps/inner.map"), "inner");
}

// File operations that end the process at one named point, as a crash or a
// kill would, in a forked child.
class DyingFileOperations : public HostFileOperations {
public:
    DyingFileOperations(Dialogs &dialogs, const QString &journals, const char *point)
        : HostFileOperations(dialogs, journals), m_point(point)
    {
    }

protected:
    void reached(const char *point) override
    {
        if (qstrcmp(point, m_point) == 0)
            _exit(7);
    }

private:
    const char *m_point;
};

class InterruptedFiles : public HostFiles {
protected:
    // Runs the move in a child that dies at the point; true when it died there.
    bool moveDyingAt(const char *point, const QList<Transfer> &items)
    {
        const pid_t child = fork();
        if (child == 0) {
            ScriptedDialogs none;
            DyingFileOperations dying(none, journals.path(), point);
            dying.move(items, false);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 7;
    }
    // The files the journal folder and the target folders hold besides the player's.
    QStringList leftOver(const QStringList &folders) const
    {
        QStringList found = QDir(journals.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &folder : folders)
            for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                if (name.contains(QStringLiteral(".kiv-")))
                    found << name;
        return found;
    }
    // A folder on another file system than the test's, or empty.
    QString otherFileSystem()
    {
        struct stat here, there;
        if (!shm.isValid() || ::stat(QFile::encodeName(dir.path()).constData(), &here) != 0 ||
            ::stat(QFile::encodeName(shm.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
            return QString();
        return shm.path();
    }

    QTemporaryDir shm{QStringLiteral("/dev/shm/kiv-test-XXXXXX")};
};

// The source of a move across file systems is gone and the journal still
// there: the next start finishes the move and leaves no side file.
TEST_F(InterruptedFiles, AMoveAcrossFileSystemsKilledAfterTheSourceWentIsFinishedAtTheNextStart)
{
    const QString other = otherFileSystem();
    if (other.isEmpty())
        GTEST_SKIP() << "no second file system";
    QByteArray big(3 << 20, 'x');
    put("from/GAME.GRP", big);
    QFile old(other + QStringLiteral("/GAME.GRP"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old group");
    old.close();
    const QList<Transfer> items{{path("from/GAME.GRP"), other + QStringLiteral("/GAME.GRP")},
                                {path("from/maps"), other + QStringLiteral("/maps")}};
    ASSERT_TRUE(moveDyingAt("source-removed", items));
    EXPECT_FALSE(QFileInfo::exists(path("from/GAME.GRP")));
    EXPECT_FALSE(leftOver({other}).isEmpty()) << "the crash left its journal and the replaced file";

    EXPECT_TRUE(files.recoverInterrupted().isEmpty());
    QFile moved(other + QStringLiteral("/GAME.GRP"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), big);
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral("/maps/inner.map")));
    EXPECT_FALSE(QFileInfo::exists(path("from/maps")));
    EXPECT_EQ(leftOver({other}), QStringList());
}

// A kill before every item is in place: the next start takes everything back.
TEST_F(InterruptedFiles, AMoveKilledBeforeEveryItemIsInPlaceIsTakenBackAtTheNextStart)
{
    const QString other = otherFileSystem();
    if (other.isEmpty())
        GTEST_SKIP() << "no second file system";
    QDir().mkpath(other + QStringLiteral("/to"));
    QFile old(other + QStringLiteral("/to/E1L1.MAP"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old map");
    old.close();
    const QStringList before = snapshot();
    for (const char *point : {"journal", "aside", "copied", "placed"}) {
        SCOPED_TRACE(point);
        ASSERT_TRUE(moveDyingAt(point, {{path("from/E1L1.MAP"), other + QStringLiteral("/to/E1L1.MAP")},
                                        {path("from/DUKE3D.CFG"), other + QStringLiteral("/to/DUKE3D.CFG")}}));
        EXPECT_TRUE(files.recoverInterrupted().isEmpty());
        EXPECT_EQ(snapshot(), before);
        QFile target(other + QStringLiteral("/to/E1L1.MAP"));
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), "old map");
        EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral("/to/DUKE3D.CFG")));
        EXPECT_EQ(leftOver({other + QStringLiteral("/to")}), QStringList());
    }
}

// Within one file system a replace moves the old file aside: a kill there
// leaves the target missing until the next start brings it back.
TEST_F(InterruptedFiles, AReplaceKilledWithTheOldFileAsideGetsItBackAtTheNextStart)
{
    const QStringList before = snapshot();
    ASSERT_TRUE(moveDyingAt("aside", {{path("from/E1L1.MAP"), path("to/E1L1.MAP")}}));
    EXPECT_FALSE(QFileInfo::exists(path("to/E1L1.MAP")));
    EXPECT_TRUE(files.recoverInterrupted().isEmpty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(leftOver({path("to")}), QStringList());

    ASSERT_TRUE(moveDyingAt("committed", {{path("from/E1L1.MAP"), path("to/E1L1.MAP")}}));
    EXPECT_TRUE(files.recoverInterrupted().isEmpty());
    EXPECT_EQ(content("to/E1L1.MAP"), "new map");
    EXPECT_FALSE(QFileInfo::exists(path("from/E1L1.MAP")));
    EXPECT_EQ(leftOver({path("to")}), QStringList());
}

// A kill while the journal is first written (here the system ends the
// process as the journal outgrows the files it may write) leaves its lock
// and a half journal; the next start removes both and nothing else changed.
TEST_F(InterruptedFiles, AKillWhileTheJournalIsWrittenLeavesNothingAfterTheNextStart)
{
    const QStringList before = snapshot();
    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        ScriptedDialogs none;
        HostFileOperations dying(none, journals.path());
        dying.copy({{path("from/DUKE3D.CFG"), path("to/DUKE3D.CFG")}}, false);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    const QStringList left = QDir(journals.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_TRUE(left.first().endsWith(QStringLiteral(".lock")) || left.last().endsWith(QStringLiteral(".lock")))
        << left.join(' ').toStdString();

    EXPECT_TRUE(files.recoverInterrupted().isEmpty());
    EXPECT_EQ(leftOver({path("to")}), QStringList());
    EXPECT_EQ(snapshot(), before);
}

// A lock without its journal (also what a kill between removing a journal
// and its lock leaves) goes at the next start, unless a running operation
// holds it.
TEST_F(InterruptedFiles, ALockWithoutItsJournalGoesUnlessARunningOperationHoldsIt)
{
    const QString lone = journals.filePath(QStringLiteral("0d5b0a7e.lock"));
    const QString held = journals.filePath(QStringLiteral("6c1f2e9a.lock"));
    for (const QString &lock : {lone, held})
        ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    EXPECT_TRUE(files.recoverInterrupted().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(lone));
    EXPECT_TRUE(QFileInfo::exists(held));
    ::close(holder);
    EXPECT_TRUE(files.recoverInterrupted().isEmpty());
    EXPECT_EQ(leftOver({}), QStringList());
}

// A move across file systems copies, and the sources go once every item is
// in place.
TEST_F(InterruptedFiles, AMoveAcrossFileSystemsPlacesEveryItemAndRemovesTheSources)
{
    const QString other = otherFileSystem();
    if (other.isEmpty())
        GTEST_SKIP() << "no second file system";
    const FileOpOutcome outcome =
        files.move(files.intoFolder({path("from/maps"), path("from/DUKE3D.CFG")}, other), false);
    EXPECT_TRUE(outcome.done()) << outcome.message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral("/maps/inner.map")));
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral("/DUKE3D.CFG")));
    EXPECT_FALSE(QFileInfo::exists(path("from/maps")));
    EXPECT_FALSE(QFileInfo::exists(path("from/DUKE3D.CFG")));
    EXPECT_EQ(leftOver({other}), QStringList());
}

// A progress that records what it is told, on which thread, and cancels once
// the test says so.
class RecordingProgress : public FileOpProgress {
public:
    std::atomic<bool> cancelNow{false};
    std::atomic<bool> cancelled{false};
    // Calls since the one that cancelled: the operation takes a Cancel as
    // that call returns, so from the next call on it knows.
    std::atomic<int> heardSinceCancel{0};
    qint64 done = 0, total = 0;
    qsizetype itemsDone = 0, items = 0;
    QStringList files;
    int calls = 0;
    int offThread = 0;    // calls that came on another thread than the one that made it
    QStringList failures; // "<source>: <message>" of each item told as failed

    bool going(const FileOpState &state) override
    {
        ++calls;
        offThread += QThread::currentThread() != m_thread;
        done = state.done;
        total = state.total;
        itemsDone = state.itemsDone;
        items = state.items;
        if (!state.current.isEmpty() && (files.isEmpty() || files.last() != state.current))
            files << state.current;
        if (cancelled)
            ++heardSinceCancel;
        if (cancelNow)
            cancelled = true;
        return !cancelNow;
    }
    void itemFailed(const Transfer &item, const FileOpOutcome &outcome) override
    {
        offThread += QThread::currentThread() != m_thread;
        failures << QFileInfo(item.from).fileName() + QStringLiteral(": ") + outcome.message;
    }

private:
    const QThread *m_thread = QThread::currentThread();
};

// Waits until the operation has taken the progress's Cancel (a deadline of a
// few seconds keeps a broken build from hanging).
void waitUntilTheCancelIsTaken(const RecordingProgress &progress)
{
    QDeadlineTimer deadline(5000);
    while (progress.heardSinceCancel == 0 && !deadline.hasExpired())
        QThread::msleep(1);
}

// File operations that stop the n-th time they reach a point (by default
// after the n-th file copied) until they have taken the progress's Cancel,
// so that the Cancel lands there.
class HaltingFileOperations : public HostFileOperations {
public:
    HaltingFileOperations(Dialogs &dialogs, const QString &journals, RecordingProgress &progress, int atFile,
                          const char *point = "file-copied")
        : HostFileOperations(dialogs, journals), m_progress(progress), m_atFile(atFile), m_point(point)
    {
    }
    std::atomic<int> timesReached{0};

protected:
    void reached(const char *point) override
    {
        if (qstrcmp(point, m_point) != 0 || ++timesReached != m_atFile)
            return;
        m_progress.cancelNow = true;
        waitUntilTheCancelIsTaken(m_progress);
    }

private:
    RecordingProgress &m_progress;
    int m_atFile;
    const char *m_point;
};

class WatchedFiles : public InterruptedFiles {
protected:
    WatchedFiles()
    {
        for (int i = 0; i < 8; ++i)
            put(QStringLiteral("from/maps/level%1.map").arg(i), QByteArray(300000 + i, char('a' + i)));
    }
};

TEST_F(WatchedFiles, AWatchedCopyTellsTheBytesAndFilesAndPlacesEverything)
{
    RecordingProgress progress;
    const FileOpOutcome outcome =
        files.copyWatched(files.intoFolder({path("from/maps"), path("from/DUKE3D.CFG")}, path("to")), false, progress);
    ASSERT_TRUE(outcome.done()) << outcome.message.toStdString();
    EXPECT_EQ(content("to/maps/level7.map"), QByteArray(300007, 'h'));
    EXPECT_EQ(content("to/DUKE3D.CFG"), "new cfg");
    EXPECT_EQ(content("from/maps/level7.map"), QByteArray(300007, 'h'));
    EXPECT_EQ(leftOver({path("to")}), QStringList());
    // Every byte counted once; the progress hears of it while the copy runs
    // or the copy was over before the first look.
    const qint64 all = 8 * 300000 + 28 + 5 + 7;
    EXPECT_TRUE(progress.calls == 0 || progress.total == all) << progress.total;
    EXPECT_LE(progress.done, all);
}

TEST_F(WatchedFiles, CancelInTheMiddleOfACopyAcrossFileSystemsLeavesNothingBehind)
{
    const QString other = otherFileSystem();
    if (other.isEmpty())
        GTEST_SKIP() << "no second file system";
    QFile old(other + QStringLiteral("/E1L1.MAP"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old map");
    old.close();
    const QStringList before = snapshot();
    RecordingProgress progress;
    HaltingFileOperations halting(dialogs, journals.path(), progress, 3);
    const FileOpOutcome outcome =
        halting.copyWatched(halting.intoFolder({path("from/E1L1.MAP"), path("from/maps")}, other), false, progress);
    EXPECT_EQ(outcome.result, FileOpOutcome::Cancelled);
    EXPECT_EQ(halting.timesReached, 3);
    EXPECT_GT(progress.done, 0);
    EXPECT_EQ(progress.total, 8 * 300000 + 28 + 5 + 7);
    EXPECT_EQ(snapshot(), before);
    // The replaced map is back, nothing of the copy is left aside.
    QFile target(other + QStringLiteral("/E1L1.MAP"));
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "old map");
    EXPECT_EQ(QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("E1L1.MAP")});
    EXPECT_EQ(leftOver({other}), QStringList());
}

TEST_F(WatchedFiles, CancelInTheMiddleOfAMoveAcrossFileSystemsKeepsTheSources)
{
    const QString other = otherFileSystem();
    if (other.isEmpty())
        GTEST_SKIP() << "no second file system";
    const QStringList before = snapshot();
    RecordingProgress progress;
    HaltingFileOperations halting(dialogs, journals.path(), progress, 5);
    const FileOpOutcome outcome = halting.moveWatched(halting.intoFolder({path("from/maps")}, other), false, progress);
    EXPECT_EQ(outcome.result, FileOpOutcome::Cancelled);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(leftOver({other}), QStringList());
}

// Which threads counted which paths, and a Cancel that the count waits for.
struct CountWatch {
    static inline QMutex lock;
    static inline QStringList counted;
    static inline int onCallingThread = 0;
    // Cancels once the first path is being counted.
    static inline RecordingProgress *cancelling = nullptr;

    static void record(const QString &path)
    {
        {
            QMutexLocker hold(&lock);
            counted << QFileInfo(path).fileName();
            if (QThread::currentThread() == qApp->thread())
                ++onCallingThread;
        }
        if (cancelling && !cancelling->cancelNow.exchange(true))
            waitUntilTheCancelIsTaken(*cancelling);
    }
    CountWatch() { FileSystem::watchTreeBytes(&CountWatch::record); }
    ~CountWatch()
    {
        FileSystem::watchTreeBytes(nullptr);
        counted.clear();
        onCallingThread = 0;
        cancelling = nullptr;
    }
};

// Each path's bytes are counted once, on a thread of the layer's own, and a
// watched copy given them counts nothing again; a Cancel ends the count.
TEST_F(WatchedFiles, TheBytesAreCountedOnAThreadOfTheirOwnAndOnlyOnce)
{
    const CountWatch watch;
    const qint64 maps = 8 * 300000 + 28 + 5;
    RecordingProgress progress;
    const QList<qint64> bytes =
        files.countWatched({path("from/maps"), path("from/DUKE3D.CFG"), path("from/NONE.MAP")}, progress);
    EXPECT_EQ(bytes, (QList<qint64>{maps, 7, 0}));
    EXPECT_EQ(CountWatch::counted, (QStringList{"maps", "DUKE3D.CFG", "NONE.MAP"}));
    EXPECT_EQ(CountWatch::onCallingThread, 0);

    CountWatch::counted.clear();
    QList<Transfer> items = files.intoFolder({path("from/maps"), path("from/DUKE3D.CFG")}, path("to"));
    items[0].bytes = maps;
    items[1].bytes = 7;
    ASSERT_TRUE(files.copyWatched(items, false, progress).done());
    EXPECT_EQ(CountWatch::counted, QStringList());
    EXPECT_TRUE(progress.calls == 0 || progress.total == maps + 7) << progress.total;
    EXPECT_EQ(content("to/maps/level7.map"), QByteArray(300007, 'h'));

    RecordingProgress cancelling;
    CountWatch::cancelling = &cancelling;
    EXPECT_EQ(files.countWatched({path("from/maps"), path("from/DUKE3D.CFG")}, cancelling), (QList<qint64>{maps, 0}));
    EXPECT_TRUE(cancelling.cancelled);
}

// A look at the files runs on a thread of the layer's own while the progress
// is told; a Cancel sets the job's stop flag, which it sees between files.
TEST_F(WatchedFiles, ALookRunsOnAThreadOfItsOwnAndStopsAtACancel)
{
    RecordingProgress progress;
    std::atomic<int> onCallingThread{0}, looked{0};
    const QThread *calling = QThread::currentThread();
    files.lookWatched(
        [&](const std::atomic<bool> &stop) {
            EXPECT_FALSE(stop);
            onCallingThread += QThread::currentThread() == calling;
            ++looked;
        },
        progress);
    EXPECT_EQ(looked, 1);
    EXPECT_EQ(onCallingThread, 0);

    RecordingProgress cancelling;
    cancelling.cancelNow = true;
    bool stopped = false;
    files.lookWatched(
        [&](const std::atomic<bool> &stop) {
            // Each file of the look takes a moment; the progress is told
            // meanwhile and cancels.
            for (int file = 0; file < 500 && !stop; ++file)
                QThread::msleep(10);
            stopped = stop;
        },
        cancelling);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(cancelling.cancelled);
}

TEST_F(HostFiles, AFolderReachedThroughALinkIsNeverPutIntoItself)
{
    ASSERT_TRUE(QFile::link(path("from/maps"), path("to/inside")));
    const QStringList before = snapshot();
    const FileOpOutcome outcome = files.copy(files.intoFolder({path("from")}, path("to/inside")), false);
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.errorNumber, ErrNo::PathFileAccess);
    // Refused before anything is made, not halted by a path grown too long.
    EXPECT_EQ(outcome.message,
              "Cannot put the folder " + path("from") + " into itself or into one of its own folders.");
    EXPECT_EQ(snapshot(), before);
}

} // namespace

// Runs over many items: each item goes or fails on its own, one journal and
// one thread serve the whole run, a Cancel keeps the items before the one
// under way, and a kill anywhere is put right at the next start.
class RunFiles : public WatchedFiles {
protected:
    static constexpr int runFiles = 12;

    RunFiles()
    {
        QDir(dir.path()).mkpath(QStringLiteral("run"));
        for (int i = 0; i < runFiles; ++i)
            put(runFile(i), QByteArray(2000 + i, char('A' + i)));
    }
    static QString runFile(int i) { return QStringLiteral("run/MAP%1.MAP").arg(i, 2, 10, QLatin1Char('0')); }

    // Every file of the run's folder into the target folder, in order.
    QList<RunItem> runInto(const QString &target, bool ask = false) const
    {
        QList<RunItem> items;
        for (int i = 0; i < runFiles; ++i)
            items.append({files.intoFolder({path(runFile(i))}, target).first(), ask});
        return items;
    }
    // Where each file of the run is now: the folders that hold it whole.
    QStringList whereEachIs(const QString &target) const
    {
        QStringList where;
        for (int i = 0; i < runFiles; ++i) {
            const QByteArray bytes(2000 + i, char('A' + i));
            QStringList at;
            for (const QString &folder : {path(QStringLiteral("run")), target}) {
                QFile f(folder + QLatin1Char('/') + QFileInfo(runFile(i)).fileName());
                if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes)
                    at << (folder == target ? QStringLiteral("target") : QStringLiteral("source"));
            }
            where << at.join(QLatin1Char('+'));
        }
        return where;
    }
    static QStringList repeated(const QString &where, int count) { return QStringList(count, where); }
};

static QList<FileOpOutcome::Result> resultsOf(const QList<FileOpOutcome> &outcomes)
{
    QList<FileOpOutcome::Result> results;
    for (const FileOpOutcome &o : outcomes)
        results << o.result;
    return results;
}

struct RunRow {
    const char *label;
    bool moving;
    bool otherFileSystem;
};

void PrintTo(const RunRow &row, std::ostream *os)
{
    *os << row.label;
}

class RunKinds : public RunFiles, public ::testing::WithParamInterface<RunRow> {
protected:
    QString target()
    {
        if (!GetParam().otherFileSystem)
            return path(QStringLiteral("to"));
        return otherFileSystem();
    }
};

const RunRow runRows[] = {
    {"a copy within one file system", false, false},
    {"a move within one file system", true, false},
    {"a copy to another file system", false, true},
    {"a move to another file system", true, true},
};

// Each item is checked and asked about just before it goes, a failure is
// told on the calling thread and the run goes on; a No leaves that item.
TEST_P(RunKinds, EachItemGoesOrFailsOnItsOwn)
{
    const RunRow &r = GetParam();
    const QString to = target();
    if (to.isEmpty())
        GTEST_SKIP() << "no second file system";
    QList<RunItem> items = runInto(to, true).mid(0, 4);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("run/PIPE.MAP")).constData(), 0600), 0);
    items.insert(1, {files.intoFolder({path("run/GONE.MAP")}, to).first(), true});
    items.insert(2, {files.intoFolder({path("run/PIPE.MAP")}, to).first(), true});
    for (const char *taken : {"MAP02.MAP", "MAP03.MAP"}) {
        QFile f(to + QLatin1Char('/') + QLatin1String(taken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the player's own");
    }
    expectReplaceQuestion(to + "/MAP02.MAP", path("run/MAP02.MAP"), Msg::No);
    expectReplaceQuestion(to + "/MAP03.MAP", path("run/MAP03.MAP"), Msg::Yes);
    RecordingProgress progress;
    const QList<FileOpOutcome> outcomes = files.runWatched(items, r.moving, progress);
    dialogs.verify();

    // A pipe is no file to copy; a move within one file system only renames it.
    const bool pipeMoves = r.moving && !r.otherFileSystem;
    EXPECT_EQ(resultsOf(outcomes),
              (QList<FileOpOutcome::Result>{FileOpOutcome::Done, FileOpOutcome::Failed,
                                            pipeMoves ? FileOpOutcome::Done : FileOpOutcome::Failed,
                                            FileOpOutcome::Done, FileOpOutcome::Declined, FileOpOutcome::Done}));
    QStringList failures{"GONE.MAP: Cannot find " + path("run/GONE.MAP") + "."};
    if (!pipeMoves)
        failures << "PIPE.MAP: Cannot copy " + path("run/PIPE.MAP") + ": it is not a file or a folder.";
    EXPECT_EQ(progress.failures, failures);
    EXPECT_EQ(progress.offThread, 0);

    const QString moved = r.moving ? QStringLiteral("target") : QStringLiteral("source+target");
    EXPECT_EQ(whereEachIs(to).mid(0, 4), (QStringList{moved, moved, "source", moved}));
    QFile kept(to + "/MAP02.MAP");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the player's own");
    EXPECT_EQ(leftOver({to, path("run")}), QStringList());
}

// A Cancel takes back the item under way and keeps those before it; the
// rest stay where they were.
TEST_P(RunKinds, CancelKeepsTheItemsBeforeTheOneUnderWay)
{
    const RunRow &r = GetParam();
    const QString to = target();
    if (to.isEmpty())
        GTEST_SKIP() << "no second file system";
    RecordingProgress progress;
    // A move within one file system copies nothing: its Cancel comes once
    // the third item is in place, and the fourth does not go.
    const bool renames = r.moving && !r.otherFileSystem;
    HaltingFileOperations halting(dialogs, journals.path(), progress, 3, renames ? "placed" : "file-copied");
    const QList<FileOpOutcome> outcomes = halting.runWatched(runInto(to), r.moving, progress);
    ASSERT_EQ(outcomes.size(), runFiles);
    const int kept = renames ? 3 : 2;
    for (int i = 0; i < runFiles; ++i)
        EXPECT_EQ(outcomes.at(i).result, i < kept ? FileOpOutcome::Done : FileOpOutcome::Cancelled) << i;
    const QString placed = r.moving ? QStringLiteral("target") : QStringLiteral("source+target");
    EXPECT_EQ(whereEachIs(to), repeated(placed, kept) + repeated("source", runFiles - kept));
    EXPECT_EQ(progress.offThread, 0);
    EXPECT_EQ(leftOver({to, path("run")}), QStringList());
}

// Once every item is copied, the copies go on disk together before any
// takes its name. A Cancel then takes back only the item under way, the
// last, and the items before it are placed.
TEST_P(RunKinds, ACancelWhileTheCopiesGoOnDiskTakesBackOnlyTheLastItem)
{
    const RunRow &r = GetParam();
    const QString to = target();
    if (to.isEmpty())
        GTEST_SKIP() << "no second file system";
    RecordingProgress progress;
    HaltingFileOperations halting(dialogs, journals.path(), progress, 1, "synced");
    const QList<FileOpOutcome> outcomes = halting.runWatched(runInto(to), r.moving, progress);
    ASSERT_EQ(halting.timesReached, 1) << "the run did not put its copies on disk";
    ASSERT_EQ(outcomes.size(), runFiles);
    for (int i = 0; i < runFiles; ++i)
        EXPECT_EQ(outcomes.at(i).result, i < runFiles - 1 ? FileOpOutcome::Done : FileOpOutcome::Cancelled) << i;
    const QString placed = r.moving ? QStringLiteral("target") : QStringLiteral("source+target");
    EXPECT_EQ(whereEachIs(to), repeated(placed, runFiles - 1) + repeated("source", 1));
    EXPECT_EQ(progress.offThread, 0);
    EXPECT_EQ(leftOver({to, path("run")}), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Runs, RunKinds, ::testing::ValuesIn(runRows),
                         [](const ::testing::TestParamInfo<RunRow> &info) { return std::to_string(info.index); });

// Ends the process at the n-th time it reaches a named point, as a kill
// would, in a forked child.
class DyingAtFileOperations : public HostFileOperations {
public:
    DyingAtFileOperations(Dialogs &dialogs, const QString &journals, const char *point, int nth)
        : HostFileOperations(dialogs, journals), m_point(point), m_nth(nth)
    {
    }

protected:
    void reached(const char *point) override
    {
        if (qstrcmp(point, m_point) == 0 && ++m_seen == m_nth)
            _exit(7);
    }

private:
    const char *m_point;
    int m_nth;
    std::atomic<int> m_seen{0};
};

struct KilledRun {
    const char *label;
    bool moving;
    bool otherFileSystem;
    const char *point;
    int nth;
    bool finished; // the next start finishes the run; else it takes it back
};

void PrintTo(const KilledRun &row, std::ostream *os)
{
    *os << row.label;
}

class KilledRuns : public RunFiles, public ::testing::WithParamInterface<KilledRun> {};

// A kill anywhere in a run loses no file, doubles none and leaves none
// half-written: the next start takes the run back, or finishes it once
// every item was in place.
TEST_P(KilledRuns, TheNextStartPutsItRightWithNothingLost)
{
    const KilledRun &r = GetParam();
    const QString to = r.otherFileSystem ? otherFileSystem() : path(QStringLiteral("to"));
    if (to.isEmpty())
        GTEST_SKIP() << "no second file system";
    // Two targets are there already: the run replaces them.
    for (const char *taken : {"MAP01.MAP", "MAP07.MAP"}) {
        QFile f(to + QLatin1Char('/') + QLatin1String(taken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("replaced");
    }
    const QStringList before = whereEachIs(to);
    const QList<RunItem> items = runInto(to);
    const pid_t child = fork();
    if (child == 0) {
        ScriptedDialogs none;
        DyingAtFileOperations dying(none, journals.path(), r.point, r.nth);
        RecordingProgress progress;
        dying.runWatched(items, r.moving, progress);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << "the run did not reach " << r.point;

    EXPECT_EQ(files.recoverInterrupted(), QStringList());
    const QString placed = r.moving ? QStringLiteral("target") : QStringLiteral("source+target");
    EXPECT_EQ(whereEachIs(to), r.finished ? repeated(placed, runFiles) : before);
    for (const char *taken : {"MAP01.MAP", "MAP07.MAP"}) {
        QFile f(to + QLatin1Char('/') + QLatin1String(taken));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll() == "replaced", !r.finished) << taken;
    }
    EXPECT_EQ(leftOver({to, path("run")}), QStringList());
}

// clang-format off
const KilledRun killedRuns[] = {
    {"a copy killed while copying", false, false, "copied", 5, false},
    {"a copy killed with a target aside", false, false, "aside", 2, false},
    {"a copy killed while placing", false, false, "placed", 6, false},
    {"a copy killed once placed", false, false, "committed", 1, true},
    {"a move killed while placing", true, false, "placed", 6, false},
    {"a move killed once placed", true, false, "committed", 1, true},
    {"a move to another file system killed while copying", true, true, "file-copied", 5, false},
    {"a move to another file system killed while placing", true, true, "placed", 6, false},
    {"a move to another file system killed as its sources go", true, true, "source-removed", 4, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Runs, KilledRuns, ::testing::ValuesIn(killedRuns),
                         [](const ::testing::TestParamInfo<KilledRun> &info) { return std::to_string(info.index); });

// Items whose targets lie one inside another cannot be placed in one
// operation; the check looks up each target's folders among the targets.
TEST_F(HostFiles, TargetsOneInsideAnotherAreRefusedBeforeAnythingChanges)
{
    QDir().mkpath(path("to/maps/deeper"));
    const QStringList before = snapshot();
    const FileOpOutcome outcome = files.copy({{path("from/maps"), path("to/maps")},
                                              {path("from/E1L1.MAP"), path("to/E1L1.MAP")},
                                              {path("from/DUKE3D.CFG"), path("to/maps/deeper/DUKE3D.CFG")}},
                                             false);
    EXPECT_EQ(outcome.result, FileOpOutcome::Failed);
    EXPECT_EQ(outcome.message,
              path("from/maps") + " and " + path("from/DUKE3D.CFG") + " cannot be placed in one operation.");
    EXPECT_EQ(snapshot(), before);
}

// A removal of many paths runs on a thread of its own; a Cancel in its
// middle puts back every path that went.
TEST_F(WatchedFiles, ACancelledRemovalPutsBackWhatWent)
{
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    const QStringList before = snapshot();
    RecordingProgress progress;
    HaltingFileOperations halting(dialogs, journals.path(), progress, 2, "trashed");
    const FileOpOutcome outcome = halting.removeWatched(
        {path("from/E1L1.MAP"), path("from/DUKE3D.CFG"), path("from/maps"), path("to/E1L1.MAP")}, progress);
    EXPECT_EQ(outcome.result, FileOpOutcome::Cancelled);
    EXPECT_EQ(progress.offThread, 0);
    QStringList after = snapshot();
    after.erase(std::remove_if(after.begin(), after.end(), [](const QString &e) { return e.startsWith("data"); }),
                after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(QDir(path("data/Trash/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

// What a run's job on the calling thread throws (here, telling a failure)
// reaches the caller once the run has ended, and the run is whole.
TEST_F(RunFiles, WhatTheCallingThreadThrowsReachesTheCallerAfterTheRun)
{
    class ThrowingProgress : public RecordingProgress {
    public:
        void itemFailed(const Transfer &, const FileOpOutcome &) override
        {
            throw KivError(ErrNo::PermissionDenied, QStringLiteral("told"));
        }
    };
    QList<RunItem> items = runInto(path("to"));
    items.insert(3, {files.intoFolder({path("run/GONE.MAP")}, path("to")).first(), false});
    ThrowingProgress progress;
    EXPECT_THROW(files.runWatched(items, true, progress), KivError);
    EXPECT_EQ(whereEachIs(path("to")), repeated("target", runFiles));
    EXPECT_EQ(leftOver({path("to"), path("run")}), QStringList());
}

// What a run's item leaves behind once it is in place: a replaced folder
// that cannot be removed, or the source of a move to another file system
// that cannot. The player is told, naming it, and the run goes on.
struct LeftBehindRow {
    const char *label;
    bool moving;
    bool otherFileSystem;
    const char *locked;  // what is made read-only once the items are in place
    const char *message; // <test>: the test's folder; <to>: the target folder
};

void PrintTo(const LeftBehindRow &row, std::ostream *os)
{
    *os << row.label;
}

class LeftBehind : public RunFiles, public ::testing::WithParamInterface<LeftBehindRow> {
protected:
    // <from>: the test's source folder; <aside>: the replaced folder
    // "maps" of the target folder, waiting aside.
    QString lockedFolder(const QString &to) const
    {
        const QStringList aside = QDir(to).entryList({QStringLiteral(".maps.kiv-old-*")}, QDir::Dirs | QDir::Hidden);
        return QString::fromUtf8(GetParam().locked)
            .replace("<from>", path("from"))
            .replace("<aside>", to + '/' + aside.value(0));
    }
};

TEST_P(LeftBehind, IsToldAndTheRunGoesOn)
{
    const LeftBehindRow &r = GetParam();
    const QString to = r.otherFileSystem ? otherFileSystem() : path(QStringLiteral("to"));
    if (to.isEmpty())
        GTEST_SKIP() << "no second file system";
    QDir().mkpath(to + "/maps/keep");
    QFile old(to + "/maps/keep/old.map");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    const QList<RunItem> items{runInto(to).at(0), {{path("from/maps"), to + "/maps"}, false}, runInto(to).at(1)};
    SteppedFileOperations stepped(dialogs, journals.path());
    std::unique_ptr<ReadOnlyFolder> locked;
    stepped.onStep = [&](const char *point) {
        if (qstrcmp(point, "committed") == 0)
            locked = std::make_unique<ReadOnlyFolder>(lockedFolder(to));
    };
    RecordingProgress progress;
    const QList<FileOpOutcome> outcomes = stepped.runWatched(items, r.moving, progress);
    ASSERT_TRUE(locked && locked->effective()) << "the folder cannot be made read-only here";

    EXPECT_EQ(resultsOf(outcomes),
              (QList<FileOpOutcome::Result>{FileOpOutcome::Done, FileOpOutcome::Failed, FileOpOutcome::Done}));
    EXPECT_EQ(progress.failures,
              QStringList{"maps: " + QString::fromUtf8(r.message).replace("<test>", dir.path()).replace("<to>", to)});
    EXPECT_EQ(progress.offThread, 0);
    const QString placed = r.moving ? QStringLiteral("target") : QStringLiteral("source+target");
    EXPECT_EQ(whereEachIs(to).mid(0, 2), repeated(placed, 2));
    QFile inner(to + "/maps/inner.map");
    ASSERT_TRUE(inner.open(QIODevice::ReadOnly));
    EXPECT_EQ(inner.readAll(), "inner") << "the item is in place";
}

// clang-format off
const LeftBehindRow leftBehindRows[] = {
    {"a replaced folder that cannot be removed", false, false, "<aside>/keep",
     "Every file is in its new place, but the old <to>/maps cannot be removed."},
    {"a source moved to another file system that cannot be removed", true, true, "<from>/maps",
     "Every file is in its new place, but <test>/from/maps cannot be removed."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Runs, LeftBehind, ::testing::ValuesIn(leftBehindRows),
                         [](const ::testing::TestParamInfo<LeftBehindRow> &info) {
                             return std::to_string(info.index);
                         });

// A link to a folder of the player's is an entry like a file: the file
// layer removes it as a link wherever it removes one, and the folder it
// leads to keeps every file.
struct LinkRow {
    const char *label;
    bool moving;
    bool otherFileSystem;
    bool targetIsTheLink; // else the item is the link
    const char *cancelAt; // where the player cancels, or null
};

void PrintTo(const LinkRow &row, std::ostream *os)
{
    *os << row.label;
}

class LinkedFolders : public RunFiles, public ::testing::WithParamInterface<LinkRow> {
protected:
    LinkedFolders()
    {
        QDir().mkpath(path("elsewhere/more"));
        put("elsewhere/E2L1.MAP", "the player's map");
        put("elsewhere/more/E2L2.MAP", "another map");
        EXPECT_TRUE(QFile::link(path("elsewhere"), path("from/linked")));
    }
    QStringList elsewhere() const
    {
        QStringList all;
        for (const QString &entry : snapshot())
            if (entry.startsWith("elsewhere"))
                all << entry;
        return all;
    }
};

TEST_P(LinkedFolders, TheFolderALinkLeadsToKeepsEveryFile)
{
    const LinkRow &r = GetParam();
    const QString to = r.otherFileSystem ? otherFileSystem() : path(QStringLiteral("to"));
    if (to.isEmpty())
        GTEST_SKIP() << "no second file system";
    if (r.targetIsTheLink) {
        ASSERT_TRUE(QFile::link(path("elsewhere"), to + "/maps"));
    }
    const QString source = path(r.targetIsTheLink ? "from/maps" : "from/linked");
    const QString target = to + '/' + QFileInfo(source).fileName();
    const QStringList before = elsewhere();
    ASSERT_TRUE(before.contains("elsewhere/more/E2L2.MAP=another map"));

    RecordingProgress progress;
    HaltingFileOperations halting(dialogs, journals.path(), progress, 1, r.cancelAt ? r.cancelAt : "none");
    const QList<FileOpOutcome> outcomes =
        halting.runWatched({runInto(to).at(0), {{source, target}, false}}, r.moving, progress);

    EXPECT_EQ(elsewhere(), before);
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_TRUE(outcomes.at(0).done()) << outcomes.at(0).message.toStdString();
    EXPECT_EQ(outcomes.at(1).result, r.cancelAt ? FileOpOutcome::Cancelled : FileOpOutcome::Done);
    const QFileInfo placed(target);
    if (r.cancelAt)
        EXPECT_EQ(placed.isSymLink(), r.targetIsTheLink) << "what was there is there still";
    else if (r.targetIsTheLink)
        EXPECT_TRUE(placed.isDir() && !placed.isSymLink() && QFile::exists(target + "/inner.map"));
    else
        EXPECT_EQ(placed.symLinkTarget(), path("elsewhere")) << "the link is placed as a link";
    EXPECT_EQ(QFileInfo(source).exists(), !r.moving || r.cancelAt);
    EXPECT_EQ(leftOver({to, path("from")}), QStringList());
}

// clang-format off
const LinkRow linkRows[] = {
    {"a copy replacing a link to a folder", false, false, true, nullptr},
    {"a move replacing a link to a folder", true, false, true, nullptr},
    {"a link moved to another file system", true, true, false, nullptr},
    {"a run cancelled while placing, holding a copied link", false, false, false, "placed"},
    {"a run cancelled as its copies go on disk, a link last", false, false, false, "synced"},
    {"a move to another file system cancelled while placing a link", true, true, false, "placed"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Runs, LinkedFolders, ::testing::ValuesIn(linkRows),
                         [](const ::testing::TestParamInfo<LinkRow> &info) { return std::to_string(info.index); });
