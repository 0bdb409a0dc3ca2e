// The companion programs' command lines, byte for byte, from plain inputs.

#include "launcher/CompanionLines.h"

#include <gtest/gtest.h>

namespace {

struct SetupCase {
    const char *what;
    const char *kind;
    const char *sww1;
    const char *rec;
    const char *line;
};

class SetupLine : public ::testing::TestWithParam<SetupCase> {};

TEST_P(SetupLine, IsBuiltByKind)
{
    const SetupCase &c = GetParam();
    CompanionLines::SetupInputs in;
    in.kind = QString::fromLatin1(c.kind);
    in.cmd = QStringLiteral(" -MAP");
    in.map = QStringLiteral("E:\\MAPS\\MY.MAP");
    in.groupName = QStringLiteral(" ADDON.GRP  ");
    in.sww1 = QString::fromLatin1(c.sww1);
    in.rec = QString::fromLatin1(c.rec);
    EXPECT_EQ(CompanionLines::setupLine(in).toStdString(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SetupLine,
    ::testing::Values(SetupCase{"map", ".MAP", "", "", "Setup.exe -MAP E:\\MAPS\\MY.MAP"},
                      SetupCase{"map_switches_record", ".MAP", " /s3 /l2", " /r",
                                "Setup.exe -MAP E:\\MAPS\\MY.MAP /s3 /l2 /r"},
                      SetupCase{"map_record_alone", ".MAP", "", " /r", "Setup.exe -MAP E:\\MAPS\\MY.MAP /r"},
                      SetupCase{"group_trimmed_name_no_blank", ".GRP", " /s3", " /r", "Setup.exe /s3 /r /gADDON.GRP"},
                      SetupCase{"demo_passes_no_file", ".DMO", " /s3", "", "Setup.exe  /s3 "},
                      SetupCase{"nothing_selected", "", "", " /r", "Setup.exe   /r"}),
    [](const auto &info) { return std::string(info.param.what); });

struct EditorCase {
    const char *what;
    const char *before;
    const char *after;
    const char *line;
};

class EditorLine : public ::testing::TestWithParam<EditorCase> {};

TEST_P(EditorLine, TakesTheArgumentsThatHoldMoreThanBlanks)
{
    const EditorCase &c = GetParam();
    EXPECT_EQ(CompanionLines::editorLine({QStringLiteral("/games/duke/BUILD.EXE"), QString::fromLatin1(c.before),
                                          QStringLiteral("C:\\MAPS\\E1L1.MAP"), QString::fromLatin1(c.after)})
                  .toStdString(),
              c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, EditorLine,
    ::testing::Values(EditorCase{"none", "", "", "/games/duke/BUILD.EXE C:\\MAPS\\E1L1.MAP"},
                      EditorCase{"blanks_add_nothing", "   ", " ", "/games/duke/BUILD.EXE C:\\MAPS\\E1L1.MAP"},
                      EditorCase{"one_word_before", "-b", "", "/games/duke/BUILD.EXE -b C:\\MAPS\\E1L1.MAP"},
                      EditorCase{"blanks_kept_as_typed", " -x  1", "-y ",
                                 "/games/duke/BUILD.EXE  -x  1 C:\\MAPS\\E1L1.MAP -y "}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(ViewerLine, QuotesTheFileAlone)
{
    EXPECT_EQ(CompanionLines::viewerLine(QStringLiteral("/usr/bin/my viewer"), QStringLiteral("/maps/a b.txt")),
              QStringLiteral("/usr/bin/my viewer \"/maps/a b.txt\""));
}

} // namespace
