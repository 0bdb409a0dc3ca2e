#include "frame/Twips.h"
#include "mainwindow/ToolbarWidgets.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <map>

using namespace ToolbarLayout;

namespace {

// Twenty-three plain buttons and the lines, as the main window holds them.
struct Bars {
    Bars()
    {
        for (auto &b : w.main)
            b = new QWidget(&client);
        for (auto &b : w.small)
            b = new QWidget(&client);
        w.Line3 = new QWidget(&client);
        w.Line2_0 = new QWidget(&client);
        for (int i = 0; i < mainButtons; ++i)
            for (auto *lines : {&w.ha1, &w.ha2, &w.ha3, &w.ha4})
                (*lines)[i] = ToolbarPlacement::makeLine(&client, Qt::white, QString());
        for (QWidget **line : {&w.hl1, &w.hl2, &w.hl3, &w.hl4})
            *line = ToolbarPlacement::makeLine(&client, Qt::white, QString());
    }
    QWidget client;
    ToolbarWidgets w;
};

struct LayoutCase {
    const char *name;
    Inputs in;
    std::map<int, int> mainLeft;  // button number -> left; every one at top 50
    std::map<int, int> smallLeft; // sw index (0 = sw1) -> left
    int smallTop;
    int windowAdjust;
};

class ToolbarPositions : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ToolbarPositions, ButtonsStandWhereTheOrderAndSpacingPutThem)
{
    const LayoutCase &c = GetParam();
    Bars bars;
    const Result r = arrange(c.in);
    ToolbarPlacement::apply(r, bars.w);

    EXPECT_EQ(r.windowAdjust, c.windowAdjust);
    for (int b = 0; b < mainButtons; ++b) {
        const auto it = c.mainLeft.find(b);
        EXPECT_EQ(!bars.w.main[b]->isHidden(), c.in.mainShown && it != c.mainLeft.end()) << "main button " << b;
        if (it != c.mainLeft.end()) {
            EXPECT_EQ(ToolbarPlacement::positionOf(bars.w.main[b]), QPoint(it->second, 50)) << "main button " << b;
        }
    }
    for (int b = 0; b < smallButtons; ++b) {
        const auto it = c.smallLeft.find(b);
        EXPECT_EQ(!bars.w.small[b]->isHidden(), c.in.smallShown && it != c.smallLeft.end()) << "sw" << b + 1;
        if (it != c.smallLeft.end()) {
            EXPECT_EQ(ToolbarPlacement::positionOf(bars.w.small[b]), QPoint(it->second, c.smallTop)) << "sw" << b + 1;
        }
    }
    EXPECT_EQ(!bars.w.Line3->isHidden(), c.in.mainShown);
    EXPECT_EQ(!bars.w.Line2_0->isHidden(), c.in.mainShown);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ToolbarPositions,
    ::testing::Values(
        // Step 790 for a main spacing of 48; "A" is Image10, "B" image11. Step 840 for a small spacing of 1.
        LayoutCase{"defaults",
                   {"42368971A0B5", "12345678A90", true, true, 48, 1, ""},
                   {{4, 50},
                    {2, 840},
                    {3, 1630},
                    {6, 2420},
                    {8, 3210},
                    {9, 4000},
                    {7, 4790},
                    {1, 5580},
                    {10, 6370},
                    {0, 7160},
                    {11, 7950},
                    {5, 8740}},
                   {{0, 80},
                    {1, 920},
                    {2, 1760},
                    {3, 2600},
                    {4, 3440},
                    {5, 4280},
                    {6, 5120},
                    {7, 5960},
                    {10, 6800},
                    {8, 7640},
                    {9, 8480}},
                   700,
                   300},
        // Characters that name no button still take a step: "x", lower-case "a", and "B" on the small bar.
        LayoutCase{"unknown_codes", {"1xa2", "B1", true, true, 1, 72, ""}, {{1, 50}, {2, 1715}}, {{0, 1630}}, 700, 300},
        // A repeated code ends at its later place, leaving a gap.
        LayoutCase{"repeated_code", {"121", "0", true, true, 10, 2, ""}, {{2, 650}, {1, 1250}}, {{9, 80}}, 700, 300},
        // Without the main toolbar the small one moves up; every position is still worked out.
        LayoutCase{"main_hidden",
                   {"3B", "A1", false, true, 57, 72, ""},
                   {{3, 50}, {11, 885}},
                   {{10, 80}, {0, 1630}},
                   100,
                   900},
        LayoutCase{"small_hidden", {"", "21", true, false, 57, 99, ""}, {}, {{1, 80}, {0, 1900}}, 700, 300}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ToolbarLayout, ItemCodesNameButtonsExactly)
{
    const std::map<char, std::pair<int, int>> codes = {
        {'1', {1, 0}}, {'9', {9, 8}}, {'0', {0, 9}}, {'A', {10, 10}}, {'B', {11, -1}}, {'a', {-1, -1}}, {'C', {-1, -1}},
    };
    for (const auto &[code, buttons] : codes) {
        EXPECT_EQ(mainButtonOf(QLatin1Char(code)), buttons.first) << code;
        EXPECT_EQ(smallButtonOf(QLatin1Char(code)), buttons.second) << code;
    }
}

TEST(ToolbarLayout, DefaultsBeingAppliedChangeNothing)
{
    Bars bars;
    ToolbarPlacement::apply(arrange({"12", "12", true, true, 48, 1, ""}), bars.w);
    const Result r = arrange({"21", "", false, false, 10, 10, "DEF"});
    EXPECT_TRUE(r.skipped);
    ToolbarPlacement::apply(r, bars.w);
    EXPECT_FALSE(bars.w.main[1]->isHidden());
    EXPECT_EQ(ToolbarPlacement::positionOf(bars.w.main[1]), QPoint(50, 50));
    EXPECT_EQ(ToolbarPlacement::positionOf(bars.w.main[2]), QPoint(840, 50));
    EXPECT_FALSE(bars.w.small[0]->isHidden());
}

TEST(ToolbarLayout, AButtonNoOrderNamesKeepsItsLastPlace)
{
    Bars bars;
    ToolbarPlacement::apply(arrange({"5", "5", true, true, 48, 1, ""}), bars.w);
    ToolbarPlacement::apply(arrange({"1", "1", true, true, 48, 1, ""}), bars.w);
    EXPECT_TRUE(bars.w.main[5]->isHidden());
    EXPECT_EQ(ToolbarPlacement::positionOf(bars.w.main[5]), QPoint(50, 50));
    EXPECT_TRUE(bars.w.small[4]->isHidden());
    EXPECT_EQ(ToolbarPlacement::positionOf(bars.w.small[4]), QPoint(80, 700));
}

TEST(ToolbarLayout, AFrameIsA520TwipSquareWhiteAboveAndLeft)
{
    const Frame f = frameAt(QPoint(840, 50));
    EXPECT_EQ(f.top, QLine(840, 50, 1360, 50));
    EXPECT_EQ(f.left, QLine(840, 50, 840, 570));
    EXPECT_EQ(f.right, QLine(1360, 50, 1360, 570));
    EXPECT_EQ(f.bottom, QLine(840, 570, 1360, 570));
}

TEST(ToolbarLayout, OnlyTheAllFramesModeFramesTheShownButtons)
{
    for (FrameMode mode : {FrameMode::None, FrameMode::Hover, FrameMode::All}) {
        Bars bars;
        // Frames left from an earlier layout go when the mode draws none.
        for (QWidget *line : bars.w.ha1)
            line->show();
        ToolbarPlacement::apply(arrange({"40", "", true, true, 48, 1, ""}), bars.w);
        ToolbarPlacement::HighlightAll(mode, bars.w);
        for (int b = 0; b < mainButtons; ++b) {
            const bool framed = mode == FrameMode::All && (b == 4 || b == 0);
            for (auto *lines : {&bars.w.ha1, &bars.w.ha2, &bars.w.ha3, &bars.w.ha4})
                EXPECT_EQ(!(*lines)[b]->isHidden(), framed) << "mode " << int(mode) << " button " << b;
        }
        if (mode == FrameMode::All) {
            // Around Image0, the second button: its right edge at 840 + 520.
            const QRect right = bars.w.ha3[0]->geometry();
            EXPECT_EQ(right.topLeft(), QPoint(Twips::toPixels(1360), Twips::toPixels(50)));
            EXPECT_EQ(right.width(), 1);
        }
    }
}

TEST(ToolbarLayout, TheHoverFrameFollowsHlInTheHoverModeOnly)
{
    std::array<QPoint, mainButtons> at{};
    at[10] = QPoint(6370, 50);
    EXPECT_EQ(hoverFrame(FrameMode::Hover, "10", at)->top, QLine(6370, 50, 6890, 50));
    EXPECT_FALSE(hoverFrame(FrameMode::None, "10", at));
    EXPECT_FALSE(hoverFrame(FrameMode::All, "10", at));
    EXPECT_FALSE(hoverFrame(FrameMode::Hover, "12", at));
    EXPECT_FALSE(hoverFrame(FrameMode::Hover, "", at));

    Bars bars;
    ToolbarPlacement::apply(arrange({"42368971A0B5", "", true, true, 48, 1, ""}), bars.w);
    ToolbarPlacement::addhighlights(FrameMode::All, "2", bars.w);
    EXPECT_TRUE(bars.w.hl1->isHidden());
    ToolbarPlacement::addhighlights(FrameMode::Hover, "2", bars.w);
    for (QWidget *line : {bars.w.hl1, bars.w.hl2, bars.w.hl3, bars.w.hl4})
        EXPECT_FALSE(line->isHidden());
    // hl3 is the bottom edge and hl4 the right one.
    EXPECT_EQ(bars.w.hl3->y(), Twips::toPixels(570));
    EXPECT_EQ(bars.w.hl4->x(), Twips::toPixels(1360));
}

} // namespace
