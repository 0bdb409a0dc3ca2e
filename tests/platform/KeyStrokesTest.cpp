// The keystroke texts for a started program: keys and pauses, and the key
// events that type each key on the X server's keyboard.

#include "platform/KeyStrokes.h"
#include "platform/XTestKeys.h"

#include <QMap>
#include <gtest/gtest.h>

// X11 last: its headers define names (None, Bool, KeyPress) that Qt's use.
#include <X11/keysym.h>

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

// A keyboard of the common US layout, as far as the table needs: each key
// with the symbol it types unshifted; ":" and "G" are typed on the keys of
// ";" and "g" with Shift.
XTestKeys::Keyboard usKeyboard()
{
    static const QMap<unsigned long, unsigned> codes{
        {XK_semicolon, 47}, {XK_colon, 47}, {XK_0, 19},       {XK_g, 42},         {XK_G, 42},
        {XK_Return, 36},    {XK_Escape, 9}, {XK_Shift_L, 50}, {XK_braceleft, 34}, {XK_bracketleft, 34}};
    static const QMap<unsigned, unsigned long> unshifted{{47, XK_semicolon},  {19, XK_0},     {42, XK_g},
                                                         {36, XK_Return},     {9, XK_Escape}, {50, XK_Shift_L},
                                                         {34, XK_bracketleft}};
    return {[](unsigned long symbol) { return codes.value(symbol, 0); },
            [](unsigned code) { return unshifted.value(code, 0); }};
}

TEST(KeyStrokes, AKeyTypedOnlyWithShiftIsPressedInsideTheShiftKey)
{
    using E = XTestKeys::KeyEvent;
    const struct {
        char key;
        QList<E> events;
    } rows[] = {
        {':', {{50, true}, {47, true}, {47, false}, {50, false}}},
        {';', {{47, true}, {47, false}}},
        {'0', {{19, true}, {19, false}}},
        {'g', {{42, true}, {42, false}}},
        {'G', {{50, true}, {42, true}, {42, false}, {50, false}}},
        {'{', {{50, true}, {34, true}, {34, false}, {50, false}}},
        {'\r', {{36, true}, {36, false}}},
        {'\x1b', {{9, true}, {9, false}}},
        {'\xe9', {}}, // no key of this keyboard types it
    };
    for (const auto &row : rows) {
        const QList<E> events = XTestKeys::eventsFor(row.key, usKeyboard());
        EXPECT_EQ(events, row.events) << "key " << int(static_cast<unsigned char>(row.key));
    }
}

} // namespace
