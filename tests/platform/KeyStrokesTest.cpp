// The keystroke texts for a started program: keys and pauses.

#include "platform/KeyStrokes.h"

#include <gtest/gtest.h>

namespace {

// The steps as text: "." for a pause of a second, the key itself otherwise.
std::string steps(const QByteArray &text)
{
    std::string out;
    for (const KeyStrokes::Step &step : KeyStrokes::parse(text))
        out += step.key ? std::string(1, step.key) : "[" + std::to_string(step.pauseMs) + "]";
    return out;
}

TEST(KeyStrokes, PausesAndKeysInTheirOrder)
{
    EXPECT_EQ(steps("{Sleep 1}:g"), "[1000]:g");
    EXPECT_EQ(steps("{Sleep 1}:0{Sleep 1}:0{Sleep 1}:0"), "[1000]:0[1000]:0[1000]:0");
    EXPECT_EQ(steps("{sleep 2}x"), "[2000]x");
    EXPECT_EQ(steps(""), "");
    // A brace that starts no pause is typed.
    EXPECT_EQ(steps("{Sleep x}"), "{Sleep x}");
    EXPECT_EQ(steps("{Sleep 1"), "{Sleep 1");
    EXPECT_EQ(steps("a{b"), "a{b");
    EXPECT_EQ(steps("\x1b\xe9"), "\x1b\xe9");
}

} // namespace
