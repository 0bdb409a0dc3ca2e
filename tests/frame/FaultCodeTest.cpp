#include "frame/FaultCode.h"
#include "frame/Conversions.h"

#include <gtest/gtest.h>

namespace {

struct CodeCase {
    const char *location;
    const char *step;
    const char *number;
    const char *code;
};

class FaultCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FaultCodes, TakeTheFirstAndLastFourCharactersOfTheLocation)
{
    const CodeCase &c = GetParam();
    EXPECT_EQ(Fault::code(QString::fromUtf8(c.location), QString::fromUtf8(c.step), QString::fromUtf8(c.number)),
              QString::fromUtf8(c.code));
}

INSTANTIATE_TEST_SUITE_P(LocationShapes, FaultCodes,
                         ::testing::Values(CodeCase{"LOMA7581", "407", "53", "LOMA-7581-407-53-1019100"},
                                           CodeCase{"LOOP8F461", "12", "5", "LOOP-F461-12-5-1019100"},
                                           CodeCase{"OPC1-4061", "3", "76", "OPC1-4061-3-76-1019100"},
                                           CodeCase{"vms.click", "1", "91", "vms.-lick-1-91-1019100"},
                                           CodeCase{"FOOP", "2", "9", "FOOP-FOOP-2-9-1019100"},
                                           CodeCase{"FOOP", "", "", "FOOP-FOOP---1019100"},
                                           CodeCase{"AB", "7", "", "AB-AB-7--1019100"},
                                           CodeCase{"", "", "", "----1019100"}));

TEST(FaultLog, ALineIsTheCodeFiveBlanksAndTheDateAndTime)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
    const QString line = Fault::logLine(QStringLiteral("LOMA-7581-407-53-1019100"), when);
    const QString prefix = QStringLiteral("LOMA-7581-407-53-1019100     ");
    ASSERT_TRUE(line.startsWith(prefix)) << line.toStdString();
    const QString stamp = line.mid(prefix.size());
    EXPECT_FALSE(stamp.startsWith(QLatin1Char(' ')));
    EXPECT_EQ(Conv::parseDateTime(stamp), when) << stamp.toStdString();
}

TEST(ReportText, HoldsVersionBuildAndCodeAndTheStatusBlockWhenAsked)
{
    const QStringList status = {QStringLiteral("C:\\Maps\\E1L1.MAP"), QString(), QStringLiteral("duke3d.exe -map x")};
    const QString withStatus = Fault::reportText(QStringLiteral("1.55"), QStringLiteral("1000"),
                                                 QStringLiteral("vms.-lick-1-91-1019100"), true, status);
    EXPECT_EQ(withStatus.toStdString(), " << KIV REPORT PREVIEW\r\n"
                                        "\r\n"
                                        "KIV Version:  1.55   Build 1000\r\n"
                                        "Error Type:  vms.-lick-1-91-1019100\r\n"
                                        "\r\n"
                                        "PROGRAM STATUS:\r\n"
                                        "\r\n"
                                        "C:\\Maps\\E1L1.MAP\r\n"
                                        "\r\n"
                                        "duke3d.exe -map x\r\n"
                                        "\r\n\r\n\r\n\r\n\r\n\r\n");

    const QString without = Fault::reportText(QStringLiteral("1.55"), QStringLiteral("1000"),
                                              QStringLiteral("FOOP-FOOP---1019100"), false, status);
    EXPECT_EQ(without.toStdString(), " << KIV REPORT PREVIEW\r\n"
                                     "\r\n"
                                     "KIV Version:  1.55   Build 1000\r\n"
                                     "Error Type:  FOOP-FOOP---1019100\r\n"
                                     "\r\n");
}

} // namespace
