#include "frame/Conversions.h"
#include "platform/KivError.h"
#include "support/FileSizeLimit.h"
#include "support/MountedFolder.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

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

} // namespace
