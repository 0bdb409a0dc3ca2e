#include "options/ToolbarCodes.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace ToolbarCodes;

namespace {

QString sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

TEST(ToolbarCodesTest, MissingMainOrderListsTheTwelveButtonsInTheirFirstRunOrder)
{
    EXPECT_EQ(captions(Bar::Main, missingMainOrder),
              QStringList({"Launch Duke Nukem 3D", "View Selected Text File", "View Maps Properties", "Edit The Map",
                           "Switch View Mode", "Return to Map Directory", "Duke Game Options", "Program Options",
                           "Change Color Settings", "Perform a Search", "View Launch String History", "View Help"}));
}

TEST(ToolbarCodesTest, MissingSmallOrderPutsTheMapEditorNinthAndDiffersFromTheResetOrder)
{
    const QStringList missing = captions(Bar::Small, missingSmallOrder);
    ASSERT_EQ(missing.size(), 11);
    EXPECT_EQ(missing.at(8), "Load Map Editor");
    EXPECT_EQ(missing.mid(9), QStringList({"Add File to Favorites", "Create New Folder"}));

    const QStringList reset = captions(Bar::Small, resetSmallOrder);
    EXPECT_EQ(reset.at(4), "Load Map Editor");
    EXPECT_EQ(reset.last(), "Add File to Favorites");
    EXPECT_NE(missingSmallOrder, resetSmallOrder);
    // Both hold every small code once.
    EXPECT_EQ(sorted(missingSmallOrder), sorted(resetSmallOrder));
    EXPECT_EQ(sorted(resetSmallOrder), QString("0123456789A"));
    EXPECT_EQ(sorted(resetMainOrder), QString("0123456789AB"));
}

TEST(ToolbarCodesTest, OrderStringsSurviveTheTripThroughTheCaptions)
{
    const struct {
        Bar bar;
        QString codes;
    } cases[] = {
        {Bar::Main, resetMainOrder},   {Bar::Main, "4236"},
        {Bar::Main, "8971A0B5"},       {Bar::Main, ""},
        {Bar::Small, resetSmallOrder}, {Bar::Small, missingSmallOrder},
        {Bar::Small, "5678A90"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(encode(c.bar, captions(c.bar, c.codes)), c.codes) << c.codes.toStdString();
}

TEST(ToolbarCodesTest, CharactersThatAreNoCodesAddNothingAndRepeatedCodesAddAgain)
{
    EXPECT_EQ(captions(Bar::Main, "42368971A0Bb").size(), 11); // "b" is no code
    EXPECT_EQ(captions(Bar::Main, "42368971A0BC").size(), 11); // "C" is beyond the last code
    EXPECT_EQ(captions(Bar::Small, "B").size(), 0);            // the small toolbar has no "B"
    EXPECT_EQ(captions(Bar::Main, "111111111111"), QStringList(12, "Program Options"));
}

TEST(ToolbarCodesTest, EachToolbarUsesItsOwnCodeTable)
{
    EXPECT_EQ(captionOf(Bar::Main, QChar('1')), "Program Options");
    EXPECT_EQ(captionOf(Bar::Small, QChar('1')), "Load Default Duke Nukem");
    EXPECT_EQ(encode(Bar::Small, {"Create New Folder"}), "0");
    EXPECT_EQ(encode(Bar::Main, {"Create New Folder"}), "");
    // Letter case counts.
    EXPECT_EQ(encode(Bar::Main, {"program options", "Program Options"}), "1");
}

TEST(ToolbarCodesTest, OnlyTheLengthSumsDecideWhetherOrdersAreCorrupt)
{
    const struct {
        Orders orders;
        Check expected;
    } cases[] = {
        {{resetMainOrder, "", missingSmallOrder, ""}, Check::Good},
        {{"", resetMainOrder, "", resetSmallOrder}, Check::Good},
        {{"4236", "8971A0B5", "1234", "5678A90"}, Check::Good},
        {{"111111111111", "", "zzzzzzzzzzz", ""}, Check::Good},
        {{"42368971A0B", "", "x", ""}, Check::MainCorrupt},
        {{"42368971A0B5", "1", missingSmallOrder, ""}, Check::MainCorrupt},
        {{resetMainOrder, "", "12345678A9", ""}, Check::SmallCorrupt},
        {{resetMainOrder, "", missingSmallOrder, "0"}, Check::SmallCorrupt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check(c.orders), c.expected) << c.orders.tbo.toStdString() << "|" << c.orders.sbo.toStdString();
}

TEST(ToolbarCodesTest, CorruptTitleNamesThePairThatFailed)
{
    const Orders orders{"42368971A0B", "", "1234", "5678A90"};
    const QString mainTitle = corruptTitle(Check::MainCorrupt, orders);
    EXPECT_TRUE(mainTitle.startsWith("Incorrect Data")) << mainTitle.toStdString();
    EXPECT_TRUE(mainTitle.contains("T ") && mainTitle.contains("42368971A0B")) << mainTitle.toStdString();
    const QString smallTitle = corruptTitle(Check::SmallCorrupt, orders);
    EXPECT_TRUE(smallTitle.startsWith("Incorrect Data")) << smallTitle.toStdString();
    EXPECT_TRUE(smallTitle.contains("S ") && smallTitle.contains("5678A90")) << smallTitle.toStdString();
}

} // namespace
