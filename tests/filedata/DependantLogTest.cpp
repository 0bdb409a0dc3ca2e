// The dependant log: how it reads, the Yes of its dialog, a launch after a
// restore that never ran, and a copy killed at any step.

#include "DependantsFixture.h"
#include "frame/Conversions.h"
#include "support/EnvironmentValue.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Answers every question: Yes to a Yes/No question, Ok to the rest; keeps
// what it was asked.
class AnsweringDialogs : public Dialogs {
public:
    Msg::Answer message(const MessageRequest &request) override
    {
        asked << request;
        return request.buttons == Msg::YesNo ? answerYesNo : Msg::Ok;
    }
    QString input(const InputRequest &) override { return {}; }
    QString openFile(const FileRequest &) override { return {}; }
    QString saveFile(const FileRequest &) override { return {}; }
    QString pickFolder(const QString &, const QString &) override { return {}; }
    int pickColour(int) override { return -1; }
    void runModal(QWidget &) override {}

    Msg::Answer answerYesNo = Msg::Yes;
    QList<MessageRequest> asked;

    QStringList titles() const
    {
        QStringList out;
        for (const MessageRequest &r : asked)
            out << r.title;
        return out;
    }
};

class DependantLogTest : public DependantsTest {
protected:
    // The game folder's files less the file layer's side files, which a kill
    // may leave until the next start.
    QMap<QString, QByteArray> gameFolder() const { return snapshot(QStringLiteral("Duke3D")); }

    // A map's three dependants in the maps folder (its GAME.CON with these
    // bytes, tiles and a sky) and the copy's inputs naming them.
    DependantInputs threeDependants(const QByteArray &gameCon) const
    {
        make(QStringLiteral("Maps/game.con"), gameCon);
        make(QStringLiteral("Maps/TILES000.ART"), "the map's tiles");
        make(QStringLiteral("Maps/sky.art"), "the map's sky");
        return inputs({QStringLiteral("game.con"), QStringLiteral("TILES000.ART"), QStringLiteral("sky.art")});
    }

    DependantLog::Reading readLog() const
    {
        return DependantLog::read(Conv::dataText(bytes(QStringLiteral("Kiv/Depend.dat"))), path(QStringLiteral("Kiv")));
    }
};

struct ReadCase {
    const char *name;
    QList<QByteArray> lines;
    int failedStep; // 0: read
    const char *rows;
    bool exited;
};

} // namespace

TEST_F(DependantLogTest, TheReaderTellsWhatTheLogNamesAndWhereItBreaks)
{
    const QList<QByteArray> start{"KIV Dependant Files Coping", "/maps/Hollow.map", "12/14/2026 19:44:00", " ",
                                  "<< Files Backed-up to /kiv/Depends/"};
    const QString where = path(QStringLiteral("Kiv/Depends"));
    const ReadCase cases[] = {
        {"both blocks",
         start + QList<QByteArray>{"GAME.CON", "23", "", "<< Files Copied to The Duke Nukem Folder:", "/maps/game.con",
                                   "18", "/maps/sky, dark.art", "13", "<< FINISHED", "<< EXIT AFTER LAUNCH"},
         0,
         "Map/Group File Played:  /maps/Hollow.map|Played on:  12/14/2026 19:44:00| |Existing Files Backed up to The "
         "Folder %W|FileName:GAME.CON|FileSize:23| |Files Copied to the Duke3D Folder:|FileName: /maps/game.con|"
         "FileSize: 18|FileName: /maps/sky, dark.art|FileSize: 13",
         true},
        {"empty blocks, the end marker in small letters",
         start + QList<QByteArray>{"", "<< Files Copied to The Duke Nukem Folder:", "<< finished"}, 0,
         "Map/Group File Played:  /maps/Hollow.map|Played on:  12/14/2026 19:44:00| |Existing Files Backed up to The "
         "Folder %W|None| |Files Copied to the Duke3D Folder:|None",
         false},
        {"the exit marker only counts in its own case",
         start +
             QList<QByteArray>{"", "<< Files Copied to The Duke Nukem Folder:", "<< FINISHED", "<< exit after launch"},
         0, nullptr, false},
        {"the copied heading is exact: in small letters it is a name",
         start + QList<QByteArray>{"", "<< files copied to x"}, 22, nullptr, false},
        {"no end marker",
         start + QList<QByteArray>{"", "<< Files Copied to The Duke Nukem Folder:", "/maps/a.art", "1"}, 34, nullptr,
         false},
        {"empty", {}, 12, nullptr, false},
        {"no time", {"KIV Dependant Files Coping", "/maps/Hollow.map"}, 16, nullptr, false},
        {"a backup named with a folder",
         start + QList<QByteArray>{"../GAME.CON", "23", "", "<< Files Copied to The Duke Nukem Folder:", "<< FINISHED"},
         22, nullptr, false},
        {"a copy whose name is no file name",
         start + QList<QByteArray>{"", "<< Files Copied to The Duke Nukem Folder:", "/maps/..", "1", "<< FINISHED"}, 34,
         nullptr, false},
    };
    for (const ReadCase &c : cases) {
        QByteArray text;
        for (const QByteArray &line : c.lines)
            text += line + "\r\n";
        const DependantLog::Reading reading =
            DependantLog::read(QString::fromLatin1(text), path(QStringLiteral("Kiv")));
        EXPECT_EQ(reading.ok, c.failedStep == 0) << c.name;
        EXPECT_EQ(reading.failedStep, c.failedStep) << c.name;
        EXPECT_EQ(reading.explanation, c.exited ? DependantLog::exitedExplanation() : DependantLog::failedExplanation())
            << c.name;
        if (c.rows) {
            EXPECT_EQ(reading.rows.join(QLatin1Char('|')),
                      QString::fromLatin1(c.rows).replace(QStringLiteral("%W"), where))
                << c.name;
        }
    }
}

TEST_F(DependantLogTest, AWrittenLogReadsBackAsWritten)
{
    DependantLog log;
    log.played = QStringLiteral("/home/pat/Duke's Den, v2/DEN.MAP");
    log.playedOn = QStringLiteral("12/14/2026 19:44:00");
    log.backups = {{QStringLiteral("GAME.CON"), QStringLiteral("23")},
                   {QStringLiteral("USER.CON"), QStringLiteral("9")}};
    log.copies = {{QStringLiteral("/home/pat/Duke's Den, v2/game.con"), QStringLiteral("18")}};
    log.exitAfterLaunch = true;
    log.pauseAfter = true;
    QString text;
    for (const QString &line : log.lines(path(QStringLiteral("Kiv"))))
        text += line + QStringLiteral("\r\n");
    const DependantLog::Reading reading = DependantLog::read(text, path(QStringLiteral("Kiv")));
    ASSERT_TRUE(reading.ok) << reading.failedStep;
    EXPECT_EQ(reading.log, log);
    EXPECT_EQ(reading.played, log.played);
}

TEST_F(DependantLogTest, YesPutsTheGameFolderBackByteForByteAndKeepsTheBackups)
{
    make(QStringLiteral("Maps/game.con"), "the map's GAME.CON");
    make(QStringLiteral("Maps/sky.art"), "the map's sky");
    const auto before = gameFolder();
    DependantInputs in = inputs({QStringLiteral("game.con"), QStringLiteral("sky.art")});
    in.exitAfterLaunch = true;
    ASSERT_TRUE(copy(in).dependcopysuccess);
    lists.clear(); // the program ended right after the start
    EXPECT_TRUE(readLog().ok);
    EXPECT_EQ(readLog().explanation, DependantLog::exitedExplanation());

    AnsweringDialogs answers;
    const Dependants::RestoreReport report = restoreFromTheLog(answers);
    EXPECT_TRUE(report.complete);
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_TRUE(answers.asked.isEmpty()) << answers.titles().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gameFolder(), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Depends/GAME.CON")).toStdString(), "the game's own GAME.CON");
}

// Paths of any letters: the log names them as they are (in UTF-8 once the
// code page cannot hold them), and its Yes finds each copy and backup.
TEST_F(DependantLogTest, TheLogNamesPathsOfAnyLettersAndYesPutsThemBack)
{
    const QString folder = QStringLiteral("Maps/\u042e\u043b\u044f \u2014 maps");
    const QString omega = QStringLiteral("\u03a9mega \u2014 final.voc");
    const QString shared = path(QStringLiteral("Sounds/Pat\u2019s.voc"));
    QDir(root.path()).mkpath(folder);
    make(folder + QStringLiteral("/Hollow.map"), "a map");
    make(folder + QLatin1Char('/') + omega, "the map's sound");
    make(QStringLiteral("Duke3D/") + omega, "the game's own sound");
    make(QStringLiteral("Sounds/Pat\u2019s.voc"), "a shared sound");
    const auto before = gameFolder();
    DependantInputs in = inputs({omega, shared});
    in.target = in.launchedPath = path(folder + QStringLiteral("/Hollow.map"));
    ASSERT_TRUE(copy(in).dependcopysuccess);

    // A group file copied into the game folder for the launch is named too.
    const QString group = path(folder + QStringLiteral("/Mod \u03a9.grp"));
    make(folder + QStringLiteral("/Mod \u03a9.grp"), "a group file");
    make(QStringLiteral("Duke3D/Mod \u03a9.grp"), "a group file");
    ASSERT_TRUE(Dependants::logGameFolderCopy(in, group, QString(), true));

    EXPECT_TRUE(bytes(QStringLiteral("Kiv/Depend.dat")).startsWith("\xEF\xBB\xBF"));
    DependantLog::Reading reading = readLog();
    ASSERT_TRUE(reading.ok) << reading.failedStep;
    EXPECT_EQ(reading.log.played, in.target);
    QStringList backups, copies;
    for (const LoggedFile &file : reading.log.backups)
        backups << file.name;
    for (const LoggedFile &file : reading.log.copies)
        copies << file.name;
    EXPECT_EQ(backups, QStringList{omega});
    EXPECT_EQ(copies, (QStringList{shared, path(folder + QLatin1Char('/') + omega), group}));

    // The group file dealt with after the game leaves the log; the rest stays named as it was.
    QFile::remove(path(QStringLiteral("Duke3D/Mod \u03a9.grp")));
    MessageRequest warning;
    ASSERT_TRUE(Dependants::forgetGameFolderCopy(path(QStringLiteral("Kiv/Depend.dat")), path(QStringLiteral("Kiv")),
                                                 group, QString(), warning, QStringLiteral("Restore")));
    const DependantLog::Reading narrowed = readLog();
    ASSERT_TRUE(narrowed.ok) << narrowed.failedStep;
    reading.log.copies.removeLast();
    EXPECT_EQ(narrowed.log, reading.log);

    lists.clear(); // the program ended right after the start
    AnsweringDialogs answers;
    const Dependants::RestoreReport report = restoreFromTheLog(answers);
    EXPECT_TRUE(report.complete);
    EXPECT_TRUE(answers.asked.isEmpty()) << answers.titles().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gameFolder(), before);
    EXPECT_EQ(bytes(QStringLiteral("Sounds/Pat\u2019s.voc")).toStdString(), "a shared sound");
}

TEST_F(DependantLogTest, YesTellsWhatIsGoneAsksAboutAChangedSizeAndKeepsWhatCannotGoBack)
{
    make(QStringLiteral("Maps/sky.art"), "the map's sky");
    make(QStringLiteral("Maps/wall.art"), "the map's wall");
    make(QStringLiteral("Maps/TILES000.ART"), "the map's tiles");
    ASSERT_TRUE(copy(inputs({QStringLiteral("sky.art"), QStringLiteral("wall.art"), QStringLiteral("TILES000.ART")}))
                    .dependcopysuccess);
    lists.clear();
    // During the game: sky.art went, wall.art grew, and a folder took the tiles' place.
    QFile::remove(path(QStringLiteral("Duke3D/sky.art")));
    make(QStringLiteral("Duke3D/wall.art"), "the player's own wall, longer");
    QFile::remove(path(QStringLiteral("Duke3D/TILES000.ART")));
    QDir(path(QStringLiteral("Duke3D"))).mkpath(QStringLiteral("TILES000.ART"));

    AnsweringDialogs answers;
    answers.answerYesNo = Msg::No;
    const Dependants::RestoreReport report = restoreFromTheLog(answers);
    EXPECT_EQ(answers.titles(),
              (QStringList{QStringLiteral("Removing Dependant Files"), QStringLiteral("Removing Dependant Files")}));
    EXPECT_TRUE(answers.asked.at(0).text.startsWith(QStringLiteral("This File has Already been Removed...\r\n")));
    EXPECT_EQ(answers.asked.at(1).buttons, Msg::YesNo);
    EXPECT_EQ(answers.asked.at(1).defaultButton, 2);
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/wall.art")).toStdString(), "the player's own wall, longer");

    EXPECT_FALSE(report.complete);
    ASSERT_EQ(report.warnings.size(), 2);
    EXPECT_TRUE(report.warnings.at(0).text.startsWith(
        QStringLiteral("KIV Cannot Restore this Backedup File to the Duke Nukem Folder:")));
    EXPECT_TRUE(
        report.warnings.at(1).text.contains(QStringLiteral("Not Restored from the Backup Folder: TILES000.ART")));
    // The log now names what is left, and only that.
    const DependantLog::Reading left = readLog();
    ASSERT_TRUE(left.ok);
    EXPECT_EQ(left.log.backups, (QList<LoggedFile>{{QStringLiteral("TILES000.ART"), QStringLiteral("20")}}));
    ASSERT_EQ(left.log.copies.size(), 1);
    EXPECT_TRUE(left.log.copies.at(0).name.endsWith(QStringLiteral("/Maps/TILES000.ART")));
}

// A copy whose size no longer matches is the player's own, perhaps: after
// the player's Yes it goes to the desktop's trash, not for good.
TEST_F(DependantLogTest, YesToRemoveACopyOfAnotherSizeMovesItToTheTrash)
{
    const EnvironmentValue dataHome("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    make(QStringLiteral("Maps/wall.art"), "the map's wall");
    ASSERT_TRUE(copy(inputs({QStringLiteral("wall.art")})).dependcopysuccess);
    lists.clear();
    make(QStringLiteral("Duke3D/wall.art"), "the player's own wall, longer");

    AnsweringDialogs answers;
    const Dependants::RestoreReport report = restoreFromTheLog(answers);
    EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Removing Dependant Files")});
    EXPECT_TRUE(report.complete);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/wall.art"))));
    EXPECT_EQ(bytes(QStringLiteral("data/Trash/files/wall.art")).toStdString(), "the player's own wall, longer");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
}

// A size recorded in the log that no file can have (beyond 64 bits, or
// beyond any number) matches no file: the copy is removed, and the backup
// put back, only after the player's Yes to the question about it.
TEST_F(DependantLogTest, ARecordedSizeBeyondAnyFileSizeIsAskedAbout)
{
    const EnvironmentValue dataHome("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    QDir(root.path()).mkpath(QStringLiteral("Kiv/Depends"));
    for (const char *size : {"1e400", "-1e400", "2.4e42", "9223372036854775808", "-9.3e18"}) {
        for (const Msg::Answer answer : {Msg::No, Msg::Yes}) {
            SCOPED_TRACE(testing::Message()
                         << "recorded size " << size << ", answered " << (answer == Msg::Yes ? "Yes" : "No"));
            // What a launch left: two copies in the game folder, the game's own GAME.CON backed up.
            make(QStringLiteral("Duke3D/GAME.CON"), "the map's GAME.CON");
            make(QStringLiteral("Duke3D/sky.art"), "the map's sky");
            make(QStringLiteral("Kiv/Depends/GAME.CON"), "the game's own GAME.CON");
            const QString recorded = QString::fromLatin1(size);
            DependantLog log;
            log.played = path(QStringLiteral("Maps/Hollow.map"));
            log.playedOn = QStringLiteral("12/14/2026 19:44:00");
            log.backups = {{QStringLiteral("GAME.CON"), recorded}};
            log.copies = {{path(QStringLiteral("Maps/game.con")), recorded},
                          {path(QStringLiteral("Maps/sky.art")), recorded}};
            Conv::writeDataLines(path(QStringLiteral("Kiv/Depend.dat")), log.lines(path(QStringLiteral("Kiv"))));

            dialogs.expectMessageWith([&](const MessageRequest &r) {
                EXPECT_EQ(r.title.toStdString(), "Removing Dependant Files");
                EXPECT_TRUE(r.text.contains(path(QStringLiteral("Duke3D/sky.art")) + QStringLiteral("\r\n")));
                EXPECT_TRUE(r.text.endsWith(QStringLiteral("Do you want to Remove this File Anyway?")));
                return answer;
            });
            dialogs.expectMessageWith([&](const MessageRequest &r) {
                EXPECT_EQ(r.title.toStdString(), "Restoring Original Files");
                EXPECT_TRUE(r.text.contains(QStringLiteral("Recorded Size:  ") + recorded + QStringLiteral("\r\n")));
                EXPECT_TRUE(r.text.endsWith(QStringLiteral("Do you want to Restore this File Anyway?")));
                return answer;
            });
            EXPECT_TRUE(restoreFromTheLog(dialogs).complete);
            dialogs.verify();
            if (answer == Msg::No) {
                EXPECT_EQ(bytes(QStringLiteral("Duke3D/sky.art")).toStdString(), "the map's sky");
                EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")).toStdString(), "the map's GAME.CON");
            } else {
                EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/sky.art"))));
                EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")).toStdString(), "the game's own GAME.CON");
            }
        }
    }
}

// The dependant "game.con" replaced the game's GAME.CON, backed up under
// that name. The log's Yes after a restore that a kill cut short once the
// backup had gone back: the file there is the game's own (of the very size
// the copy had) and stays. The restore after the game: the copy waits for
// its backup to take its place, so the game folder is never without it.
TEST_F(DependantLogTest, ACopyAndItsBackupNamedInOtherLetterCaseAreFoundAsOne)
{
    make(QStringLiteral("Maps/game.con"), "the map's own GAME.CON!");
    ASSERT_EQ(bytes(QStringLiteral("Maps/game.con")).size(), bytes(QStringLiteral("Duke3D/GAME.CON")).size());
    const auto before = gameFolder();
    ASSERT_TRUE(copy(inputs({QStringLiteral("game.con")})).dependcopysuccess);
    ASSERT_EQ(lists.LstFilesCopied, QStringList{QStringLiteral("game.con")});
    ASSERT_EQ(readLog().log.backups, (QList<LoggedFile>{{QStringLiteral("GAME.CON"), QStringLiteral("23")}}));

    // Before the file layer sets anything aside for the move.
    bool lacked = false;
    files.onStep = [&](const char *point) {
        if (QByteArray(point) == "journal")
            lacked = lacked || !QFile::exists(path(QStringLiteral("Duke3D/GAME.CON")));
    };
    EXPECT_TRUE(restore().complete);
    files.onStep = nullptr;
    EXPECT_FALSE(lacked) << "the copy was deleted before its backup came to take its place";
    EXPECT_EQ(gameFolder(), before);

    ASSERT_TRUE(copy(inputs({QStringLiteral("game.con")})).dependcopysuccess);
    lists.clear();
    // The cut restore moved the backup back over the copy.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Duke3D/GAME.CON"))));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("Kiv/Depends/GAME.CON")), path(QStringLiteral("Duke3D/GAME.CON"))));
    AnsweringDialogs answers;
    EXPECT_TRUE(restoreFromTheLog(answers).complete);
    for (const MessageRequest &asked : std::as_const(answers.asked))
        EXPECT_NE(asked.buttons, Msg::YesNo) << describe(asked).toStdString();
    EXPECT_EQ(gameFolder(), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
}

// A launch whose restore never ran, the same map
// launched again, the restore answered Yes. The leftover copy of a file only
// the dependants brought is no original and goes.
TEST_F(DependantLogTest, ALaunchAfterARestoreThatNeverRanNeverTakesALeftCopyForAnOriginal)
{
    make(QStringLiteral("Maps/game.con"), "the map's GAME.CON");
    make(QStringLiteral("Maps/sky.art"), "the map's sky");
    const auto before = gameFolder();
    const QStringList entries{QStringLiteral("game.con"), QStringLiteral("sky.art")};
    ASSERT_TRUE(copy(inputs(entries)).dependcopysuccess);
    lists.clear(); // killed during the game

    ASSERT_TRUE(copy(inputs(entries)).dependcopysuccess);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depends/sky.art")))) << "a left copy was backed up";
    EXPECT_EQ(lists.LstFilesBackedup, QStringList{path(QStringLiteral("Duke3D/GAME.CON"))});
    const DependantLog::Reading log = readLog();
    ASSERT_TRUE(log.ok);
    EXPECT_EQ(log.log.backups.size(), 1);
    EXPECT_EQ(log.log.copies.size(), 2);

    EXPECT_TRUE(restore().complete);
    EXPECT_EQ(gameFolder(), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
}

// Another map launched after the left log: what the left log names stays
// named, so the restore after this game puts it right too.
TEST_F(DependantLogTest, ALeftLogsFilesStayNamedThroughTheNextLaunch)
{
    make(QStringLiteral("Maps/game.con"), "the map's GAME.CON");
    make(QStringLiteral("Maps/sky.art"), "the map's sky");
    make(QStringLiteral("Sounds/Alpha.voc"), "a sound");
    const auto before = gameFolder();
    ASSERT_TRUE(copy(inputs({QStringLiteral("game.con"), QStringLiteral("sky.art")})).dependcopysuccess);
    lists.clear();

    ASSERT_TRUE(copy(inputs({path(QStringLiteral("Sounds/Alpha.voc"))})).dependcopysuccess);
    EXPECT_EQ(lists.LstFilesCopied.size(), 3);
    EXPECT_TRUE(restore().complete);
    EXPECT_EQ(gameFolder(), before);
}

TEST_F(DependantLogTest, ALeftLogThatCannotBeReadIsKeptAsideNotWrittenOver)
{
    make(QStringLiteral("Maps/sky.art"), "the map's sky");
    make(QStringLiteral("Kiv/Depend.dat"), "not a log");
    make(QStringLiteral("Kiv/Depend.bad"), "an older one");
    ASSERT_TRUE(copy(inputs({QStringLiteral("sky.art")})).dependcopysuccess);
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Depend.bad")).toStdString(), "an older one");
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Depend.bad2")).toStdString(), "not a log");
    EXPECT_TRUE(readLog().ok);
}

namespace {

// What a narrowing tells of failing: nothing, when it went as it should.
QStringList toldFailures(const Dependants::RestoreReport &report)
{
    QStringList told;
    for (const MessageRequest &warning : report.warnings)
        told << describe(warning);
    if (!report.complete)
        told << QStringLiteral("not complete");
    return told;
}

QStringList toldFailures(bool done, const MessageRequest &warning)
{
    return done ? QStringList() : QStringList{describe(warning)};
}

} // namespace

// Every way a log is narrowed: the restore dialog's No, a group file dealt
// with after the game, the restore after the game, and the log dialog's Yes
// (over a log that changed since the dialog read it). A log that cannot be
// read stays byte for byte, and the narrowing tells of no failure; the same
// files named in a log that reads leave it, and with nothing left it goes.
TEST_F(DependantLogTest, NarrowingALogThatCannotBeReadLeavesItByteForByte)
{
    const QString logPath = path(QStringLiteral("Kiv/Depend.dat"));
    const QString kiv = path(QStringLiteral("Kiv"));
    const QString title = QStringLiteral("File Error");
    const QList<QByteArray> start{"KIV Dependant Files Coping", "%ROOT%/Maps/Hollow.map", "12/14/2026 19:44:00", " ",
                                  "<< Files Backed-up to %ROOT%/Kiv/Depends/"};
    const QList<QByteArray> backup{"GAME.CON", "23"};
    const QList<QByteArray> copies{
        "", "<< Files Copied to The Duke Nukem Folder:", "%ROOT%/Maps/game.con", "18", "%ROOT%/Maps/sky.art", "13"};
    const QList<QByteArray> end{"<< FINISHED"};
    const QByteArray readable = logLines(start + backup + copies + end);
    const DependantLog::Reading reading = DependantLog::read(Conv::dataText(readable), kiv);
    ASSERT_TRUE(reading.ok) << reading.failedStep;
    const struct {
        const char *name;
        QByteArray bytes;
    } unreadable[] = {
        {"not a log", "not a log\r\n"},
        {"an empty file", ""},
        {"a log cut short before its end", logLines(start + backup + copies)},
        {"a backup named with a folder", logLines(start + QList<QByteArray>{"../GAME.CON", "23"} + copies + end)},
    };

    // The game folder after the game: the two copies there, the game's own
    // GAME.CON backed up, and the work lists naming them.
    QDir(root.path()).mkpath(QStringLiteral("Kiv/Depends"));
    const auto afterTheGame = [&](const QByteArray &log) {
        make(QStringLiteral("Duke3D/GAME.CON"), "the map's GAME.CON");
        make(QStringLiteral("Duke3D/sky.art"), "the map's sky");
        make(QStringLiteral("Kiv/Depends/GAME.CON"), "the game's own GAME.CON");
        make(QStringLiteral("Kiv/Depend.dat"), log);
        lists.LstFilesCopied = {QStringLiteral("game.con"), QStringLiteral("sky.art")};
        lists.LstFilesBackedup = {path(QStringLiteral("Duke3D/GAME.CON"))};
    };
    const struct {
        const char *name;
        std::function<QStringList()> narrow;
    } ways[] = {
        {"forgetListed",
         [&] {
             MessageRequest warning;
             return toldFailures(Dependants::forgetListed(lists, logPath, kiv, warning, title), warning);
         }},
        {"forgetGameFolderCopy",
         [&] {
             MessageRequest warning;
             const bool done = Dependants::forgetGameFolderCopy(logPath, kiv, path(QStringLiteral("Maps/sky.art")),
                                                                QStringLiteral("GAME.CON"), warning, title) &&
                               Dependants::forgetGameFolderCopy(logPath, kiv, path(QStringLiteral("Maps/game.con")),
                                                                QString(), warning, title);
             return toldFailures(done, warning);
         }},
        {"SubRestore", [&] { return toldFailures(restore()); }},
        {"restoreFromLog",
         [&] {
             return toldFailures(
                 Dependants::restoreFromLog(reading.log, path(QStringLiteral("Duke3D")), kiv, logPath, dialogs, files));
         }},
    };
    for (const auto &way : ways) {
        afterTheGame(readable);
        EXPECT_EQ(way.narrow().join(QLatin1Char('|')).toStdString(), "") << way.name;
        EXPECT_FALSE(QFile::exists(logPath)) << way.name << ": a log that reads, naming only these files, goes";
        for (const auto &log : unreadable) {
            SCOPED_TRACE(testing::Message() << way.name << " over " << log.name);
            afterTheGame(log.bytes);
            EXPECT_EQ(way.narrow().join(QLatin1Char('|')).toStdString(), "");
            EXPECT_EQ(bytes(QStringLiteral("Kiv/Depend.dat")).toStdString(), log.bytes.toStdString());
        }
    }
}

// The log is written again after each backup: at every step of the file
// layer, each backup in the backup folder is one the log on disk names, so a
// kill in the middle of the backups leaves no backup that the log forgets.
TEST_F(DependantLogTest, EveryBackupIsInTheLogBeforeTheNextStep)
{
    make(QStringLiteral("Maps/game.con"), "the map's GAME.CON");
    make(QStringLiteral("Maps/TILES000.ART"), "the map's tiles");
    const QDir depends(path(QStringLiteral("Kiv/Depends")));
    int checked = 0;
    files.onStep = [&](const char *point) {
        if (qstrcmp(point, "journal") != 0)
            return;
        QStringList named;
        if (QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))))
            for (const LoggedFile &backup : readLog().log.backups)
                named << backup.name.toUpper();
        for (const QString &backup : depends.entryList(QDir::Files)) {
            EXPECT_TRUE(named.contains(backup.toUpper())) << backup.toStdString() << " is not in the log yet";
            ++checked;
        }
    };
    copy(inputs({QStringLiteral("game.con"), QStringLiteral("TILES000.ART")}));
    files.onStep = nullptr;
    EXPECT_GE(checked, 3) << "the second backup and both copies each find the first backup made";
    EXPECT_EQ(depends.entryList(QDir::Files).size(), 2);
}

namespace {

// Runs the work in a forked child that ends with 7 at the n-th step of the
// file layer: the child's exit code (0 when the work ended before that
// step), -1 when it did not exit.
int exitOfWorkKilledAt(SteppedFileOperations &files, const std::function<void()> &work, int step)
{
    const pid_t child = fork();
    if (child == 0) {
        int reached = 0;
        files.onStep = [&](const char *) {
            if (++reached == step)
                _exit(7);
        };
        work();
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A launch's copy killed at each of its steps in turn (a forked child that
// ends at the n-th step of the file layer): after the next start's recovery,
// the log it left reads, and its Yes brings the game folder back byte for
// byte.
TEST_F(DependantLogTest, AKillAtAnyStepOfTheCopyLeavesALogWhoseYesPutsTheGameFolderBack)
{
    const DependantInputs in = threeDependants("the map's GAME.CON, longer than the game's");
    const auto before = gameFolder();
    const QDir depends(path(QStringLiteral("Kiv/Depends")));

    int killedAt = 0;
    for (int step = 1; step < 200; ++step) {
        const int end = exitOfWorkKilledAt(
            files, [&] { copy(in); }, step);
        if (end == 0)
            break; // the copy ran to its end before this step
        ASSERT_EQ(end, 7);
        killedAt = step;

        // The next start: the file layer's recovery, then the log's Yes.
        ScriptedDialogs none;
        EXPECT_TRUE(HostFileOperations(none, journals).recoverInterrupted().isEmpty());
        AnsweringDialogs answers;
        if (QFile::exists(path(QStringLiteral("Kiv/Depend.dat")))) {
            EXPECT_TRUE(restoreFromTheLog(answers).complete) << "killed at step " << step;
            for (const MessageRequest &asked : std::as_const(answers.asked))
                EXPECT_NE(asked.buttons, Msg::YesNo)
                    << "killed at step " << step << ": " << describe(asked).toStdString();
        }
        EXPECT_EQ(gameFolder(), before) << "killed at step " << step;
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat")))) << "killed at step " << step;
        // The next launch starts from what this one left in the backup folder.
        for (const QString &name : depends.entryList(QDir::Files | QDir::Hidden))
            QFile::remove(depends.filePath(name));
    }
    EXPECT_GT(killedAt, 10) << "the copy passes the file layer's steps";
}

namespace {

// A folder's files and contents as one text, to show what differs.
std::string text(const QMap<QString, QByteArray> &folder)
{
    std::string out;
    for (auto file = folder.cbegin(); file != folder.cend(); ++file)
        out += file.key().toStdString() + ": " + file.value().toStdString() + "\n";
    return out;
}

} // namespace

// The restore after the game killed at each of its steps in turn: a backup
// already moved back is the game's own file again, though the log still
// names the dependant copied under its name. The log's Yes at the next
// start keeps it (one of the same size as the copy went without a
// question), and so does the next launch, which backs it up again rather
// than taking it for a copy and writing over it.
TEST_F(DependantLogTest, AKillAtAnyStepOfTheRestoreLosesNoOriginal)
{
    // The same size as the game's own GAME.CON, so that size alone cannot tell them apart.
    const DependantInputs in = threeDependants("the map's own GAME.CON!");
    ASSERT_EQ(bytes(QStringLiteral("Maps/game.con")).size(), bytes(QStringLiteral("Duke3D/GAME.CON")).size());
    const auto before = gameFolder();
    const QDir depends(path(QStringLiteral("Kiv/Depends")));

    int killedAt = 0;
    for (int step = 1; step < 200; ++step) {
        for (const bool nextLaunch : {false, true}) {
            SCOPED_TRACE(testing::Message() << "killed at step " << step << (nextLaunch ? ", then a launch" : ""));
            ASSERT_TRUE(copy(in).dependcopysuccess);
            const int end = exitOfWorkKilledAt(
                files, [this] { restore(); }, step);
            lists.clear();
            if (end == 0) {
                EXPECT_EQ(text(gameFolder()), text(before));
                break;
            }
            ASSERT_EQ(end, 7);
            killedAt = step;

            // The next start: the file layer's recovery, then the log's Yes
            // or another launch of the map and its restore.
            ScriptedDialogs none;
            EXPECT_TRUE(HostFileOperations(none, journals).recoverInterrupted().isEmpty());
            AnsweringDialogs answers;
            if (QFile::exists(path(QStringLiteral("Kiv/Depend.dat")))) {
                if (nextLaunch) {
                    ASSERT_TRUE(copy(in).dependcopysuccess);
                    EXPECT_TRUE(restore().complete);
                } else {
                    EXPECT_TRUE(restoreFromTheLog(answers).complete);
                }
            }
            for (const MessageRequest &asked : std::as_const(answers.asked))
                EXPECT_NE(asked.buttons, Msg::YesNo) << describe(asked).toStdString();
            EXPECT_EQ(text(gameFolder()), text(before));
            EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
            if (HasFailure())
                return;
            for (const QString &name : depends.entryList(QDir::Files | QDir::Hidden))
                QFile::remove(depends.filePath(name));
        }
    }
    EXPECT_GT(killedAt, 3) << "the restore passes the file layer's steps";
}
