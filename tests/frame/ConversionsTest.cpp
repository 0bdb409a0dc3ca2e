#include "frame/Conversions.h"
#include "platform/KivError.h"
#include "support/FileSizeLimit.h"
#include "support/MountedFolder.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const KivError &e) {
        return e.number();
    }
    return 0;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(Conversions, NumbersInTextKeepASignPlace)
{
    EXPECT_EQ(QStringLiteral("Error ") + Conv::numText(53), QStringLiteral("Error  53"));
    EXPECT_EQ(Conv::numText(0), QStringLiteral(" 0"));
    EXPECT_EQ(Conv::numText(-5), QStringLiteral("-5"));
    EXPECT_EQ(Conv::numText(1019100), QStringLiteral(" 1019100"));
}

TEST(Conversions, TheLeadingNumberOfAText)
{
    const struct {
        const char *text;
        double value;
    } table[] = {
        {"12abc", 12}, {"1e3", 1000},  {" - 5", -5}, {"abc", 0},   {"", 0},       {"  3550 ", 3550},
        {"1 2", 12},   {"1.5.3", 1.5}, {".5", 0.5},  {"-60", -60}, {"-61x", -61}, {"1d2", 100},
        {"+7", 7},     {"e5", 0},      {"12e", 12},  {"0x10", 0},
    };
    for (const auto &row : table)
        EXPECT_DOUBLE_EQ(Conv::leadingNumber(QString::fromUtf8(row.text)), row.value) << row.text;
}

TEST(Conversions, AStrictNumberOrTypeMismatch)
{
    EXPECT_DOUBLE_EQ(Conv::toNumber(QStringLiteral(" 3550 ")), 3550);
    EXPECT_DOUBLE_EQ(Conv::toNumber(QStringLiteral("-1.25")), -1.25);
    EXPECT_DOUBLE_EQ(Conv::toNumber(QStringLiteral("1e3")), 1000);
    for (const char *bad : {"", "  ", "12abc", "abc", "1 2", "--1"})
        EXPECT_EQ(errorOf([bad] { Conv::toNumber(QString::fromUtf8(bad)); }), ErrNo::TypeMismatch) << bad;
}

TEST(Conversions, SixteenBitRoundingIsHalfToEvenWithOverflow)
{
    const struct {
        double value;
        int rounded; // 0 with overflow true means error 6
        bool overflow;
    } table[] = {
        {0.5, 0, false},           {1.5, 2, false},     {2.5, 2, false},         {-0.5, 0, false},   {-1.5, -2, false},
        {-2.5, -2, false},         {2.4999, 2, false},  {32767.4, 32767, false}, {32767.5, 0, true}, {32768, 0, true},
        {-32768.5, -32768, false}, {-32768.6, 0, true}, {-32769, 0, true},       {1e10, 0, true},
    };
    for (const auto &row : table) {
        if (row.overflow)
            EXPECT_EQ(errorOf([&row] { Conv::roundToInt16(row.value); }), ErrNo::Overflow) << row.value;
        else
            EXPECT_EQ(Conv::roundToInt16(row.value), row.rounded) << row.value;
    }
    EXPECT_EQ(errorOf([] { Conv::roundToInt16(std::numeric_limits<double>::quiet_NaN()); }), ErrNo::Overflow);
    EXPECT_EQ(Conv::toInt16(QStringLiteral("2.5")), 2);
    EXPECT_EQ(Conv::toInt16(QStringLiteral(" 57 ")), 57);
    EXPECT_EQ(errorOf([] { Conv::toInt16(QStringLiteral("40000")); }), ErrNo::Overflow);
    EXPECT_EQ(errorOf([] { Conv::toInt16(QStringLiteral("x")); }), ErrNo::TypeMismatch);
}

TEST(Conversions, BooleansAsTheProgramStoresThem)
{
    EXPECT_TRUE(Conv::toBool(QStringLiteral("True")));
    EXPECT_TRUE(Conv::toBool(QStringLiteral("true")));
    EXPECT_FALSE(Conv::toBool(QStringLiteral("FALSE")));
    EXPECT_TRUE(Conv::toBool(QStringLiteral("-1")));
    EXPECT_FALSE(Conv::toBool(QStringLiteral("0")));
    EXPECT_EQ(errorOf([] { Conv::toBool(QStringLiteral("yes")); }), ErrNo::TypeMismatch);
    EXPECT_EQ(Conv::boolText(true), QStringLiteral("True"));
    EXPECT_EQ(Conv::boolText(false), QStringLiteral("False"));
}

TEST(Conversions, DateAndTimeTextsReadBackToTheSameMoment)
{
    for (const QDateTime &moment :
         {QDateTime(QDate(2004, 11, 23), QTime(0, 0, 0)), QDateTime(QDate(2026, 12, 14), QTime(23, 59, 58)),
          QDateTime(QDate(2005, 1, 3), QTime(9, 5, 7))}) {
        const QString text = Conv::dateTimeText(moment);
        EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
        EXPECT_EQ(Conv::parseDateTime(text), moment) << text.toStdString();
        EXPECT_EQ(Conv::parseDate(Conv::dateText(moment.date())), moment.date());
        EXPECT_EQ(Conv::parseDate(text), moment.date());
    }
    EXPECT_FALSE(Conv::parseDateTime(QString()).isValid());
    EXPECT_FALSE(Conv::parseDateTime(QStringLiteral("no date")).isValid());
    EXPECT_EQ(Conv::parseDate(QStringLiteral("2005-01-23")), QDate(2005, 1, 23));
}

TEST(Conversions, EightBitFilesWithCrLfLineEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Blaster.bat"));
    Conv::writeLines8(path, {QStringLiteral("SET BLASTER=A220 I5 D1 T6"), QString(), QStringLiteral("caf\u00e9")});
    EXPECT_EQ(bytesOf(path), QByteArray("SET BLASTER=A220 I5 D1 T6\r\n\r\ncaf\xe9\r\n"));
    Conv::writeLines8(path, {QStringLiteral("one")});
    EXPECT_EQ(bytesOf(path), QByteArray("one\r\n")) << "the file is replaced";
    Conv::appendLine8(path, QStringLiteral("two"));
    EXPECT_EQ(bytesOf(path), QByteArray("one\r\ntwo\r\n"));
    EXPECT_EQ(Conv::readText8(path), QStringLiteral("one\r\ntwo\r\n"));

    const QString fresh = dir.filePath(QStringLiteral("Error.log"));
    Conv::appendLine8(fresh, QStringLiteral("first"));
    EXPECT_EQ(bytesOf(fresh), QByteArray("first\r\n")) << "appending creates the file";

    EXPECT_EQ(Conv::readText8(path).size(), 10);
    QFile latin(dir.filePath(QStringLiteral("latin.txt")));
    ASSERT_TRUE(latin.open(QIODevice::WriteOnly));
    latin.write("\xe9\xff");
    latin.close();
    EXPECT_EQ(Conv::readText8(latin.fileName()), QStringLiteral("\u00e9\u00ff"));
}

TEST(Conversions, FileFailuresCarryTheProgramsNumbers)
{
    QTemporaryDir dir;
    EXPECT_EQ(errorOf([&dir] { Conv::readText8(dir.filePath(QStringLiteral("missing.txt"))); }), ErrNo::FileNotFound);
    EXPECT_EQ(errorOf([&dir] { Conv::writeLines8(dir.filePath(QStringLiteral("no/such.bat")), {}); }),
              ErrNo::PathNotFound);
    EXPECT_EQ(errorOf([&dir] { Conv::appendLine8(dir.filePath(QStringLiteral("no/such.log")), QString()); }),
              ErrNo::PathNotFound);
}

TEST(Conversions, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.kmp"));
    Conv::writeLines8(path, {QStringLiteral("old")});
    {
        const FileSizeLimit limit(10);
        EXPECT_NE(errorOf([&path] { Conv::writeLines8(path, {QString(50, QLatin1Char('x'))}); }), 0);
    }
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

// A folder the program may not write in: the write is refused with a
// permission number, not "file not found", and nothing is left in it.
TEST(Conversions, AWriteRefusedByAReadOnlyFolderIsAPermissionFailure)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ReadOnlyFolder locked(folder);
    if (!locked.effective())
        GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_EQ(errorOf([&] { Conv::writeLines8(folder + QStringLiteral("/Blaster.bat"), {QStringLiteral("x")}); }),
              ErrNo::PermissionDenied);
    EXPECT_EQ(errorOf([&] { Conv::appendLine8(folder + QStringLiteral("/Error.log"), QStringLiteral("x")); }),
              ErrNo::PermissionDenied);
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// The same refusals on file systems where the immutable mark does not exist
// (a tmpfs, as many machines have /tmp), which stop root too: a folder bound
// read-only onto itself, and a whole file system mounted read-only.
TEST(Conversions, AReadOnlyFolderOrMediumRefusesEvenRoot)
{
    QTemporaryDir dir;
    MountedFolder medium(dir.filePath(QStringLiteral("tmpfs")), 1 << 20);
    if (!medium.effective())
        GTEST_SKIP() << "no file system can be mounted here (it needs root)";
    QDir(medium.path()).mkdir(QStringLiteral("locked"));
    const QString folder = medium.path() + QStringLiteral("/locked");
    {
        ReadOnlyFolder locked(folder);
        ASSERT_TRUE(locked.effective());
        EXPECT_EQ(errorOf([&] { Conv::writeLines8(folder + QStringLiteral("/Blaster.bat"), {QStringLiteral("x")}); }),
                  ErrNo::PermissionDenied);
    }
    Conv::writeLines8(folder + QStringLiteral("/Blaster.bat"), {QStringLiteral("old")});
    ASSERT_TRUE(medium.makeReadOnly());
    EXPECT_EQ(errorOf([&] { Conv::writeLines8(folder + QStringLiteral("/Blaster.bat"), {QStringLiteral("new")}); }),
              ErrNo::PermissionDenied);
    EXPECT_EQ(Conv::readText8(folder + QStringLiteral("/Blaster.bat")), QStringLiteral("old\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Blaster.bat")});
}

// A named pipe or a folder is no file to read: it counts as missing and
// reading does not wait on it; a read stops at its bound.
TEST(Conversions, OnlyRegularFilesAreReadAndNoFurtherThanAsked)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("DUKE3D.CFG"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(errorOf([&] { Conv::readText8(pipe); }), ErrNo::FileNotFound);
    EXPECT_EQ(errorOf([&] { Conv::readHead8(dir.path(), 10); }), ErrNo::FileNotFound);

    const QString file = dir.filePath(QStringLiteral("big.cfg"));
    Conv::writeLines8(file, {QStringLiteral("Caf\u00e9 one"), QStringLiteral("two")});
    EXPECT_EQ(Conv::readHead8(file, 6), QStringLiteral("Caf\u00e9 o"));
    EXPECT_EQ(Conv::readText8(file), QStringLiteral("Caf\u00e9 one\r\ntwo\r\n"));
}

TEST(Conversions, TheItemReaderSplitsAtCommasAndLineEnds)
{
    Conv::ItemReader reader(QStringLiteral("\"Name, with comma\" skipped,12,  plain  \r\nnext line\n\"q\",last"));
    QStringList items;
    while (!reader.atEnd())
        items << reader.next();
    EXPECT_EQ(items, (QStringList{"Name, with comma", "12", "plain", "next line", "q", "last"}));
    EXPECT_EQ(errorOf([&reader] { reader.next(); }), ErrNo::InputPastEnd);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("TIPOFDAY.TXT"));
    Conv::writeLines8(file, {QStringLiteral("\"A tip, with a comma\""), QStringLiteral("Another tip")});
    Conv::ItemReader fromFile = Conv::ItemReader::fromFile(file);
    EXPECT_EQ(fromFile.next(), QStringLiteral("A tip, with a comma"));
    EXPECT_EQ(fromFile.next(), QStringLiteral("Another tip"));
    EXPECT_TRUE(fromFile.atEnd());
    EXPECT_EQ(errorOf([&dir] { Conv::ItemReader::fromFile(dir.filePath(QStringLiteral("none.txt"))); }),
              ErrNo::FileNotFound);
}

// The player's own files: the code page while it holds the text, else UTF-8
// behind the byte-order mark; each reads back as it was written.
TEST(Conversions, PlayerFilesKeepEveryLetterInTheCodePageOrInUtf8)
{
    const QByteArray mark("\xEF\xBB\xBF");
    const struct {
        const char *name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"plain letters", QStringLiteral("Hollow.map"), QByteArray("Hollow.map")},
        {"Latin-1 letters stay as they were", QStringLiteral("caf\u00e9 \u00ff\u00a0"), QByteArray("caf\xe9 \xff\xa0")},
        {"the dash, curly quotes and euro of the code page",
         QStringLiteral("Caf\u00e9 level \u2014 the \u201cbest\u201d one"),
         QByteArray("Caf\xe9 level \x97 the \x93"
                    "best\x94 one")},
        {"an apostrophe and the euro sign", QStringLiteral("Pat\u2019s best map \u2014 \u20ac5"),
         QByteArray("Pat\x92s best map \x97 \x80"
                    "5")},
        {"a byte the code page leaves undefined", QStringLiteral("\u0081\u009d"), QByteArray("\x81\x9d")},
        {"a Greek letter: the whole text in UTF-8", QStringLiteral("sounds/\u03a9mega \u2014 final.voc"),
         mark + QStringLiteral("sounds/\u03a9mega \u2014 final.voc").toUtf8()},
        {"Cyrillic letters", QStringLiteral("/home/\u042e\u043b\u044f/x.map"),
         mark + QStringLiteral("/home/\u042e\u043b\u044f/x.map").toUtf8()},
        {"a control the code page puts a letter in its place", QStringLiteral("a\u0080"),
         mark + QByteArray("a\xc2\x80")},
        {"code-page bytes that would begin like the mark", QStringLiteral("\u00ef\u00bb\u00bfx"),
         mark + QByteArray("\xc3\xaf\xc2\xbb\xc2\xbfx")},
        {"a pair of surrogates", QStringLiteral("\U0001F600"), mark + QByteArray("\xf0\x9f\x98\x80")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hollow.kmp"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Conv::dataBytes(c.text), c.bytes);
        EXPECT_EQ(Conv::dataText(c.bytes), c.text);
        Conv::writeDataLines(path, {c.text, QStringLiteral("next")});
        EXPECT_EQ(bytesOf(path), Conv::dataBytes(c.text + QStringLiteral("\r\nnext\r\n")));
        EXPECT_EQ(Conv::readDataText(path), c.text + QStringLiteral("\r\nnext\r\n"));
        Conv::ItemReader items = Conv::ItemReader::fromFile(path);
        EXPECT_EQ(items.next(), c.text);
    }
}

// A file written before, in Latin-1, reads as it did. Its bytes 0x80 to
// 0x9F read as the code page's letters: a file in the code page holds them
// there, the Latin-1 writer only for control characters; the five the code
// page leaves undefined read as before.
TEST(Conversions, AnEarlierPlayerFileReadsAsBefore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hollow.kmp"));
    QByteArray every = "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\n\x81\x8d\x8f\x90\x9d";
    for (int byte = 1; byte < 256; ++byte)
        if (byte < 0x80 || byte >= 0xa0)
            every += char(byte);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(every + "\r\n");
    }
    EXPECT_EQ(Conv::readDataText(path), Conv::readText8(path));
    EXPECT_EQ(Conv::dataText("Pat\x92s \x93"
                             "best\x94"),
              QStringLiteral("Pat\u2019s \u201cbest\u201d"));
}

TEST(Conversions, WhatNoFormCarriesIsNamedAndNeverWritten)
{
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    const struct {
        const char *name;
        QString text;
        const char *inText;
        const char *inLine;
    } cases[] = {
        {"letters of any kind", QStringLiteral("\u03a9 \u042e \U0001F600 \u00a0\ufffd"), "", ""},
        {"line breaks end a value of one line", QStringLiteral("a\r\nb\nc"), "", "U+000D U+000A"},
        {"half a pair alone", QString(high) + QStringLiteral("x") + QString(low), "U+D83D U+DE00", "U+D83D U+DE00"},
        {"each named once", QString(low) + QString(low) + QStringLiteral("\n\n"), "U+DE00", "U+DE00 U+000A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Conv::lostCharacters(c.text, false).toStdString(), c.inText);
        EXPECT_EQ(Conv::lostCharacters(c.text, true).toStdString(), c.inLine);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hollow.kmp"));
    Conv::writeDataLines(path, {QStringLiteral("old")});
    EXPECT_EQ(errorOf([&] { Conv::writeDataLines(path, {QStringLiteral("new ") + high}); }), ErrNo::InvalidCall);
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));

    // A file name byte that is no letter reads as U+FFFD, and that path leads nowhere.
    const QByteArray odd = QFile::encodeName(dir.path()) + "/caf\xe9.map";
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(Conv::lostPathCharacters(QFile::decodeName(odd)).toStdString(), "U+FFFD");
    const QString real = dir.filePath(QStringLiteral("real\ufffd.map"));
    ASSERT_TRUE(QFile(real).open(QIODevice::WriteOnly));
    EXPECT_EQ(Conv::lostPathCharacters(real).toStdString(), "") << "a file whose name holds the letter itself";
    EXPECT_EQ(Conv::lostPathCharacters(dir.filePath(QStringLiteral("a\nb.map"))).toStdString(), "U+000A");
}

} // namespace
