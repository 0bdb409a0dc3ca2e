#include "mainwindow/FileFilter.h"

#include <gtest/gtest.h>

using namespace FileFilter;

namespace {

struct DigitsCase {
    const char *custom;
    const char *FilterFile;
    const char *FilterDisplay;
    const char *FilePattern;
};

class CustomKinds : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(CustomKinds, EachDigitAddsItsPatternsInTheOrderGiven)
{
    const DigitsCase &c = GetParam();
    const Applied a = DoPattern(1, QString::fromLatin1(c.custom));
    EXPECT_EQ(a.FilterFile, c.FilterFile);
    EXPECT_EQ(a.FilterDisplay, c.FilterDisplay);
    // Set even when empty: no previous tooltip stays.
    ASSERT_TRUE(a.tooltip.has_value());
    EXPECT_EQ(*a.tooltip, c.FilterDisplay);
    EXPECT_EQ(a.FilePattern, c.FilePattern);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CustomKinds,
    ::testing::Values(DigitsCase{"12", "*.map;*.txt;", "(*.map) ; (*.txt) ; ", "*.map;*.txt"},
                      DigitsCase{"3", "*.kmp;*.kgp;", "(*.kmp) ; (*.kgp) ; ", "*.kmp;*.kgp"},
                      DigitsCase{
                          "12345678", "*.map;*.txt;*.kmp;*.kgp;*.dmo;*.pcx;*.exe;*.grp;*.sav;",
                          "(*.map) ; (*.txt) ; (*.kmp) ; (*.kgp) ; (*.dmo) ; (*.pcx) ; (*.exe) ; (*.grp) ; (*.sav) ; ",
                          "*.map;*.txt;*.kmp;*.kgp;*.dmo;*.pcx;*.exe;*.grp;*.sav"},
                      DigitsCase{"71", "*.grp;*.map;", "(*.grp) ; (*.map) ; ", "*.grp;*.map"},
                      DigitsCase{"1a1", "*.map;*.map;", "(*.map) ; (*.map) ; ", "*.map;*.map"},
                      DigitsCase{"09x", "", "", ""}));

TEST(FileFilter, AllFilesShowsEveryFileAndLeavesTheTooltip)
{
    const Applied a = DoPattern(0, QStringLiteral("12"));
    EXPECT_EQ(a.FilterDisplay, "All files (*.*)");
    EXPECT_EQ(a.FilterFile, "*.*;");
    EXPECT_EQ(a.FilePattern, "*.*");
    EXPECT_FALSE(a.tooltip.has_value());
    EXPECT_EQ(allFilesTip, "(*.*)");
}

TEST(FileFilter, AMissingValueAppliesAllKindsButTicksFive)
{
    EXPECT_EQ(DoPattern(1, missingApplied).FilePattern, "*.map;*.txt;*.kmp;*.kgp;*.dmo;*.pcx;*.exe;*.grp;*.sav");
    EXPECT_EQ(tickedBy(missingTicked), QList<bool>({true, true, true, true, true, false, false, false}));
}

TEST(FileFilter, TickedBoxesGiveTheirDigitsAscending)
{
    EXPECT_EQ(digitsOf({true, true, false, true, false, false, true, false}), "1247");
    EXPECT_EQ(digitsOf(tickedBy(QStringLiteral("8x31"))), "138");
    EXPECT_EQ(digitsOf(QList<bool>(8, false)), "");
}

TEST(FileFilter, TheBoxesStandInDigitOrder)
{
    const QStringList boxes = {"smap", "stxt", "spro", "sdmo", "spcx", "sexe", "sgrp", "ssav"};
    ASSERT_EQ(kinds().size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(kinds().at(i).box, boxes.at(i));
        EXPECT_EQ(kinds().at(i).digit, QChar(u'1' + i));
    }
    EXPECT_EQ(kinds().at(2).caption, "Prop&erties (*.kmp,kgp)");
}

TEST(FileFilter, NameFiltersTakeAllFilesAsEveryName)
{
    EXPECT_EQ(nameFilters(QStringLiteral("*.*")), QStringList{"*"});
    EXPECT_EQ(nameFilters(QString()), QStringList{"*"});
    EXPECT_EQ(nameFilters(QStringLiteral("*.map;*.txt")), QStringList({"*.map", "*.txt"}));
}

TEST(FileFilter, TheDialogOpensNearTheMainWindowsBottomRight)
{
    EXPECT_EQ(dialogPosition(300, 1000, 6310, 8900, 400), QPoint(7000, 4310));
    EXPECT_EQ(dialogPosition(300, 1000, 6310, 8900, 0), QPoint(7400, 4710));
}

} // namespace
