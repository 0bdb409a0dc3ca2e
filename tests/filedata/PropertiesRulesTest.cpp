// The properties dialog's rules without a window: the description box, the
// player modes of a map's text file, and the entries Add makes.

#include "filedata/DependantEntries.h"
#include "filedata/DescriptionRules.h"
#include "filedata/PlayerModes.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct InsertCase {
    const char *name;
    QString box;
    QString selected;
    QString inserted;
    QString admitted;
    bool beeps;
    const char *lost = ""; // named for a message instead of the beep
};

const QString nearlyFull = QString(998, QLatin1Char('x'));

} // namespace

TEST(DescriptionRules, TypedAndPastedTextObeyOneRule)
{
    const InsertCase cases[] = {
        {"a letter", QStringLiteral("Big"), {}, QStringLiteral("s"), QStringLiteral("s"), false},
        {"a comma typed", QStringLiteral("Big"), {}, QStringLiteral(","), {}, true},
        {"a pasted text loses its commas and quotes",
         {},
         {},
         QStringLiteral("\"Duke's Den\" by Pat / big, dark"),
         QStringLiteral("Duke's Den by Pat / big dark"),
         true},
        {"pasted line ends come as line breaks",
         {},
         {},
         QStringLiteral("one\r\ntwo\rthree"),
         QStringLiteral("one\ntwo\nthree"),
         false},
        {"the last character that fits",
         nearlyFull + QLatin1Char('x'),
         {},
         QStringLiteral("yz"),
         QStringLiteral("y"),
         true},
        {"a full box takes nothing", nearlyFull + QStringLiteral("xx"), {}, QStringLiteral("y"), {}, true},
        {"a line break counts twice", nearlyFull + QLatin1Char('x'), {}, QStringLiteral("\n"), {}, true},
        {"a line break fits in two", nearlyFull, {}, QStringLiteral("\n"), QStringLiteral("\n"), false},
        {"a full box takes what replaces its selection", nearlyFull + QStringLiteral("xx"), QStringLiteral("xx"),
         QStringLiteral("abc"), QStringLiteral("ab"), true},
        {"letters of any kind and no-break spaces",
         {},
         {},
         QStringLiteral("Caf\u00e9 \u2014 \u201cbest\u201d \u03a9\u00a0\U0001F600"),
         QStringLiteral("Caf\u00e9 \u2014 \u201cbest\u201d \u03a9\u00a0\U0001F600"),
         false},
        {"half a surrogate pair alone is named and left out",
         {},
         {},
         QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00),
         QStringLiteral("ab"),
         true,
         "U+D83D U+DE00"},
        {"a pair is never cut", nearlyFull + QLatin1Char('x'), {}, QStringLiteral("\U0001F600"), {}, true},
    };
    for (const InsertCase &c : cases) {
        const DescriptionRules::Insertion in = DescriptionRules::admit(c.box, c.selected, c.inserted);
        EXPECT_EQ(in.text, c.admitted) << c.name;
        EXPECT_EQ(in.refusedSome, c.beeps) << c.name;
        EXPECT_EQ(in.lost.toStdString(), c.lost) << c.name;
    }
    EXPECT_EQ(DescriptionRules::storedLength(QStringLiteral("a\nb")), 4);
}

TEST(DescriptionRules, AClickEmptiesOnlyThePlaceholder)
{
    EXPECT_TRUE(DescriptionRules::clearsOnClick(QStringLiteral("Custom Description:")));
    EXPECT_TRUE(DescriptionRules::clearsOnClick(QStringLiteral("  custom description:\n")));
    EXPECT_FALSE(DescriptionRules::clearsOnClick(QStringLiteral("Custom Description: a long one the player wrote")));
    EXPECT_FALSE(DescriptionRules::clearsOnClick(QStringLiteral("A dark base")));
}

namespace {

struct ModesCase {
    const char *name;
    const char *text;
    std::optional<bool> single, match, coop;
};

} // namespace

TEST(PlayerModes, EachModeIsDecidedByTheFirstAnswerInItsOwnItem)
{
    const ModesCase cases[] = {
        {"yes and no", "Single Player           : Yes\r\nDukeMatch 2-8 Player : Yes\r\nCoop: nup\r\n", true, true,
         false},
        {"unknown holds N, O", "Single Player : Unknown\r\nDuke Match: yep\r\nCo-op : Of course\r\n", false, true,
         true},
        {"naturally and sure", "Single player: sure\r\nDuke Match: no\r\nCoop: naturally\r\n", true, false, true},
        {"yeah and yup", "Single Player: yeah\r\nDukeMatch : Yup\r\nCooperative : yes\r\n", true, true, true},
        {"no answer word", "Single Player: Yes\r\nDukeMatch: Yes\r\nCooperative : Supported\r\n", true, true,
         std::nullopt},
        {"no DukeMatch item", "Single Player: Yes\r\nCoop: yes\r\n", true, std::nullopt, true},
        {"one line split at its comma", "Modes: Single Player, Coop\r\n", std::nullopt, std::nullopt, std::nullopt},
        {"the answer on the next line", "Single Player:\r\nYes\r\n", std::nullopt, std::nullopt, std::nullopt},
        {"an empty file", "", std::nullopt, std::nullopt, std::nullopt},
        {"only the first keyword item counts", "Single Player: ?\r\nSingle Player: yes\r\n", std::nullopt, std::nullopt,
         std::nullopt},
    };
    for (const ModesCase &c : cases) {
        const PlayerModes modes = PlayerModes::detect(QString::fromLatin1(c.text));
        EXPECT_EQ(modes.singlePlayer, c.single) << c.name;
        EXPECT_EQ(modes.dukeMatch, c.match) << c.name;
        EXPECT_EQ(modes.cooperative, c.coop) << c.name;
    }
}

TEST(PlayerModes, ItemLimitsAndTheUndecidedMessage)
{
    QString filler;
    for (int i = 0; i < 300; ++i)
        filler += QStringLiteral("line\r\n");
    // The cooperative item is the 301st: past its limit of 300. The single
    // player item at 450 lies within its 500.
    QString text = filler + QStringLiteral("Coop: yes\r\n");
    for (int i = 301; i < 449; ++i)
        text += QStringLiteral("more\r\n");
    text += QStringLiteral("Single Player: yes\r\n");
    const PlayerModes modes = PlayerModes::detect(text);
    EXPECT_EQ(modes.cooperative, std::nullopt);
    EXPECT_EQ(modes.singlePlayer, std::optional<bool>(true));
    EXPECT_EQ(modes.undecidedMessage(), QStringLiteral("Unable to process the Text File Completely...   \r\n\r\n"
                                                       "    Could Not Detemine Duke Match Status\r\n"
                                                       "    Could Not Detemine Co-operative Status\r\n"));
    EXPECT_TRUE((PlayerModes{true, false, true}.undecidedMessage().isEmpty()));
}

TEST(PlayerModes, TheTextFileIsFoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("mymap.TXT")), "Coop: yes"));
    EXPECT_EQ(PlayerModes::textFile(dir.filePath(QStringLiteral("MYMAP.MAP"))),
              dir.filePath(QStringLiteral("mymap.TXT")));
    EXPECT_EQ(PlayerModes::shownName(QStringLiteral("Hollow.MAP")), QStringLiteral("Hollow.txt"));
}

TEST(DependantEntries, AddMakesBareNamesInTheMapsFolderAndRefusesWhatCannotBeListed)
{
    QTemporaryDir dir;
    for (const char *folder : {"Maps", "Duke3D", "Sounds", "Odd, folder", "\u042e\u043b\u044f"})
        QDir(dir.path()).mkpath(QString::fromUtf8(folder));
    for (const char *file :
         {"Maps/sky.art", "Duke3D/TILES000.ART", "Sounds/Alpha.voc", "Odd, folder/x.voc",
          "Sounds/\u03a9mega \u2014 final.voc", "\u042e\u043b\u044f/sky.art", "Sounds/two\nlines.voc"})
        ASSERT_TRUE(putFile(dir.filePath(QString::fromUtf8(file)), "x"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("Duke3D/TILES000.ART")),
                            dir.filePath(QStringLiteral("Maps/link.art"))));
    const QString maps = dir.filePath(QStringLiteral("Maps"));
    const QString game = dir.filePath(QStringLiteral("Duke3D"));
    using R = DependantEntries::Refusal;
    struct Case {
        const char *file;
        const char *entry; // nullptr: the path itself
        R refusal;
    };
    const Case cases[] = {
        {"Maps/sky.art", "sky.art", R::None},
        {"Sounds/Alpha.voc", nullptr, R::None},
        {"Duke3D/TILES000.ART", nullptr, R::GameFolder},
        {"Maps/link.art", "link.art", R::GameFolder},
        {"Sounds/gone.voc", nullptr, R::Missing},
        {"Sounds", nullptr, R::Folder},
        {"Odd, folder/x.voc", nullptr, R::Comma},
        {"Sounds/ALPHA.VOC", nullptr, R::Missing},
        {"Sounds/\u03a9mega \u2014 final.voc", nullptr, R::None},
        {"\u042e\u043b\u044f/sky.art", nullptr, R::None},
        {"Sounds/two\nlines.voc", nullptr, R::Lost},
    };
    const QStringList list{QStringLiteral("SKY.ART")};
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        const QString entry = DependantEntries::entryFor(path, maps);
        EXPECT_EQ(entry, c.entry ? QString::fromUtf8(c.entry) : path) << c.file;
        const R expected = c.refusal == R::None && entry.compare(QStringLiteral("sky.art"), Qt::CaseInsensitive) == 0
                               ? R::Duplicate
                               : c.refusal;
        EXPECT_EQ(DependantEntries::check(path, entry, list, game), expected) << c.file;
    }
    EXPECT_EQ(DependantEntries::message(R::Duplicate, {}, QStringLiteral("sky.art")).title, QStringLiteral("sky.art"));
    EXPECT_EQ(DependantEntries::message(R::GameFolder, {}, {}).text,
              QStringLiteral("These Files are already in the Duke Nukem Folder"));
    const QString twoLines = dir.filePath(QStringLiteral("Sounds/two\nlines.voc"));
    const MessageRequest lost = DependantEntries::message(R::Lost, twoLines, twoLines);
    EXPECT_EQ(lost.text.toStdString(), "A Dependant File whose Path holds the Characters U+000A cannot be Listed...\r\n"
                                       "Rename the File or its Folder and Add it again.");
    EXPECT_EQ(lost.title, twoLines);
}
