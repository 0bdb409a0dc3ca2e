#include "frame/BatchFiles.h"
#include "platform/ProcessStarter.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchFiles, HoldsPlainNamesAndLinesOnly)
{
    for (const char *text : {"/games/duke3d", "DUKE3D.EXE", "/home/pat/My Games/Duke (Atomic)", "",
                             "SET BLASTER=A220 I5 D1 T6", "C:\\MAPS\\E1L1.MAP", "J\xc3\xb6rg", "\xc3\xbf"})
        EXPECT_TRUE(BatchFiles::canHold(QString::fromUtf8(text))) << text;
    for (const char *text : {"/games/a&b", "x|y", "a<b", "a>b", "a^b", "%PATH%", "a\"b",
                             // a line break starts a command of its own
                             "DUKE3D.EXE\r\ndel *.*", "a\nb", "a\rb",
                             // and so may any other control character
                             "a\tb",
                             "a\x1a"
                             "b",
                             "a\x7f",
                             "a\xc2\x85"
                             "b",
                             // outside Latin-1 an 8-bit file would hold "?"
                             "\xd0\x94\xd1\x8e\xd0\xba.exe", "\xe2\x82\xac", "\xf0\x9f\x8e\xae"})
        EXPECT_FALSE(BatchFiles::canHold(QString::fromUtf8(text))) << text;
}

TEST(BatchFiles, ARefusalNamesTheText)
{
    EXPECT_NO_THROW(BatchFiles::require(QStringLiteral("DUKE3D.EXE")));
    try {
        BatchFiles::require(QStringLiteral("DUKE3D.EXE\ndel x"));
        FAIL() << "a line feed was accepted";
    } catch (const StartRefused &refused) {
        EXPECT_EQ(refused.number(), ErrNo::PathFileAccess);
        EXPECT_TRUE(refused.description().startsWith(QStringLiteral("\"DUKE3D.EXE\ndel x\" cannot be written into a "
                                                                    "batch file")))
            << refused.description().toStdString();
    }
}

} // namespace
