#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char *line;
    const char *program;
    QStringList arguments;
    const char *outputFile;
    const char *tail; // the text a DOS program receives, double blanks and quotes kept
};

TEST(CommandLine, SplitsByTheWindowsRules)
{
    const SplitCase table[] = {
        {"duke3d.exe /v3 /l1", "duke3d.exe", {"/v3", "/l1"}, "", " /v3 /l1"},
        {"  duke3d.exe\t/s2  ", "duke3d.exe", {"/s2"}, "", "\t/s2"},
        {"\"C:\\Program Files\\Duke\\duke3d.exe\" -map \"my map.map\"",
         "C:\\Program Files\\Duke\\duke3d.exe",
         {"-map", "my map.map"},
         "",
         " -map \"my map.map\""},
        // The program name takes no backslash rules.
        {"\"C:\\Games\\\" x", "C:\\Games\\", {"x"}, "", " x"},
        {"prog a\\b\\c", "prog", {"a\\b\\c"}, "", " a\\b\\c"},
        {"prog a\\\\\\\"b", "prog", {"a\\\"b"}, "", " a\\\\\\\"b"},
        {"prog \"a\\\\\" b", "prog", {"a\\", "b"}, "", " \"a\\\\\" b"},
        {"prog \"a\"\"b\"", "prog", {"a\"b"}, "", " \"a\"\"b\""},
        {"prog \"\" x", "prog", {"", "x"}, "", " \"\" x"},
        {"prog a\"b c\"d", "prog", {"ab cd"}, "", " a\"b c\"d"},
        // A trailing redirect names the file for standard output.
        {"duke3d.exe /v1 >capture.txt", "duke3d.exe", {"/v1"}, "capture.txt", " /v1"},
        {"duke3d.exe /v1 >  \"cap ture.txt\"", "duke3d.exe", {"/v1"}, "cap ture.txt", " /v1"},
        {"duke3d.exe > out.txt ignored", "duke3d.exe", {}, "out.txt", ""},
        // A quoted '>' or one inside an argument is text.
        {"prog \">x\" a>b", "prog", {">x", "a>b"}, "", " \">x\" a>b"},
        // The tail keeps the blanks inside it, as a switch string holds them.
        {"DUKE3D.EXE /m /t1  /s1 ", "DUKE3D.EXE", {"/m", "/t1", "/s1"}, "", " /m /t1  /s1"},
        {"\"C:\\DUKE3D.EXE\"/v1", "C:\\DUKE3D.EXE", {"/v1"}, "", "/v1"},
        {"", "", {}, "", ""},
        {"\"unclosed name", "unclosed name", {}, "", ""},
    };
    for (const SplitCase &c : table) {
        const ParsedCommandLine parsed = CommandLine::split(QString::fromUtf8(c.line));
        EXPECT_EQ(parsed.program, QString::fromUtf8(c.program)) << c.line;
        EXPECT_EQ(parsed.arguments, c.arguments) << c.line;
        EXPECT_EQ(parsed.outputFile, QString::fromUtf8(c.outputFile)) << c.line;
        EXPECT_EQ(parsed.tail, QString::fromUtf8(c.tail)) << c.line;
    }
}

TEST(CommandLine, QuotesOnlyWhatNeedsIt)
{
    const struct {
        const char *argument;
        const char *quoted;
    } table[] = {
        {"", "\"\""},
        {"/v3", "/v3"},
        {"a\\b\\", "a\\b\\"},
        {"my map.map", "\"my map.map\""},
        {"a\"b", "\"a\\\"b\""},
        {"a b\\", "\"a b\\\\\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {">x", "\">x\""},
        {"tab\there", "\"tab\there\""},
    };
    for (const auto &row : table)
        EXPECT_EQ(CommandLine::quote(QString::fromUtf8(row.argument)), QString::fromUtf8(row.quoted)) << row.argument;
}

TEST(CommandLine, AJoinedLineSplitsBackIntoTheSameArguments)
{
    const QStringList awkward = {"",
                                 " ",
                                 "plain",
                                 "two words",
                                 "trailing\\",
                                 "two words\\",
                                 "\"",
                                 "\\\"",
                                 "a\\\\\"b",
                                 ">out.txt",
                                 "$(touch x); rm -rf / & | `y`",
                                 "C:\\Program Files\\"};
    for (const QString &program : {QStringLiteral("duke3d.exe"), QStringLiteral("/opt/Duke 3D/duke3d")}) {
        const ParsedCommandLine parsed = CommandLine::split(CommandLine::join(program, awkward));
        EXPECT_EQ(parsed.program, program);
        EXPECT_EQ(parsed.arguments, awkward);
        EXPECT_TRUE(parsed.outputFile.isEmpty());
    }
}

TEST(CommandLine, DosProgramNames)
{
    for (const char *name : {"DUKE3D.EXE", "duke3d.exe", "NOLFB.COM", "Shell.bat", "/g/Setup.Exe"})
        EXPECT_TRUE(CommandLine::isDosProgramName(QString::fromUtf8(name))) << name;
    for (const char *name : {"duke3d", "readme.txt", "exe", "game.exe.sh", ""})
        EXPECT_FALSE(CommandLine::isDosProgramName(QString::fromUtf8(name))) << name;
}

} // namespace
