#include "options/BlasterGrab.h"

#include <gtest/gtest.h>

using BlasterGrab::Outcome;

namespace {

BlasterGrab::Result scanLines(const QStringList &lines)
{
    Conv::ItemReader items(lines.join("\r\n") + "\r\n");
    return BlasterGrab::scan(items);
}

// The sound section as the game's setup program writes it.
const QStringList setupFile = {
    "[Setup]",         "SetupVersion = \"1.4\"", "[Sound Setup]",          "FXDevice = 0",      "MusicDevice = 0",
    "FXVolume = 220",  "MusicVolume = 200",      "NumVoices = 8",          "NumChannels = 2",   "NumBits = 16",
    "MixRate = 22050", "MidiPort = 0x330",       "BlasterAddress = 0x220", "BlasterType = 6",   "BlasterInterrupt = 5",
    "BlasterDma8 = 1", "BlasterDma16 = 5",       "BlasterEmu = 0x620",     "ReverseStereo = 0",
};

TEST(BlasterGrabTest, SetupWrittenFileGivesTheLine)
{
    const auto result = scanLines(setupFile);
    ASSERT_EQ(result.outcome, Outcome::Found);
    EXPECT_EQ(BlasterGrab::blasterLine(result.details), "SET BLASTER=A220 I5 D1 T6");
}

TEST(BlasterGrabTest, KeysInOtherLetterCaseMatch)
{
    const auto result =
        scanLines({"blasteraddress = 0x240", "BLASTERTYPE = 4", "blasterInterrupt = 7", "BLASTERdma8 = 3"});
    ASSERT_EQ(result.outcome, Outcome::Found);
    EXPECT_EQ(BlasterGrab::blasterLine(result.details), "SET BLASTER=A240 I7 D3 T4");
}

TEST(BlasterGrabTest, FilesThatEndDuringASearchAreNotFullyExtracted)
{
    const struct {
        const char *name;
        QStringList lines;
    } cases[] = {
        {"no DMA line", {"BlasterAddress = 0x220", "BlasterType = 6", "BlasterInterrupt = 5"}},
        {"other spacing", {"BlasterAddress=0x220", "BlasterType = 6", "BlasterInterrupt = 5", "BlasterDma8 = 1"}},
        // Each search reads on from where the last one stopped.
        {"keys out of order", {"BlasterInterrupt = 5", "BlasterAddress = 0x220", "BlasterType = 6", "BlasterDma8 = 1"}},
        {"empty file", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scanLines(c.lines).outcome, Outcome::EndOfFile) << c.name;
}

TEST(BlasterGrabTest, ASearchGivesUpAfterAHundredItemsAndTheNextGoesOnFromThere)
{
    QStringList lines{"BlasterAddress = 0x220"};
    for (int i = 0; i < 100; ++i)
        lines << QStringLiteral("Filler%1 = 0").arg(i);
    lines << "BlasterType = 6"
          << "BlasterInterrupt = 5"
          << "BlasterDma8 = 1";
    const auto result = scanLines(lines);
    ASSERT_EQ(result.outcome, Outcome::Found);
    EXPECT_EQ(result.details.type, "");
    EXPECT_EQ(BlasterGrab::blasterLine(result.details), "SET BLASTER=A220 I5 D1 T");

    // Ninety-nine items in between are still within reach.
    lines.removeAt(1);
    EXPECT_EQ(scanLines(lines).details.type, "6");
}

TEST(BlasterGrabTest, ValuesThatDoNotBelongInABatchLineAreRefused)
{
    const struct {
        const char *line;
        int position; // which of the four lines it replaces
    } cases[] = {
        {"BlasterAddress = 0x22&del", 0}, {"BlasterAddress = 0xZ20", 0}, {"BlasterAddress = 0x2 0", 0},
        {"BlasterType = 6>x", 1},         {"BlasterType = 6 T9", 1},     {"BlasterInterrupt = 5|x", 2},
        {"BlasterInterrupt = A", 2},      {"BlasterDma8 = 1%x%", 3},     {"BlasterDma8 = -1", 3},
    };
    for (const auto &c : cases) {
        QStringList lines{"BlasterAddress = 0x220", "BlasterType = 6", "BlasterInterrupt = 5", "BlasterDma8 = 1"};
        lines[c.position] = c.line;
        EXPECT_EQ(scanLines(lines).outcome, Outcome::Refused) << c.line;
    }
    // Hexadecimal letters belong in the address.
    EXPECT_EQ(
        scanLines({"BlasterAddress = 0x2aF", "BlasterType = 6", "BlasterInterrupt = 10", "BlasterDma8 = 1"}).outcome,
        Outcome::Found);
}

} // namespace
