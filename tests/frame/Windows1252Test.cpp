// The code page's table, checked against the C library's own converter.

#include "frame/Windows1252.h"

#include <QList>
#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The host's reading of one byte as Windows-1252, or 0 where it leaves the
// byte undefined.
char16_t hostCharacter(unsigned char byte)
{
    const iconv_t convert = iconv_open("UTF-16LE", "WINDOWS-1252");
    if (convert == iconv_t(-1))
        return 0xFFFF;
    char in[1] = {char(byte)};
    unsigned char out[4] = {};
    char *inAt = in;
    char *outAt = reinterpret_cast<char *>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t done = iconv(convert, &inAt, &inLeft, &outAt, &outLeft);
    iconv_close(convert);
    return done == size_t(-1) ? 0 : char16_t(out[0] | (out[1] << 8));
}

} // namespace

TEST(Windows1252, EveryByteReadsAsTheHostReadsItAndTheUndefinedOnesAsTheirOwnValue)
{
    if (hostCharacter('A') != u'A')
        GTEST_SKIP() << "the C library has no Windows-1252 converter";
    const QList<unsigned char> undefined{0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char16_t expected = undefined.contains(byte) ? char16_t(byte) : hostCharacter(byte);
        EXPECT_EQ(int(Windows1252::character(byte)), int(expected));
        const QByteArray one(1, char(byte));
        EXPECT_EQ(Windows1252::decode(one), QString(QChar(expected)));
        EXPECT_EQ(Windows1252::encode(Windows1252::decode(one)), std::optional<QByteArray>(one));
    }
}

TEST(Windows1252, LettersOutsideTheTableHaveNoByte)
{
    const struct {
        const char16_t *text;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {u"Caf\u00e9 \u2014 \u201cbest\u201d \u20ac5", QByteArray("Caf\xe9 \x97 \x93"
                                                                  "best\x94 \x80"
                                                                  "5")},
        {u"Pat\u2019s \u00ff\u00a0\u0081", QByteArray("Pat\x92s \xff\xa0\x81")},
        {u"", QByteArray()},
        {u"\u0080", std::nullopt}, // 0x80 is the euro sign
        {u"\u009f", std::nullopt},
        {u"\u0100", std::nullopt},
        {u"\u03a9mega", std::nullopt},
        {u"/home/\u042e\u043b\u044f", std::nullopt},
        {u"\u2028", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Windows1252::encode(text), c.bytes) << text.toStdString();
    }
}
