#include "filedata/PropertyFile.h"
#include "frame/Conversions.h"
#include "platform/IniSettingsStore.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace PropertyFile;

namespace {

// A file as the properties dialog's OK writes it after reading one with the
// count 3: every value set, two dependants in the list's order.
const QByteArray fullFile = "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\n"
                            "Times Loaded =  3\r\n"
                            "Last Loaded = 12/13/2004 7:44:00 PM\r\n"
                            "Duke Options = 9\r\n"
                            "Single Player = 1\r\n"
                            "Duke Match = 0\r\n"
                            "Cooperative = 1\r\n"
                            "Rating = 7\r\n"
                            "Design = 4\r\n"
                            "Difficultness = 2\r\n"
                            "Map Size = 5\r\n"
                            "Description = \r\n"
                            "Big city map\r\n"
                            "with a twist\r\n"
                            "\r\n"
                            "###End Description\r\n"
                            "Dependants = 1\r\n"
                            "File 0 = Beta.con\r\n"
                            "File 1 = C:\\Sounds\\Alpha.voc\r\n"
                            "<< END OF FILE >>\r\n";

PropertyRecord fullRecord()
{
    PropertyRecord r;
    r.times = QStringLiteral(" 3");
    r.lastLoaded = QStringLiteral("12/13/2004 7:44:00 PM");
    r.dukeOptions = 9;
    r.singlePlayer = true;
    r.cooperative = true;
    r.rating = 7;
    r.design = 4;
    r.difficulty = 2;
    r.mapSize = 5;
    r.description = QStringLiteral("Big city map\r\nwith a twist\r\n");
    r.dependants = true;
    r.entries = {QStringLiteral("Beta.con"), QStringLiteral("C:\\Sounds\\Alpha.voc")};
    return r;
}

// The fixed items of a file with these values, then the rest as given.
QByteArray head(const QByteArray &times = "0", const QByteArray &options = "0", const QByteArray &rating = "1",
                const QByteArray &design = "0", const QByteArray &size = "0")
{
    return "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = " + times +
           "\r\nLast Loaded = Never\r\nDuke Options = " + options +
           "\r\nSingle Player = 0\r\nDuke Match = 0\r\nCooperative = 0\r\nRating = " + rating +
           "\r\nDesign = " + design + "\r\nDifficultness = 0\r\nMap Size = " + size + "\r\nDescription = \r\n";
}

QByteArray manyLines(int count, const QByteArray &line)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line + "\r\n";
    return out;
}

// The names d000.con, d001.con, ... of count dependants, in their order.
QStringList dependantNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("d%1.con").arg(i, 3, 10, QLatin1Char('0'));
    return names;
}

QByteArray dependantLines(int count)
{
    QByteArray out;
    const QStringList names = dependantNames(count);
    for (int i = 0; i < count; ++i)
        out += "File " + QByteArray::number(i) + " = " + names.at(i).toLatin1() + "\r\n";
    return out;
}

std::string describe(const PropertyRecord &r)
{
    return QStringLiteral("times[%1] last[%2] options %3 modes %4%5%6 rating %7 design %8 difficulty %9 size %10 "
                          "description[%11] dependants %12 entries[%13]")
        .arg(r.times, r.lastLoaded)
        .arg(r.dukeOptions)
        .arg(int(r.singlePlayer))
        .arg(int(r.dukeMatch))
        .arg(int(r.cooperative))
        .arg(r.rating)
        .arg(r.design)
        .arg(r.difficulty)
        .arg(r.mapSize)
        .arg(QString(r.description).replace(QStringLiteral("\r\n"), QStringLiteral("|")))
        .arg(int(r.dependants))
        .arg(r.entries.join(QStringLiteral(";")))
        .toStdString();
}

struct FileCase {
    const char *name;
    QByteArray file;
    ReadResult::Status status;
    std::function<void(PropertyRecord &)> expect; // changes from the defaults
    const char *messageStart;                     // "" for no message
    bool savesBackUnchanged;                      // the read record writes the same bytes
};

const FileCase fileCases[] = {
    {"a full file", fullFile, ReadResult::Read, [](PropertyRecord &r) { r = fullRecord(); }, "", true},
    {"an empty description", head(" 0") + "\r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n",
     ReadResult::Read, [](PropertyRecord &) {}, "", true},
    {"a count after a launch has one blank",
     head("4") + "\r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n", ReadResult::Read,
     [](PropertyRecord &r) { r.times = QStringLiteral(" 4"); }, "", false},
    {"values outside their ranges take their defaults",
     head("12000", "-1", "0", "7", "6") + "\r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n",
     ReadResult::Read, [](PropertyRecord &) {}, "", false},
    {"slot 25; the rating is its two characters",
     head("2", "25", "2.5") + "###End Description\r\n<< END OF FILE >>\r\n", ReadResult::Read,
     [](PropertyRecord &r) {
         r.times = QStringLiteral(" 2");
         r.rating = 2;
     },
     "", false},
    {"blank lines go and a comma splits a line",
     head() + "  one, two\r\n\r\nthree   \r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n",
     ReadResult::Read, [](PropertyRecord &r) { r.description = QStringLiteral("one\r\ntwo\r\nthree\r\n"); }, "", false},
    {"the switch in lower case, entries sorted, long numbers and names",
     head() + "###End Description\r\n  dependants = 1  \r\nFile 0 = zed.art\r\nFile 10 = Alpha.voc\r\nFile 2 = " +
         QByteArray(240, 'n') + "\r\n<< END OF FILE >>\r\n",
     ReadResult::Read,
     [](PropertyRecord &r) {
         r.dependants = true;
         r.entries = {QStringLiteral("Alpha.voc"), QString(230, QLatin1Char('n')), QStringLiteral("zed.art")};
     },
     "", false},
    {"entries are kept while the switch is off",
     head(" 0") + "\r\n###End Description\r\nDependants = 0\r\nFile 0 = Beta.con\r\n<< END OF FILE >>\r\n",
     ReadResult::Read, [](PropertyRecord &r) { r.entries = {QStringLiteral("Beta.con")}; }, "", true},
    {"no switch within 100 items: dependants off",
     head() + "###End Description\r\n" + manyLines(100, "junk") + "Dependants = 1\r\nFile 0 = a.con\r\n",
     ReadResult::Read, [](PropertyRecord &) {}, "", false},
    {"the end right after the description", head() + "###End Description\r\n<< END OF FILE >>\r\n", ReadResult::Read,
     [](PropertyRecord &) {}, "", false},
    {"exactly 100 dependants, the most a file holds",
     head() + "###End Description\r\nDependants = 1\r\n" + dependantLines(100) + "<< END OF FILE >>\r\n",
     ReadResult::Read,
     [](PropertyRecord &r) {
         r.dependants = true;
         r.entries = dependantNames(100);
     },
     "", false},
    {"more than 100 entries without an end",
     head() + "###End Description\r\nDependants = 1\r\n" + manyLines(101, "File 0 = a.con") + "<< END OF FILE >>\r\n",
     ReadResult::Damaged, [](PropertyRecord &) {}, "Cannot Read the Properties Data for this File... Error ( 9)",
     false},
    {"a file that ends in its description", head("5") + "half a description\r\n", ReadResult::Damaged,
     [](PropertyRecord &) {}, "Cannot Read the Properties Data for this File... Error ( 62)", false},
    {"a value that is no number", head("5", "0", "x") + "###End Description\r\n<< END OF FILE >>\r\n",
     ReadResult::Damaged, [](PropertyRecord &) {}, "Cannot Read the Properties Data for this File... Error ( 13)",
     false},
    {"an empty file", "", ReadResult::Damaged, [](PropertyRecord &) {},
     "Cannot Read the Properties Data for this File... Error ( 62)", false},
    {"binary rubbish", QByteArray("\x00\xff\x01,,\r\x89PNG", 10), ReadResult::Damaged, [](PropertyRecord &) {},
     "Cannot Read the Properties Data for this File... Error ( ", false},
    {"an earlier file's Latin-1 letters and no-break spaces",
     head(" 0") + "caf\xe9\xa0"
                  "au lait\xa0\r\n\r\n###End Description\r\nDependants = 1\r\nFile 0 = /maps/\xe9t\xe9/x.voc\r\n"
                  "<< END OF FILE >>\r\n",
     ReadResult::Read,
     [](PropertyRecord &r) {
         r.description = QStringLiteral("caf\u00e9\u00a0au lait\u00a0\r\n");
         r.dependants = true;
         r.entries = {QStringLiteral("/maps/\u00e9t\u00e9/x.voc")};
     },
     "", true},
    {"the code page's dash, quotes and euro sign",
     head(" 0") + "Pat\x92s best map \x97 \x80"
                  "5\r\n\x93"
                  "best\x94\r\n\r\n###End Description\r\nDependants = 0\r\n"
                  "<< END OF FILE >>\r\n",
     ReadResult::Read,
     [](PropertyRecord &r) {
         r.description = QStringLiteral("Pat\u2019s best map \u2014 \u20ac5\r\n\u201cbest\u201d\r\n");
     },
     "", true},
    {"a file in UTF-8 behind its mark",
     "\xEF\xBB\xBF" + head(" 0") +
         QStringLiteral("\u03a9mega \u2014 final\r\n\r\n###End Description\r\nDependants = 1\r\n"
                        "File 0 = /home/\u042e\u043b\u044f/\u03a9mega.voc\r\n<< END OF FILE >>\r\n")
             .toUtf8(),
     ReadResult::Read,
     [](PropertyRecord &r) {
         r.description = QStringLiteral("\u03a9mega \u2014 final\r\n");
         r.dependants = true;
         r.entries = {QStringLiteral("/home/\u042e\u043b\u044f/\u03a9mega.voc")};
     },
     "", true},
};

class PropertyFileTest : public ::testing::Test {
protected:
    QString path(const QString &relative) const { return dir.filePath(relative); }

    void make(const QString &relative, const QByteArray &bytes) const
    {
        ASSERT_TRUE(putFile(path(relative), bytes)) << relative.toStdString();
    }

    QByteArray bytes(const QString &relative) const { return fileBytes(path(relative)); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PropertyFileTest, RoundTripAndHostileFiles)
{
    for (const FileCase &c : fileCases) {
        SCOPED_TRACE(c.name);
        make(QStringLiteral("case.kmp"), c.file);
        const ReadResult result = read(path(QStringLiteral("case.kmp")));
        EXPECT_EQ(result.status, c.status);
        PropertyRecord expected;
        c.expect(expected);
        EXPECT_EQ(describe(result.record), describe(expected));
        EXPECT_EQ(result.message.text.isEmpty(), QByteArray(c.messageStart).isEmpty());
        if (*c.messageStart)
            EXPECT_TRUE(result.message.text.startsWith(QLatin1String(c.messageStart)))
                << result.message.text.toStdString();
        if (!result.message.text.isEmpty()) {
            EXPECT_EQ(result.message.title.toStdString(), path(QStringLiteral("case.kmp")).toStdString());
            EXPECT_EQ(result.message.icon, Msg::Exclamation);
        }
        EXPECT_EQ(result.failed(), c.status == ReadResult::Damaged);
        if (c.savesBackUnchanged) {
            ASSERT_TRUE(save(path(QStringLiteral("again.kmp")), result.record, QStringLiteral("1.55")).ok);
            EXPECT_EQ(bytes(QStringLiteral("again.kmp")).toStdString(), c.file.toStdString());
        }
    }
}

// Text a player typed and paths of any letters come back as saved; the file
// stays in the code page while it holds them.
TEST_F(PropertyFileTest, EveryLetterOfADescriptionAndAnEntryComesBack)
{
    const struct {
        const char *name;
        QString description;
        QStringList entries;
        bool codePage;
    } cases[] = {
        {"the code page's letters",
         QStringLiteral("Caf\u00e9 level \u2014 the \u201cbest\u201d one\r\nPat\u2019s best map \u2014 \u20ac5\r\n"),
         {QStringLiteral("Pat\u2019s.voc")},
         true},
        {"a Greek letter in an entry",
         QStringLiteral("plain\r\n"),
         {QStringLiteral("sounds/\u03a9mega \u2014 final.voc"), QStringLiteral("Sky.ART")},
         false},
        {"a Cyrillic home folder",
         QStringLiteral("Caf\u00e9\r\n"),
         {QStringLiteral("/home/\u042e\u043b\u044f/maps/x.voc")},
         false},
        {"a Greek letter in the description", QStringLiteral("\u03a9mega\r\n"), {}, false},
        {"no-break spaces inside and at a line's end", QStringLiteral("a\u00a0b\u00a0\r\nc\r\n"), {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PropertyRecord record = fullRecord();
        record.description = c.description;
        record.entries = sortedEntries(c.entries);
        ASSERT_TRUE(save(path(QStringLiteral("hollow.kmp")), record, QStringLiteral("1.55")).ok);
        EXPECT_EQ(bytes(QStringLiteral("hollow.kmp")).startsWith("\xEF\xBB\xBF"), !c.codePage);
        const ReadResult again = read(path(QStringLiteral("hollow.kmp")));
        EXPECT_EQ(again.status, ReadResult::Read);
        EXPECT_EQ(describe(again.record), describe(record));
    }
}

TEST_F(PropertyFileTest, NoFileGivesTheDefaultsWithoutAWord)
{
    const ReadResult result = read(path(QStringLiteral("Hollow.kmp")));
    EXPECT_EQ(result.status, ReadResult::NoFile);
    EXPECT_EQ(describe(result.record), "times[ 0] last[Never] options 0 modes 000 rating 1 design 0 difficulty 0 "
                                       "size 0 description[] dependants 0 entries[]");
    EXPECT_TRUE(result.message.text.isEmpty());
    EXPECT_FALSE(result.failed());
}

TEST_F(PropertyFileTest, AFileThatCannotBeOpenedGivesTheDefaultsAndTheOpenMessage)
{
    QDir(dir.path()).mkpath(QStringLiteral("Odd.kmp"));
    const ReadResult result = read(path(QStringLiteral("Odd.kmp")));
    EXPECT_EQ(result.status, ReadResult::CannotOpen);
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(
        result.message.text.startsWith(QStringLiteral("Cannot Open the Properties Data for this File... Error ( ")))
        << result.message.text.toStdString();
    EXPECT_EQ(describe(result.record), describe(PropertyRecord()));
}

TEST_F(PropertyFileTest, OkAndALaunchWriteTheCountInTheirOwnForms)
{
    PropertyRecord record = fullRecord();
    ASSERT_TRUE(save(path(QStringLiteral("Hollow.kmp")), record, QStringLiteral("1.55")).ok);
    EXPECT_TRUE(bytes(QStringLiteral("hollow.kmp")).contains("\r\nTimes Loaded =  3\r\n"));

    const QDateTime now(QDate(2026, 12, 14), QTime(19, 44, 0));
    countLoad(record, now);
    EXPECT_EQ(record.times.toStdString(), "4");
    EXPECT_EQ(record.lastLoaded.toStdString(), Conv::dateTimeText(now).toStdString());
    ASSERT_TRUE(save(path(QStringLiteral("Hollow.kmp")), record, QStringLiteral("1.55")).ok);
    EXPECT_TRUE(bytes(QStringLiteral("hollow.kmp")).contains("\r\nTimes Loaded = 4\r\n"));

    // The last-loaded text comes back whole, and the count in the label's form.
    const ReadResult again = read(path(QStringLiteral("Hollow.kmp")));
    EXPECT_EQ(again.record.times.toStdString(), " 4");
    EXPECT_EQ(again.record.lastLoaded.toStdString(), record.lastLoaded.toStdString());
}

TEST_F(PropertyFileTest, TheCountStopsAt9999AndACaptionThatIsNoNumberStays)
{
    PropertyRecord record;
    record.times = QStringLiteral(" 9998");
    countLoad(record, QDateTime::currentDateTime());
    EXPECT_EQ(record.times.toStdString(), "9999");
    countLoad(record, QDateTime::currentDateTime());
    EXPECT_EQ(record.times.toStdString(), "9999");
    record.times = QStringLiteral("???");
    countLoad(record, QDateTime::currentDateTime());
    EXPECT_EQ(record.times.toStdString(), "???");
}

TEST_F(PropertyFileTest, AReadOnlyFileIsReplacedAndAFailedWriteKeepsTheOldFile)
{
    make(QStringLiteral("locked.kmp"), "old");
    QFile::setPermissions(path(QStringLiteral("locked.kmp")), QFileDevice::ReadOwner);
    ASSERT_TRUE(save(path(QStringLiteral("locked.kmp")), PropertyRecord(), QStringLiteral("1.55")).ok);
    EXPECT_TRUE(bytes(QStringLiteral("locked.kmp")).startsWith("!! KIV DATA FILE V1.55"));

    make(QStringLiteral("full.kmp"), "old contents");
    QFile::setPermissions(path(QStringLiteral("full.kmp")), QFileDevice::ReadOwner);
    SaveResult failed;
    {
        const FileSizeLimit limit(100); // the new file is longer
        failed = save(path(QStringLiteral("full.kmp")), fullRecord(), QStringLiteral("1.55"));
    }
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.errorNumber, 0);
    EXPECT_EQ(bytes(QStringLiteral("full.kmp")).toStdString(), "old contents");
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("full.kmp"))) & QFileDevice::WriteOwner,
              QFileDevice::Permissions());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(),
              "full.kmp locked.kmp");

    const MessageRequest message = saveFailedMessage(path(QStringLiteral("full.kmp")));
    EXPECT_EQ(message.text.toStdString(), "KIV is unable to Save the Data to the Destination Path...");
    EXPECT_EQ(message.buttons, Msg::RetryCancel);
}

TEST_F(PropertyFileTest, NewFilesGetLowerCaseNamesAndExistingOnesKeepTheirs)
{
    QDir(dir.path()).mkpath(QStringLiteral("Maps"));
    EXPECT_EQ(diskPath(path(QStringLiteral("Maps/Hollow.kmp"))).toStdString(),
              path(QStringLiteral("Maps/hollow.kmp")).toStdString());
    EXPECT_EQ(diskPath(path(QStringLiteral("maps/Hollow.kmp"))).toStdString(),
              path(QStringLiteral("Maps/hollow.kmp")).toStdString());
    make(QStringLiteral("Maps/HOLLOW.KMP"), head() + "###End Description\r\n<< END OF FILE >>\r\n");
    EXPECT_EQ(diskPath(path(QStringLiteral("Maps/Hollow.kmp"))).toStdString(),
              path(QStringLiteral("Maps/HOLLOW.KMP")).toStdString());
    EXPECT_EQ(read(pathFor(path(QStringLiteral("Maps/Hollow.MAP")))).status, ReadResult::Read);
}

TEST(PropertyFileNames, PathRulesOfTheReaderAndTheOpening)
{
    EXPECT_EQ(pathFor(QStringLiteral("/maps/Hollow.map")).toStdString(), "/maps/Hollow.kmp");
    EXPECT_EQ(pathFor(QStringLiteral("/maps/Hollow.KMP")).toStdString(), "/maps/Hollow.kmp");
    EXPECT_EQ(pathFor(QStringLiteral("/addons/Mod.GRP")).toStdString(), "/addons/Mod.kgp");
    EXPECT_EQ(pathFor(QStringLiteral("/addons/Mod.kgp")).toStdString(), "/addons/Mod.kgp");
    EXPECT_EQ(pathFor(QStringLiteral("/demos/first.dmo")).toStdString(), "");
    EXPECT_EQ(displayName(QStringLiteral("hollow.kmp")).toStdString(), "hollow.MAP");
    EXPECT_EQ(displayName(QStringLiteral("Mod.grp")).toStdString(), "Mod.GRP");
    EXPECT_EQ(displayName(QStringLiteral("readme.txt")).toStdString(), "");

    EXPECT_EQ(
        PropertyFileName(QStringLiteral("/maps"), QStringLiteral("Hollow.map"), QStringLiteral("/x")).toStdString(),
        "/maps/Hollow.kmp");
    EXPECT_EQ(PropertyFileName(QStringLiteral("/duke"), QStringLiteral("Mod.grp"), QString()).toStdString(),
              "/duke/Mod.kgp");
    EXPECT_EQ(
        PropertyFileName(QStringLiteral("/duke"), QStringLiteral("Mod.grp"), QStringLiteral("/addons")).toStdString(),
        "/addons/Mod.kgp");
    EXPECT_EQ(PropertyFileName(QStringLiteral("/duke"), QStringLiteral("Mod.grp"), QStringLiteral("/")).toStdString(),
              "/Mod.kgp");
    EXPECT_EQ(PropertyFileName(QStringLiteral("/duke"), QStringLiteral("first.dmo"), QString()).toStdString(),
              "/duke/first.kgp");
}

TEST(PropertyFileNames, OptionSlotRowsComeFromTheSavedSets)
{
    QTemporaryDir dir;
    IniSettingsStore settings(dir.filePath(QStringLiteral("kiv.ini")));
    settings.write(QStringLiteral("KIV"), QStringLiteral("SavedConfig 09"), QStringLiteral("Description"),
                   QStringLiteral("Night games"));
    settings.write(QStringLiteral("KIV"), QStringLiteral("SavedConfig 18"), QStringLiteral("Description"),
                   QStringLiteral("Last one"));
    const QStringList rows = optionSlotRows(settings, QStringLiteral("KIV"));
    ASSERT_EQ(rows.size(), 19);
    EXPECT_EQ(rows.at(0).toStdString(), "Use Current Settings");
    EXPECT_EQ(rows.at(1).toStdString(), " ** Empty **");
    EXPECT_EQ(rows.at(9).toStdString(), "Night games");
    EXPECT_EQ(rows.at(18).toStdString(), "Last one");
}

TEST(PropertyFileNames, WrittenEntriesFollowTheListsOrderWhateverTheRecordHolds)
{
    PropertyRecord record;
    record.entries = {QStringLiteral("C:\\Sounds\\Alpha.voc"), QStringLiteral("beta.con")};
    const QStringList out = lines(record, QStringLiteral("1.55"));
    ASSERT_GE(out.size(), 4);
    EXPECT_EQ(out.mid(out.size() - 4).join(QLatin1Char('|')).toStdString(),
              "Dependants = 0|File 0 = beta.con|File 1 = C:\\Sounds\\Alpha.voc|<< END OF FILE >>");
    EXPECT_EQ(out.at(12).toStdString(), "");
    EXPECT_EQ(out.at(13).toStdString(), "###End Description");
}
