#include "mainwindow/WindowColours.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace WindowColours;

namespace {

TEST(WindowColours, StoredTextsReadAsPlainOrSystemColours)
{
    const struct {
        const char *text;
        std::optional<Code> colour;
    } cases[] = {
        {"16777215", 0xFFFFFF},
        {"12632256", 0xC0C0C0},
        {"255", rgb(255, 0, 0)},
        {" 65280 ", rgb(0, 255, 0)},
        {"0", 0},
        {"-2147483633", SysButtonFace},
        {"-2147483640", SysWindowText},
        {"-2147483643", SysWindow},
        {"-2147483618", systemColour(30)},
        {"D", std::nullopt}, // never stored
        {"", std::nullopt},
        {"blue", std::nullopt},
        {"16777216", std::nullopt},    // above 0x00FFFFFF
        {"-1", std::nullopt},          // not a system colour
        {"-2147483617", std::nullopt}, // no such system colour
        {"-2147483392", std::nullopt}, // system bit with more than an index
        {"99999999999", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parse(QString::fromLatin1(c.text)), c.colour) << c.text;
}

TEST(WindowColours, TheCodecTakesTheBytesApart)
{
    EXPECT_EQ(rgb(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(red(0x563412), 0x12);
    EXPECT_EQ(green(0x563412), 0x34);
    EXPECT_EQ(blue(0x563412), 0x56);
    EXPECT_TRUE(isSystem(SysButtonFace));
    EXPECT_EQ(systemIndex(SysButtonFace), 15);
    EXPECT_EQ(storedText(SysWindowText), "-2147483640");
    EXPECT_EQ(storedText(White), "16777215");
}

TEST(WindowColours, LoadingSkipsMissingAndBadValuesAndReadsTheRest)
{
    TestProgram p;
    p.store("Settings", "Explorer Program", "12632256");
    p.store("Settings", "Explorer Window", "not a colour");
    p.store("Settings", "Explorer Text", "-2147483640");
    p.store("Settings", "Favorites Window", "255");
    p.store("Settings", "Favorites Text", "D");
    const auto colours = load(p.settings(), QStringLiteral("KIV"));
    EXPECT_EQ(colours[ExplorerProgram], LightGrey);
    EXPECT_EQ(colours[ExplorerWindow], std::nullopt);
    EXPECT_EQ(colours[ExplorerText], SysWindowText);
    EXPECT_EQ(colours[FavoritesProgram], std::nullopt);
    EXPECT_EQ(colours[FavoritesWindow], 255);
    EXPECT_EQ(colours[FavoritesText], std::nullopt);
}

} // namespace
