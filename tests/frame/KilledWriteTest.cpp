#include "filedata/PropertyFile.h"
#include "frame/Conversions.h"
#include "platform/FileOperations.h"
#include "platform/SideFiles.h"
#include "support/FileBytes.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A player's maps folder with a property file, the program folder with its
// dependant log, and the journal folder where whole-file writes record their
// side files.
class KilledWrite : public ::testing::Test {
protected:
    KilledWrite()
    {
        QDir(dir.path()).mkpath(QStringLiteral("maps"));
        QDir(dir.path()).mkpath(QStringLiteral("Kiv"));
        put(property(), "the old properties");
        put(dependLog(), "the old log");
        SideFiles::setRecordFolder(journals());
    }
    ~KilledWrite() override { SideFiles::setRecordFolder(QString()); }

    QString property() const { return dir.filePath(QStringLiteral("maps/E1L1.kmp")); }
    QString dependLog() const { return dir.filePath(QStringLiteral("Kiv/Depend.dat")); }
    QString journals() const { return dir.filePath(QStringLiteral("Operations")); }
    static void put(const QString &path, const QByteArray &bytes) { ASSERT_TRUE(putFile(path, bytes)); }
    static QByteArray content(const QString &path) { return fileBytes(path); }
    static QStringList entries(const QString &folder) { return folderEntries(folder); }

    // Runs the write in a child that the system kills in the middle of it: a
    // file may grow to 160 bytes (a record of the side file's path fits), and
    // the signal for a longer one ends it.
    static bool killedWhileWriting(const std::function<void()> &write)
    {
        const pid_t child = fork();
        if (child == 0) {
            rlimit limit{160, 160};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
            write();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
    }

    QStringList recover()
    {
        ScriptedDialogs none;
        return HostFileOperations(none, journals()).recoverInterrupted();
    }

    QTemporaryDir dir;
};

QStringList longLines()
{
    return QStringList(20, QStringLiteral("a line of a log longer than a file may grow"));
}

} // namespace

// A kill in the middle of writing a property file beside a map, or the
// dependant log beside the program, leaves the old file and a side file; the
// next start removes the side file, as its record proves it KIV's own.
TEST_F(KilledWrite, TheNextStartRemovesTheSideFileAKillLeft)
{
    const std::pair<QString, std::function<void()>> writes[] = {
        {property(), [this] { PropertyFile::save(property(), PropertyRecord(), QStringLiteral("1.55")); }},
        {dependLog(), [this] { Conv::writeDataLines(dependLog(), longLines()); }},
    };
    for (const auto &[file, write] : writes) {
        SCOPED_TRACE(file.toStdString());
        const QString folder = QFileInfo(file).absolutePath();
        const QByteArray old = content(file);
        ASSERT_TRUE(killedWhileWriting(write));
        ASSERT_EQ(entries(folder).size(), 2) << entries(folder).join(' ').toStdString();
        const QString side = entries(folder).first();
        EXPECT_TRUE(SideFiles::isSideName(side)) << side.toStdString();
        EXPECT_TRUE(side.startsWith(QLatin1Char('.') + QFileInfo(file).fileName() + QStringLiteral(".kiv-")));

        EXPECT_EQ(recover(), QStringList());
        EXPECT_EQ(entries(folder), QStringList{QFileInfo(file).fileName()});
        EXPECT_EQ(content(file), old);
        EXPECT_EQ(entries(journals()), QStringList());
    }
}

// Only what is provably KIV's and left is removed: a side file whose writer
// still runs (it holds its record) stays, and so does a file of the player's
// that merely looks like a side file.
TEST_F(KilledWrite, ARunningWriteAndThePlayersOwnFilesAreLeftAlone)
{
    const QString players = dir.filePath(QStringLiteral("maps/.E1L1.kmp.kiv-0badf00d"));
    put(players, "the player's own");
    const QString running = SideFiles::sideName(property());
    put(running, "half written");
    {
        const SideFiles::Record record(running);
        EXPECT_EQ(recover(), QStringList());
        EXPECT_EQ(content(running), "half written");
        EXPECT_EQ(entries(journals()).size(), 1);
    }
    // Its writer gone with the side file in place: the next start removes it.
    const std::function<void()> leaveRecord = [&] {
        new SideFiles::Record(running); // never ends: its record stays
        _exit(0);
    };
    const pid_t child = fork();
    if (child == 0)
        leaveRecord();
    waitpid(child, nullptr, 0);
    EXPECT_EQ(recover(), QStringList());
    EXPECT_FALSE(QFile::exists(running));
    EXPECT_EQ(content(players), "the player's own");
    EXPECT_EQ(entries(journals()), QStringList());
}

// A write that completes leaves no side file and no record.
TEST_F(KilledWrite, ACompletedWriteLeavesNothingBeside)
{
    ASSERT_TRUE(PropertyFile::save(property(), PropertyRecord(), QStringLiteral("1.55")).ok);
    Conv::writeDataLines(dependLog(), longLines());
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("maps"))), QStringList{"E1L1.kmp"});
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("Kiv"))), QStringList{"Depend.dat"});
    EXPECT_EQ(entries(journals()), QStringList());
}
