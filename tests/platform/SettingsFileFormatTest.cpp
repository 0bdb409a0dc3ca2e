#include "platform/SettingsFileFormat.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Values = QMap<QString, QVariant>;

QMap<QString, QString> asTexts(const Values &values)
{
    QMap<QString, QString> texts;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

const QStringList everyKindOfValue = {"",
                                      " ",
                                      "plain",
                                      "  two leading blanks",
                                      "two trailing blanks  ",
                                      "\ttabs\t",
                                      "a, b, c",
                                      "a; b # c",
                                      "\"quoted\"",
                                      "\"",
                                      "mid \" quote",
                                      "C:\\Games\\Duke3D\\",
                                      "\\n is no line break",
                                      "@at start",
                                      "@@",
                                      "=",
                                      "a=b=c",
                                      "[section]",
                                      ";comment",
                                      "#comment",
                                      "Grüße ß été 日本 🎮",
                                      "line\nbreak",
                                      "cr\r\nlf",
                                      "\r",
                                      "bell\a and escape \x1b",
                                      "%20 stays %20",
                                      "ends with a backslash\\"};

TEST(SettingsFileFormat, EveryKindOfValueAndNameComesBackAsWritten)
{
    Values values;
    int i = 0;
    for (const QString &v : everyKindOfValue)
        values.insert(QStringLiteral("KIV/Program Options/Key %1").arg(i++), v);
    for (const QString &key : {QStringLiteral(" blank"), QStringLiteral("a=b"), QStringLiteral("[x"),
                               QStringLiteral(";x"), QStringLiteral("#x"), QStringLiteral("\"x"),
                               QStringLiteral("Grüße"), QStringLiteral("tab\tkey"), QStringLiteral("Window left")})
        values.insert(QStringLiteral("KIV/Settings/") + key, key);
    values.insert(QStringLiteral("KIV/Sect]ion/Key"), QStringLiteral("1"));
    values.insert(QStringLiteral("KIV/ Padded /Key"), QStringLiteral("2"));
    values.insert(QStringLiteral("TopLevel"), QStringLiteral("3"));

    const SettingsFileFormat::Parsed parsed = SettingsFileFormat::read(SettingsFileFormat::write(values));
    EXPECT_EQ(parsed.problem, "");
    EXPECT_FALSE(parsed.oldForm);
    EXPECT_EQ(asTexts(parsed.values), asTexts(values));
}

TEST(SettingsFileFormat, APlayersOwnEditsAreReadAsMeant)
{
    const SettingsFileFormat::Parsed parsed = SettingsFileFormat::read("\xEF\xBB\xBF; Kiv settings\r\n"
                                                                       "# edited by hand\r\n"
                                                                       "\r\n"
                                                                       "  [ KIV/Settings ]  \r\n"
                                                                       "  First Run = 1  \r\n"
                                                                       "Player Name=\"  Duke  \"\r\n"
                                                                       "Empty=\r\n"
                                                                       "[KIV/Names]\n"
                                                                       "Name1=Duke ; not a comment\n");
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(asTexts(parsed.values), (QMap<QString, QString>{{"KIV/Settings/First Run", "1"},
                                                              {"KIV/Settings/Player Name", "  Duke  "},
                                                              {"KIV/Settings/Empty", ""},
                                                              {"KIV/Names/Name1", "Duke ; not a comment"}}));
}

TEST(SettingsFileFormat, ADamagedFileIsRefusedWithTheLineAndTheReason)
{
    const QList<QPair<QByteArray, QString>> cases = {
        {"[KIV/Settings]\nFirst Run\n", "line 2: no \"=\" between a name and its value"},
        {"[KIV/Settings\nFirst Run=1\n", "line 1: a section name without its closing ]"},
        {"[\"KIV/Settings]\n", "line 1: a double quote is not closed"},
        {"[KIV/Settings]\nKey=\"open\n", "line 2: a double quote is not closed"},
        {"[KIV/Settings]\nKey=\"a\" b\n", "line 2: text after the closing double quote"},
        {"[KIV/Settings]\nKey=\"a\\qb\"\n", "line 2: unknown escape \\q"},
        {"[KIV/Settings]\nKey=\"\\x4\"\n", "line 2: \\x needs two hexadecimal digits"},
        {"[KIV/Settings]\n=1\n", "line 2: a value without a name"},
        {"[KIV/Settings]\nFirst Run=1\nWindow Top/ = 300\n", "line 3: a value without a name"},
        {"[KIV/Settings]\n\"Window Top/\"=300\n", "line 2: a value without a name"},
        {"[KIV]\nSettings\\First%20Run\n", "line 2: no \"=\" between a name and its value"},
        {QByteArray("Key=1\n\0\0\0\0", 10), "it holds zero bytes"},
        {"Name=Gr\xFC\xDF\n", "it is not UTF-8 text"},
    };
    for (const auto &[bytes, problem] : cases) {
        const SettingsFileFormat::Parsed parsed = SettingsFileFormat::read(bytes);
        EXPECT_EQ(parsed.problem, problem) << bytes.constData();
        EXPECT_TRUE(parsed.values.isEmpty());
    }
}

// What QSettings' own INI format wrote reads back as the same texts.
TEST(SettingsFileFormat, TheEarlierQSettingsFormReadsBackAsTheSameTexts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("earlier.ini");
    {
        QSettings earlier(file, QSettings::IniFormat);
        int i = 0;
        for (const QString &v : everyKindOfValue)
            earlier.setValue(QStringLiteral("KIV/Program Options/Key %1").arg(i++), v);
        earlier.setValue("KIV/Settings/Grüße 100%", "x");
        earlier.setValue("Top", "y");
        earlier.sync();
        ASSERT_EQ(earlier.status(), QSettings::NoError);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.contains("Program%20Options\\Key%200=")) << bytes.constData();

    const SettingsFileFormat::Parsed parsed = SettingsFileFormat::read(bytes);
    EXPECT_EQ(parsed.problem, "");
    EXPECT_TRUE(parsed.oldForm);
    int i = 0;
    for (const QString &v : everyKindOfValue) {
        const QString key = QStringLiteral("KIV/Program Options/Key %1").arg(i++);
        EXPECT_EQ(parsed.values.value(key).toString(), v) << key.toStdString();
    }
    EXPECT_EQ(parsed.values.value("KIV/Settings/Grüße 100%").toString(), "x");
    EXPECT_EQ(parsed.values.value("Top").toString(), "y");
    EXPECT_EQ(parsed.values.size(), everyKindOfValue.size() + 2);
}

// A value that a hand edit left with unquoted commas was a list to QSettings,
// which the store always joined back with commas.
TEST(SettingsFileFormat, UnquotedCommasOfTheEarlierFormJoinBackAsTheStoreDid)
{
    const SettingsFileFormat::Parsed parsed = SettingsFileFormat::read("[KIV]\nNames\\List=a , b,c\n");
    EXPECT_EQ(parsed.values.value("KIV/Names/List").toString(), "a,b,c");
}

// A name of the earlier form that no setting can have (a key ending in a
// backslash, an empty group) is left out and named, so that the plain form
// written from the values reads back; the other lines are read as ever.
TEST(SettingsFileFormat, AnEarlierNameNoSettingCanHaveIsLeftOut)
{
    const SettingsFileFormat::Parsed parsed =
        SettingsFileFormat::read("[KIV]\nProgram%20Options\\Odd\\=x\n\\Settings\\A=1\nSettings\\\\B=2\n"
                                 "Settings\\First%20Run=1\n[Other\\]\nKey=3\n");
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.dropped,
              (QStringList{"Program%20Options\\Odd\\=x", "\\Settings\\A=1", "Settings\\\\B=2", "Key=3"}));
    EXPECT_EQ(parsed.values.keys(), QStringList{"KIV/Settings/First Run"});
    const SettingsFileFormat::Parsed again = SettingsFileFormat::read(SettingsFileFormat::write(parsed.values));
    EXPECT_EQ(again.problem, "");
    EXPECT_EQ(again.values, parsed.values);
}

} // namespace
