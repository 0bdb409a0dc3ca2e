#include "options/GameVersion.h"

#include <gtest/gtest.h>

using GameVersion::CommandForm;
using GameVersion::Edition;

namespace {

struct SizeCase {
    qint64 size;
    Edition edition;
};

class GameEditionFromSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GameEditionFromSize, UsesStrictBounds)
{
    EXPECT_EQ(GameVersion::editionFromSize(GetParam().size), GetParam().edition) << GetParam().size;
}

INSTANTIATE_TEST_SUITE_P(Bounds, GameEditionFromSize,
                         ::testing::Values(SizeCase{-1, Edition::Unknown}, SizeCase{0, Edition::Unknown},
                                           SizeCase{3500000, Edition::Unknown}, SizeCase{3500001, Edition::Full},
                                           SizeCase{5000000, Edition::Full}, SizeCase{8000000, Edition::Full},
                                           SizeCase{8000001, Edition::Shareware},
                                           SizeCase{11000000, Edition::Shareware},
                                           SizeCase{12999999, Edition::Shareware}, SizeCase{13000000, Edition::Full},
                                           SizeCase{30000000, Edition::Full}, SizeCase{49999999, Edition::Full},
                                           SizeCase{50000000, Edition::Unknown}, SizeCase{60000000, Edition::Unknown}));

struct ConfigCase {
    const char *name;
    QString text;
    std::optional<QString> version;
};

class GameVersionFromConfig : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(GameVersionFromConfig, ReadsTheSetupVersionItem)
{
    EXPECT_EQ(GameVersion::versionTextFromConfig(GetParam().text), GetParam().version) << GetParam().name;
}

QString manyItems(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Item%1 = 1\r\n").arg(i);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Items, GameVersionFromConfig,
    ::testing::Values(
        ConfigCase{"quoted value after a section line", "[Setup]\r\nSetupVersion = \"1.3D\"\r\n", QString("1.3")},
        ConfigCase{"any character before the number", "SetupVersion = x1.3D\r\n", QString("1.3")},
        ConfigCase{"offset one", ";SETUPVERSION = \"1.5\"\r\n", QString("1.5")},
        ConfigCase{"offset two", ";;setupversion = \"1.4\"\r\n", QString("1.4")},
        ConfigCase{"offset three is not found", ";;;SetupVersion = \"1.4\"\r\n", std::nullopt},
        // Its capital "SS" is longer than "\u00df": found and cut in the same text.
        ConfigCase{"a letter with a longer capital first", "\u00dfSetupVersion = \"1.3\"\r\n", QString("1.3")},
        ConfigCase{"two such letters", "\u00df\u00dfsetupversion = \"1.4\"\r\n", QString("1.4")},
        ConfigCase{"item after a comma", "a,b,SetupVersion = \"1.0\"\r\n", QString("1.0")},
        ConfigCase{"blanks around the number go", "SetupVersion = \" 2 \"\r\n", QString("2")},
        ConfigCase{"first of two", "SetupVersion = \"1.1\"\r\nSetupVersion = \"1.2\"\r\n", QString("1.1")},
        ConfigCase{"short file without the item", "[Setup]\r\nEnvironment = 1\r\n", std::nullopt},
        ConfigCase{"empty file", "", std::nullopt},
        ConfigCase{"item 100 is read", manyItems(99) + "SetupVersion = \"1.3D\"\r\n", QString("1.3")},
        ConfigCase{"item 101 is not", manyItems(100) + "SetupVersion = \"1.3D\"\r\n", std::nullopt}));

TEST(GameVersionIndex, MapsVersionTextsToListRows)
{
    const std::pair<const char *, int> cases[] = {{"1.0", 0}, {"1.1", 1},  {"1.2", 2}, {"1.3", 3}, {"1.4", 4},
                                                  {"1.5", 4}, {"2.0", -1}, {"", -1},   {"1.", -1}};
    for (const auto &[text, index] : cases)
        EXPECT_EQ(GameVersion::versionIndex(QString::fromLatin1(text)), index) << text;
}

TEST(GameVersionBatch, HoldsThreeLines)
{
    EXPECT_EQ(GameVersion::showVersionBatch("/games/duke3d", "DUKE3D.EXE"),
              (QStringList{"cd \"/games/duke3d\"", "DUKE3D.EXE /j", "Pause"}));
    // DOS's CD takes no quotes, and a DOS form holds no blank.
    EXPECT_EQ(GameVersion::showVersionBatch("C:", "DUKE3D.EXE", true),
              (QStringList{"cd C:", "DUKE3D.EXE /j", "Pause"}));
}

struct CommandCase {
    const char *command;
    CommandForm form;
    QString program; // null: none found
};

class GameOpenCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(GameOpenCommand, FindsTheProgram)
{
    const CommandCase &c = GetParam();
    const QString found = GameVersion::programOfOpenCommand(QString::fromLatin1(c.command), c.form);
    EXPECT_EQ(found, c.program) << c.command;
    EXPECT_EQ(found.isNull(), c.program.isNull()) << c.command;
}

INSTANTIATE_TEST_SUITE_P(Commands, GameOpenCommand,
                         ::testing::Values(
                             // The viewer form runs past ".exe" by the start position: the box's
                             // own rule trims the quote and blank.
                             CommandCase{"\"C:\\Apps\\Pic.exe\" \"%1\"", CommandForm::Viewer, "C:\\Apps\\Pic.exe\" "},
                             CommandCase{"C:\\Apps\\Pic.exe %1", CommandForm::Viewer, "C:\\Apps\\Pic.exe "},
                             CommandCase{"C:\\Apps\\PIC.EXE", CommandForm::Viewer, "C:\\Apps\\PIC.EXE"},
                             CommandCase{"rundll32 shimgvw.dll", CommandForm::Viewer, QString()},
                             CommandCase{"\"C:\\Program Files\\Internet Explorer\\iexplore.exe\" -nohome",
                                         CommandForm::Browser, "C:\\Program Files\\Internet Explorer\\iexplore.exe"},
                             CommandCase{"C:\\PROGRA~1\\INTERN~1\\IEXPLORE.EXE %1", CommandForm::Browser,
                                         "C:\\PROGRA~1\\INTERN~1\\IEXPLORE.EXE"},
                             // A quote after the eighth character does not move the start.
                             CommandCase{"abcdefgh\"x.exe\"", CommandForm::Browser, "abcdefgh\"x.exe"},
                             CommandCase{"", CommandForm::Browser, QString()},
                             // The desktop's commands name the program as an absolute path first.
                             CommandCase{"\"/usr/bin/eog\" %U", CommandForm::Viewer, "/usr/bin/eog"},
                             CommandCase{"\"/opt/my browser/run\" %u", CommandForm::Browser, "/opt/my browser/run"},
                             CommandCase{"/usr/bin/wine \"C:\\x.exe\"", CommandForm::Browser, "/usr/bin/wine"}));

} // namespace
