#include "files/PropertyFilters.h"
#include "filedata/PropertyFile.h"
#include "files/FilterChoices.h"
#include "frame/Conversions.h"

#include "SearchFakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using PropertyFilters::Row;

namespace {

struct Props {
    QString lastLoaded = QStringLiteral("Never");
    int rating = 1;
    int design = 0;
    int difficulty = 0;
    int size = 0;
    QString description; // its lines joined by CR LF
};

// A property file in the program's layout.
QByteArray propertyText(const Props &p)
{
    QString text =
        QStringLiteral("!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 3\r\n") +
        QStringLiteral("Last Loaded = ") + p.lastLoaded +
        QStringLiteral("\r\nDuke Options = 0\r\nSingle Player = 1\r\nDuke Match = 0\r\nCooperative = 0\r\n") +
        QStringLiteral("Rating = %1\r\nDesign = %2\r\nDifficultness = %3\r\nMap Size = %4\r\n")
            .arg(p.rating)
            .arg(p.design)
            .arg(p.difficulty)
            .arg(p.size) +
        QStringLiteral("Description = \r\n") + p.description +
        QStringLiteral("\r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n");
    return text.toLatin1();
}

class Filters : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString write(const QString &name, const Props &props) { return write(name, propertyText(props)); }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    RecordingHost host;
};

QStringList texts(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &row : rows)
        out << row.text;
    return out;
}

QString loadedOn(int year, int month, int day, int hour = 19)
{
    return Conv::dateTimeText(QDateTime(QDate(year, month, day), QTime(hour, 44)));
}

} // namespace

TEST(PropertyFilterRows, NameTheMapOrGroupFileOfEachPropertyFile)
{
    EXPECT_EQ(PropertyFilters::resultPath("/Maps/Hollow.kmp"), "/Maps/Hollow.map");
    EXPECT_EQ(PropertyFilters::resultPath("/D/Addons/Mod.KGP"), "/D/Addons/Mod.grp");
    EXPECT_EQ(PropertyFilters::resultPath("/D/Addons/Mod.KMP"), "/D/Addons/Mod.map");
}

// The rows go to the result list in its order, whatever order the files came
// in: a row may sort elsewhere than its property file (".kmp" becomes ".map"),
// and upper-casing may move a name ("ß" becomes "SS"). Equal texts keep their
// order.
TEST(PropertyFilterRows, ComeInTheResultListsOrder)
{
    struct Case {
        QList<Row> rows;
        QStringList paths;
    } cases[] = {
        {{{"/m/ab.map", "/m/ab.map"}, {"/m/ab.kmpa.grp", "/m/ab.kmpa.grp"}}, {"/m/ab.kmpa.grp", "/m/ab.map"}},
        {PropertyFilters::upperCased({"/m/strasse1.map", QString::fromUtf8("/m/straße.map")}),
         {QString::fromUtf8("/m/straße.map"), "/m/strasse1.map"}},
        {PropertyFilters::upperCased({"/m/x.map", "/m/Lava.MAP", "/m/lava.map"}),
         {"/m/Lava.MAP", "/m/lava.map", "/m/x.map"}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        QStringList paths;
        for (const Row &row : PropertyFilters::inListOrder(c.rows))
            paths << row.path;
        EXPECT_EQ(paths, c.paths);
    }
    EXPECT_EQ(PropertyFilters::upperCased({"/m/Lava.map"}), (QList<Row>{{"/M/LAVA.MAP", "/m/Lava.map"}}));
}

TEST(PropertyFilterWords, SplitAtBlanksOutsideQuotesUpToTen)
{
    struct Case {
        const char *text;
        QStringList words;
        bool tooMany;
    } cases[] = {
        {"lava pit", {"lava", "pit"}, false},
        {"\"lava pit\"", {"lava pit"}, false},
        {" ", {"", ""}, false},
        {"a  b", {"a", "", "b"}, false},
        {"a \"b c", {"a", "b c"}, false},
        {"one two three four five six seven eight nine ten eleven", {}, true},
        {"one           ", {"one", "", "", "", "", "", "", "", "", ""}, false},
        {"\"one two three four five six seven eight nine ten eleven\"",
         {"one two three four five six seven eight nine ten eleven"},
         false},
    };
    for (const Case &c : cases) {
        bool tooMany = false;
        EXPECT_EQ(PropertyFilters::splitWords(QString::fromUtf8(c.text), &tooMany), c.words) << c.text;
        EXPECT_EQ(tooMany, c.tooMany) << c.text;
    }
}

TEST_F(Filters, PlayedSinceListsMapsLoadedOnTheDayOrLaterAndNothingElse)
{
    const QStringList files = {
        write("Same.kmp", Props{loadedOn(2004, 12, 13, 0)}),
        write("Later.KMP", Props{loadedOn(2005, 1, 2)}),
        write("Before.kmp", Props{loadedOn(2004, 12, 12, 23)}),
        write("Never.kmp", Props{}),
        write("Garbage.kmp", Props{QStringLiteral("yesterday")}),
        write("Mod.kgp", Props{loadedOn(2004, 12, 14)}),
        write("Short.kmp", QByteArray("!! KIV DATA FILE\r\nTimes Loaded = 1\r\n")),
        path("Gone.kmp"),
    };
    const QList<Row> rows = PropertyFilters::mapsplayed(files, QDate(2004, 12, 13), host);
    EXPECT_EQ(texts(rows),
              (QStringList{path("Same.map").toLower(), path("Later.map").toLower(), path("Mod.grp").toLower()}));
    // Each row keeps the real path for the way to the file.
    EXPECT_EQ(rows.at(1).path, path("Later.map"));
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(Filters, PlayedSinceAndRangeStopAtTwoThousandRowsWithOneMessage)
{
    QStringList files;
    for (int i = 0; i < 2001; ++i)
        files << write(QStringLiteral("m%1.kmp").arg(i), Props{loadedOn(2005, 1, 1), 7});
    EXPECT_EQ(PropertyFilters::mapsplayed(files, QDate(2004, 1, 1), host).size(), 2000);
    EXPECT_EQ(PropertyFilters::mapswith(files, {PropertyFilters::Property::Rating, 7, 10}, host).size(), 2000);
    EXPECT_EQ(host.messages, (QStringList{"Maximum Reached|You Have Reached The Limit of 2000 Matches...",
                                          "Maximum Reached|You Have Reached The Limit of 2000 Matches..."}));
}

TEST_F(Filters, RangesHoldTheirBoundsAndTheRowKeepsTheCaseOfItsPath)
{
    using P = PropertyFilters::Property;
    Props small, medium, large, unknown;
    small.size = 1;
    medium.size = 3;
    large.size = 5;
    const QStringList sized = {write("Small.kmp", small), write("Medium.kmp", medium), write("Large.KGP", large),
                               write("Unknown.kmp", unknown)};
    struct Case {
        P property;
        int from, to;
        QStringList names;
    } cases[] = {
        {P::Size, 2, 5, {"Medium.map", "Large.grp"}},
        {P::Size, 1, 1, {"Small.map"}},
        {P::Size, 1, 5, {"Small.map", "Medium.map", "Large.grp"}},
    };
    for (const Case &c : cases) {
        QStringList expected;
        for (const QString &name : c.names)
            expected << path(name);
        EXPECT_EQ(texts(PropertyFilters::mapswith(sized, {c.property, c.from, c.to}, host)), expected);
    }
    QStringList rated;
    for (int rating : {1, 3, 7, 10})
        rated << write(QStringLiteral("R%1.kmp").arg(rating), Props{QStringLiteral("Never"), rating});
    EXPECT_EQ(texts(PropertyFilters::mapswith(rated, {P::Rating, 3, 3}, host)), QStringList{path("R3.map")});
    EXPECT_EQ(texts(PropertyFilters::mapswith(rated, {P::Rating, 7, 10}, host)),
              (QStringList{path("R7.map"), path("R10.map")}));
    EXPECT_EQ(PropertyFilters::mapswith(rated, {P::Rating, 1, 10}, host).size(), 4);
    Props designed;
    designed.design = 6;
    designed.difficulty = 2;
    const QStringList other = {write("Designed.kmp", designed)};
    EXPECT_EQ(PropertyFilters::mapswith(other, {P::Design, 6, 6}, host).size(), 1);
    EXPECT_EQ(PropertyFilters::mapswith(other, {P::Difficulty, 3, 6}, host).size(), 0);
    EXPECT_TRUE(host.messages.isEmpty());
}

// A file without the item among the first items is told and passed over;
// the files after it are still examined.
TEST_F(Filters, ARangeSearchPassesOverAFileWithoutItsItem)
{
    const QByteArray noSize =
        "!! KIV\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nl\r\nm\r\nn\r\no\r\np\r\n";
    Props medium;
    medium.size = 3;
    const QStringList files = {write("A.kmp", noSize), write("B.kmp", QByteArray("!! KIV\r\nTimes Loaded = 1\r\n")),
                               write("C.kmp", medium)};
    EXPECT_EQ(texts(PropertyFilters::mapswith(files, {PropertyFilters::Property::Size, 1, 5}, host)),
              QStringList{path("C.map")});
    EXPECT_EQ(host.messages,
              QStringList{path("A.kmp") + "|Unable to perform search on This Map... The Properties File is Corrupt."});
}

TEST_F(Filters, DescriptionWordsMatchWithoutRegardToCaseInTheBlockOnly)
{
    Props lava, placeholder, pit, empty;
    lava.description = QStringLiteral("Lava everywhere\r\nand a secret");
    placeholder.description = QStringLiteral("Custom Description:");
    pit.description = QStringLiteral("A deep pit\r\nno way out");
    const QStringList files = {write("Lava.kmp", lava), write("Custom.kmp", placeholder), write("Pit.KGP", pit),
                               write("Empty.kmp", empty)};
    struct Case {
        const char *words;
        QStringList names;
    } cases[] = {
        {"LAVA", {"lava.map"}},        {"custom", {}},       {"lava secret", {"lava.map"}},  {"lava pit", {}},
        {"\"deep pit\"", {"pit.grp"}}, {"\"pit deep\"", {}}, {" ", {"lava.map", "pit.grp"}}, {"DESCRIPTION", {}},
    };
    for (const Case &c : cases) {
        QStringList expected;
        for (const QString &name : c.names)
            expected << path(name).toLower();
        EXPECT_EQ(texts(PropertyFilters::mapscontaining(files, QString::fromUtf8(c.words), host)), expected) << c.words;
    }
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(Filters, ADescriptionFilterTellsCorruptFilesAndGoesOn)
{
    Props good;
    good.description = QStringLiteral("lava");
    const QString corrupt = QStringLiteral("Unable to perform search on This Map... The Properties File is Corrupt.");
    const QStringList files = {
        // The block runs to the end: its last item is not searched.
        write("Open.kmp", QByteArray("a\r\nb\r\nc\r\nDescription = \r\nfirst\r\nlava")),
        // No "Description =" among the first twelve items.
        write("NoBlock.kmp", QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n")),
        // Ends before its twelfth item, and right after "Description =": passed over.
        write("Short.kmp", QByteArray("a\r\nb\r\n")), write("Bare.kmp", QByteArray("a\r\nDescription = ")),
        path("Gone.kmp"), write("Good.kmp", good)};
    EXPECT_EQ(texts(PropertyFilters::mapscontaining(files, "lava", host)), QStringList{path("good.map").toLower()});
    EXPECT_EQ(host.messages, (QStringList{path("Open.kmp") + "|" + corrupt, path("NoBlock.kmp") + "|" + corrupt,
                                          path("Gone.kmp") + "|" + corrupt}));

    RecordingHost words;
    EXPECT_TRUE(PropertyFilters::mapscontaining(files, "1 2 3 4 5 6 7 8 9 10 11", words).isEmpty());
    EXPECT_EQ(words.messages, QStringList{"Search String to Long|Maximum allowable Words is Ten"});
}

// The search reads property files as the dialog writes them, in the code
// page or in UTF-8: every letter of a description is found.
TEST_F(Filters, DescriptionsOfAnyLettersAreFound)
{
    PropertyRecord dashes, greek;
    dashes.description = QStringLiteral("Caf\u00e9 level \u2014 the \u201cbest\u201d one\r\n");
    greek.description = QStringLiteral("\u03a9mega \u2014 final\r\n");
    ASSERT_TRUE(PropertyFile::save(path("Cafe.kmp"), dashes, QStringLiteral("1.55")).ok);
    ASSERT_TRUE(PropertyFile::save(path("Omega.kmp"), greek, QStringLiteral("1.55")).ok);
    const QStringList files{path("cafe.kmp"), path("omega.kmp")};
    const struct {
        QString words;
        QStringList names;
    } cases[] = {
        {QStringLiteral("\u201cbest\u201d"), {"cafe.map"}},
        {QStringLiteral("\u2014"), {"cafe.map", "omega.map"}},
        {QStringLiteral("\u03c9mega"), {"omega.map"}},
    };
    for (const auto &c : cases) {
        QStringList expected;
        for (const QString &name : c.names)
            expected << path(name).toLower();
        EXPECT_EQ(texts(PropertyFilters::mapscontaining(files, c.words, host)), expected) << c.words.toStdString();
    }
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST(FilterChoices, DayTextsLevelsAndRanges)
{
    EXPECT_EQ(FilterChoices::dateFull(QDate(2003, 1, 5)), " 5 January 2003");
    EXPECT_EQ(FilterChoices::dateFull(QDate(2004, 2, 24)), " 24 Febuary 2004");
    EXPECT_EQ(FilterChoices::dateFull(QDate(2005, 3, 3)), " 3 March 2005");
    EXPECT_EQ(FilterChoices::levels(1), (QStringList{"Small", "Small/Med", "Medium", "Med/Large", "Large"}));
    EXPECT_EQ(FilterChoices::levelsFrom(1, 2), (QStringList{"Medium", "Med/Large", "Large"}));
    EXPECT_EQ(FilterChoices::levelsFrom(0, 9), QStringList{"10"});
    EXPECT_EQ(FilterChoices::levels(3).last(), "Excellent");
    EXPECT_EQ(FilterChoices::levels(2).size(), 6);

    const PropertyFilters::Range rating = FilterChoices::range(0, 6, 3, "7", "10");
    EXPECT_EQ(rating.property, PropertyFilters::Property::Rating);
    EXPECT_EQ(rating.from, 7);
    EXPECT_EQ(rating.to, 10);
    // Size From "Small/Med" (row 1), To the fourth of its list ("Large").
    const PropertyFilters::Range size = FilterChoices::range(1, 1, 3, "Small/Med", "Large");
    EXPECT_EQ(size.from, 2);
    EXPECT_EQ(size.to, 5);
}
