// A kill in the middle of a settings write, and what the next start's
// recovery removes of what it left beside the settings file: the store's
// own temporary file and nothing else.

#include "SystemCalls.h"
#include "platform/FileOperations.h"
#include "platform/IniSettingsStore.h"
#include "platform/SideFiles.h"
#include "support/FileBytes.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The player's configuration folder with the settings file, and the journal
// folder beside it where whole-file writes keep their records.
class KilledSettingsWrite : public ::testing::Test {
protected:
    KilledSettingsWrite()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Kiv"));
        SideFiles::setRecordFolder(journals());
    }
    ~KilledSettingsWrite() override { SideFiles::setRecordFolder(QString()); }

    QString file() const { return dir.filePath(QStringLiteral("Kiv/kiv.ini")); }
    QString beside(const QString &name) const { return dir.filePath(QStringLiteral("Kiv/") + name); }
    QString journals() const { return dir.filePath(QStringLiteral("Kiv/Operations")); }

    // The names beside the settings file that the store's temporary file
    // could have.
    QStringList temporaryNames() const
    {
        QStringList names;
        for (const QString &name : folderEntries(QFileInfo(file()).absolutePath()))
            if (SideFiles::isTemporaryName(file(), name))
                names << name;
        return names;
    }

    QStringList recover()
    {
        ScriptedDialogs none;
        return HostFileOperations(none, journals()).recoverInterrupted();
    }

    // A writer that records the file open as `path` as its temporary file and
    // dies before it ends the record.
    void recordedByADeadWriter(const QString &path)
    {
        const pid_t child = fork();
        if (child == 0) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            new SideFiles::Record(file(), fd); // never ends: its record stays
            _exit(0);
        }
        waitpid(child, nullptr, 0);
    }

    QTemporaryDir dir;
};

// The writer stopped in the child: the settings file it writes, and the
// pipe on which it says that it has stopped.
QByteArray stoppingFile;
int stoppedWord = -1;

// Stops the writer once its temporary file is linked beside the settings
// file under a temporary name, just before it takes the file's place, until
// the test kills it.
void stopBeforeTheSettingsFileIsReplaced(const char *from, const char *to)
{
    if (stoppingFile != to ||
        !SideFiles::isTemporaryName(QFile::decodeName(to), QFileInfo(QFile::decodeName(from)).fileName()))
        return;
    (void)!::write(stoppedWord, "s", 1);
    for (;;)
        ::pause();
}

} // namespace

// A child writes the settings and is killed in the moment between linking
// its temporary file beside the settings file and putting it in the file's
// place. The next start removes that file, and leaves the settings file and
// every look-alike: a file of another program under a name of the same
// pattern, a folder of such a name, and files of other patterns.
TEST_F(KilledSettingsWrite, TheNextStartRemovesTheTemporaryFileAKillLeftAndNothingElse)
{
    {
        IniSettingsStore store(file());
        store.write("KIV", "Settings", "Window Top", "300");
    }
    int stopped[2];
    ASSERT_EQ(::pipe(stopped), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(stopped[0]);
        stoppingFile = QFile::encodeName(file());
        stoppedWord = stopped[1];
        SystemCalls::beforeRename(&stopBeforeTheSettingsFileIsReplaced);
        IniSettingsStore store(file());
        store.write("KIV", "Settings", "Window Top", QStringLiteral("301"));
        _exit(0);
    }
    ::close(stopped[1]);
    char word = 0;
    const bool reached = ::read(stopped[0], &word, 1) == 1;
    ::close(stopped[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(reached) << "the writer ended without linking a temporary file beside the settings file";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QStringList left = temporaryNames();
    ASSERT_EQ(left.size(), 1);
    const QByteArray settings = fileBytes(file());
    EXPECT_TRUE(settings.startsWith("[KIV/Settings]")) << settings.constData();

    const QMap<QString, QByteArray> players = {
        {beside("kiv.ini.Backup"), "[KIV/Settings]\r\nWindow Top=300\r\n"},
        {beside("kiv.ini.Folder/inside"), "in a folder of the pattern's name"},
        {beside("kiv.ini.bak"), "another pattern"},
        {beside("kiv.ini.Backups"), "another pattern"},
        {beside("kiv.ini.abc123"), "another pattern"},
    };
    ASSERT_TRUE(QDir().mkpath(beside("kiv.ini.Folder")));
    for (auto it = players.cbegin(); it != players.cend(); ++it)
        ASSERT_TRUE(putFile(it.key(), it.value()));

    EXPECT_EQ(recover(), QStringList());
    EXPECT_FALSE(QFile::exists(beside(left.first())));
    EXPECT_EQ(temporaryNames(), (QStringList{"kiv.ini.Backup", "kiv.ini.Folder"}));
    EXPECT_TRUE(QFileInfo(beside("kiv.ini.Folder")).isDir());
    for (auto it = players.cbegin(); it != players.cend(); ++it)
        EXPECT_EQ(fileBytes(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(fileBytes(file()), settings);
    EXPECT_EQ(folderEntries(journals()), QStringList());
}

// The recovery removes the file a dead writer recorded only under a
// temporary name beside the settings file and as its only name: the file
// the write got through to is the settings file itself (the kill came after
// the commit), a file with a second name is not the writer's alone, and the
// writer wrote beside the settings file only.
TEST_F(KilledSettingsWrite, ARecordedFileIsRemovedOnlyUnderATemporaryNameAndAsItsOnlyName)
{
    struct Case {
        const char *name;
        const char *recorded;   // the name of the file the writer recorded
        const char *secondName; // another name of that file, or nullptr
        bool removed;
    };
    const Case cases[] = {
        {"left under a temporary name", "kiv.ini.XqTrzw", nullptr, true},
        {"the settings file it became", "kiv.ini", nullptr, false},
        {"a temporary name and another", "kiv.ini.XqTrzw", "kiv.ini.copy", false},
        {"a name of another pattern", "kiv.ini.Xq7rzw", nullptr, false},
        {"a temporary name in another folder", "elsewhere/kiv.ini.XqTrzw", nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(putFile(file(), "[KIV/Settings]\r\nWindow Top=300\r\n"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(beside(c.recorded)).absolutePath()));
        ASSERT_TRUE(putFile(beside(c.recorded), "[KIV/Settings]\r\nWindow Top=310\r\n"));
        if (c.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(beside(c.recorded)).constData(),
                             QFile::encodeName(beside(c.secondName)).constData()),
                      0);
        }
        const QByteArray settings = fileBytes(file());
        recordedByADeadWriter(beside(c.recorded));
        EXPECT_EQ(recover(), QStringList());
        EXPECT_EQ(QFile::exists(beside(c.recorded)), !c.removed);
        EXPECT_EQ(fileBytes(file()), settings);
        if (c.secondName) {
            EXPECT_TRUE(QFile::exists(beside(c.secondName)));
        }
        EXPECT_EQ(folderEntries(journals()), QStringList()) << "the record goes either way";
        for (const char *name : {c.recorded, c.secondName})
            if (name && QLatin1String(name) != "kiv.ini")
                QFile::remove(beside(name));
    }
}

// A write of another running KIV holds its record: its file stays, though it
// has a temporary name and is its only name, until its writer is gone.
TEST_F(KilledSettingsWrite, TheTemporaryFileOfAWriteInProgressStays)
{
    ASSERT_TRUE(putFile(file(), "[KIV/Settings]\r\nWindow Top=300\r\n"));
    const QString running = beside("kiv.ini.RuNnin");
    ASSERT_TRUE(putFile(running, "[KIV/Settings]\r\nWindow Top=320\r\n"));
    const int open = ::open(QFile::encodeName(running).constData(), O_RDONLY);
    {
        const SideFiles::Record record(file(), open);
        EXPECT_EQ(recover(), QStringList());
        EXPECT_EQ(fileBytes(running), "[KIV/Settings]\r\nWindow Top=320\r\n");
        EXPECT_EQ(folderEntries(journals()).size(), 1);
    }
    ::close(open);
    recordedByADeadWriter(running);
    EXPECT_EQ(recover(), QStringList());
    EXPECT_FALSE(QFile::exists(running));
    EXPECT_EQ(fileBytes(file()), "[KIV/Settings]\r\nWindow Top=300\r\n");
}
