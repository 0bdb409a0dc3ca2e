#include "platform/PathRules.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char *path;
    const char *fileName;
    const char *folder;
};

class WindowsPathRules : public ::testing::TestWithParam<PathCase> {};

// The program's own examples, on the Windows rules.
TEST_P(WindowsPathRules, SplitsAtTheLastBackslash)
{
    const PathRules &rules = PathRules::windows();
    const PathCase &c = GetParam();
    EXPECT_EQ(rules.fileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.fileName)) << c.path;
    EXPECT_EQ(rules.folder(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
}

INSTANTIATE_TEST_SUITE_P(ProgramExamples, WindowsPathRules,
                         ::testing::Values(PathCase{"C:\\Maps\\E1L1.MAP", "E1L1.MAP", "C:\\Maps"},
                                           PathCase{"E1L1.MAP", "E1L1.MAP", ""},
                                           PathCase{"C:\\Maps\\", "", "C:\\Maps"}, PathCase{"C:\\", "", "C:"},
                                           PathCase{"", "", ""},
                                           PathCase{"C:/Maps/E1L1.MAP", "C:/Maps/E1L1.MAP", ""},
                                           PathCase{"C:\\Game.exe", "Game.exe", "C:"},
                                           PathCase{"C:\\Games\\Kiv.exe", "Kiv.exe", "C:\\Games"}));

TEST(PathRules, WindowsRootsJoinsAndAbsolutePaths)
{
    const PathRules &w = PathRules::windows();
    EXPECT_TRUE(w.isRoot("C:\\"));
    EXPECT_TRUE(w.isRoot("C:"));
    EXPECT_FALSE(w.isRoot("C:\\G"));
    EXPECT_EQ(w.stripRoot("C:\\"), "C:");
    EXPECT_EQ(w.stripRoot("ABC"), "AB");
    EXPECT_EQ(w.stripRoot("C:\\Games"), "C:\\Games");
    EXPECT_EQ(w.join("C:", "NOLFB.COM"), "C:\\NOLFB.COM");
    EXPECT_EQ(w.join("C:\\", "NOLFB.COM"), "C:\\NOLFB.COM");
    EXPECT_EQ(w.join("C:\\Games", "Kiv"), "C:\\Games\\Kiv");
    EXPECT_TRUE(w.isAbsolute("D:\\Maps"));
    EXPECT_TRUE(w.isAbsolute("D:"));
    EXPECT_FALSE(w.isAbsolute("\\Maps"));
    EXPECT_FALSE(w.isAbsolute("Maps\\D:"));
}

TEST(PathRules, HostRulesOnPosixPaths)
{
    const PathRules &h = PathRules::host();
    EXPECT_EQ(h.separator(), QLatin1Char('/'));
    EXPECT_EQ(h.fileName("/games/duke3d/DUKE3D.EXE"), "DUKE3D.EXE");
    EXPECT_EQ(h.folder("/games/duke3d/DUKE3D.EXE"), "/games/duke3d");
    EXPECT_EQ(h.folder("/kiv"), "");
    EXPECT_EQ(h.folder("/games/maps/"), "/games/maps");
    EXPECT_EQ(h.fileName("/games/maps/"), "");
    EXPECT_EQ(h.fileName("C:\\Maps\\E1L1.MAP"), "C:\\Maps\\E1L1.MAP");
    EXPECT_TRUE(h.isRoot("/"));
    EXPECT_FALSE(h.isRoot("/a"));
    EXPECT_FALSE(h.isRoot("abc"));
    // A root loses its separator, and joining onto the bare root still
    // gives a path in the root.
    EXPECT_EQ(h.stripRoot("/"), "");
    EXPECT_EQ(h.stripRoot("abc"), "abc");
    EXPECT_EQ(h.join(h.stripRoot("/"), "Error.log"), "/Error.log");
    EXPECT_EQ(h.join("/", "Error.log"), "/Error.log");
    EXPECT_EQ(h.join("/opt/kiv", "Error.log"), "/opt/kiv/Error.log");
    EXPECT_TRUE(h.isAbsolute("/opt"));
    EXPECT_FALSE(h.isAbsolute("opt/kiv"));
    EXPECT_FALSE(h.isAbsolute("C:\\Maps"));
}

} // namespace
