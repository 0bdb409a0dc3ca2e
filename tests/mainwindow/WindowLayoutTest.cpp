#include "mainwindow/WindowLayout.h"

#include <gtest/gtest.h>

using namespace WindowLayout;

namespace {

Inputs window(int width, int height, const QString &split, bool status = true, bool main = true, bool small = true)
{
    Inputs in;
    in.top = 300;
    in.left = 1000;
    in.width = width;
    in.height = height;
    in.statusBar = status;
    in.mainToolbar = main;
    in.smallToolbar = small;
    in.split = split;
    return in;
}

struct PaneCase {
    const char *name;
    bool status, main, small;
    int windowAdjust;
    QRect tree, bar, list;
};

class ExplorerPanes : public ::testing::TestWithParam<PaneCase> {};

// A window of 8900 x 6310 with the split at 3550.
TEST_P(ExplorerPanes, FollowTheBarsThatAreShown)
{
    const PaneCase &c = GetParam();
    const Pass p = explorerPass(window(8900, 6310, "3550", c.status, c.main, c.small));
    ASSERT_TRUE(p.ran);
    EXPECT_EQ(p.windowAdjust, c.windowAdjust);
    EXPECT_EQ(p.statusBarShown, c.status);
    EXPECT_EQ(p.tree, c.tree);
    EXPECT_EQ(p.bar, c.bar);
    EXPECT_EQ(p.list, c.list);
    EXPECT_EQ(p.filterLeft, 3570);
    EXPECT_EQ(p.filterWidth, 5190);
    EXPECT_EQ(p.filterTop, 6310 - 950 - c.windowAdjust);
}

INSTANTIATE_TEST_SUITE_P(Bars, ExplorerPanes,
                         ::testing::Values(PaneCase{"everything", true, true, true, 400, QRect(30, 1030, 3470, 4240),
                                                    QRect(3490, 1020, 90, 4230), QRect(3570, 1040, 5190, 3880)},
                                           PaneCase{"nothing", false, false, false, 100, QRect(30, 130, 3470, 5440),
                                                    QRect(3490, 120, 90, 5430), QRect(3570, 140, 5190, 5080)},
                                           PaneCase{"small_toolbar_only", true, false, true, 400,
                                                    QRect(30, 430, 3470, 4840), QRect(3490, 420, 90, 4830),
                                                    QRect(3570, 440, 5190, 4480)}),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST(WindowLayout, FavoritesPanesKeepTheirOwnMarginsAndPlaceTheLaunchStringBox)
{
    const Pass p = favoritesPass(window(8900, 6310, "3250"));
    ASSERT_TRUE(p.ran);
    EXPECT_EQ(p.windowAdjust, 300);
    EXPECT_EQ(p.tree, QRect(50, 1030, 3170, 4220));
    EXPECT_EQ(p.bar, QRect(3220, 1020, 90, 4110));
    EXPECT_EQ(p.list, QRect(3300, 1030, 5430, 4220));
    EXPECT_EQ(p.lsTop, 5345);
    EXPECT_EQ(p.lsWidth, 8630);

    const Pass hidden = favoritesPass(window(8900, 6310, "3250", false, false, false));
    EXPECT_EQ(hidden.windowAdjust, 0);
    EXPECT_EQ(hidden.tree, QRect(50, 130, 3170, 5420));
    EXPECT_EQ(hidden.lsTop, 5645);
}

// Explorer at 8900 x 6310 with everything shown: the client area is 5620
// high, the tree ends 350 above its bottom, the filter box starts 660 above.
struct FitCase {
    const char *name;
    bool explorer, status;
    int statusBarHeight, filterHeight;
    int treeHeight, barHeight, listHeight, filterTop;
};

class PanesAboveTheStatusBar : public ::testing::TestWithParam<FitCase> {};

TEST_P(PanesAboveTheStatusBar, KeepTheirDistanceFromItWhateverItsHeight)
{
    const FitCase &c = GetParam();
    const Inputs in = window(8900, 6310, "3550", c.status);
    Pass pass = c.explorer ? explorerPass(in) : favoritesPass(in);
    fitAboveStatusBar(pass, c.statusBarHeight, c.filterHeight);
    EXPECT_EQ(pass.tree.height(), c.treeHeight);
    EXPECT_EQ(pass.bar.height(), c.barHeight);
    EXPECT_EQ(pass.list.height(), c.listHeight);
    EXPECT_EQ(pass.filterTop, c.filterTop);
}

INSTANTIATE_TEST_SUITE_P(Heights, PanesAboveTheStatusBar,
                         ::testing::Values(
                             // As this desktop draws them at its usual font: the passes' own figures.
                             FitCase{"usual_explorer", true, true, 330, 330, 4240, 4230, 3880, 4960},
                             FitCase{"usual_favorites", false, true, 330, 0, 4220, 4110, 4220, 0},
                             // A status bar of 500: the tree and bar end above it, the filter box
                             // moves up by 170 and the list's bottom with it.
                             FitCase{"tall_explorer", true, true, 500, 330, 4090, 4100, 3710, 4790},
                             FitCase{"tall_favorites", false, true, 500, 0, 4090, 4100, 4090, 0},
                             // A hidden status bar takes no room, whatever its height.
                             FitCase{"hidden", true, false, 500, 330, 4540, 4530, 4180, 5260},
                             // A filter box of 400 needs 70 more above the status bar.
                             FitCase{"tall_filter", true, true, 330, 400, 4240, 4230, 3810, 4890}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WindowLayout, AWindowBelowTheMinimumGrowsToIt)
{
    for (auto pass : {&explorerPass, &favoritesPass}) {
        const Pass p = pass(window(3000, 2000, "1500"));
        EXPECT_EQ(p.windowSize, QSize(4880, 4600));
        EXPECT_EQ(p.saved.at(2).second, "4880");
        EXPECT_EQ(p.saved.at(3).second, "4600");
        EXPECT_EQ(p.tree.height(), 4600 - (pass == &explorerPass ? 770 + 400 : 890 + 300) - 900);
    }
}

TEST(WindowLayout, NothingIsPlacedOrSavedWhileMinimizedOrStarting)
{
    for (auto pass : {&explorerPass, &favoritesPass}) {
        Inputs in = window(8900, 6310, "3550");
        in.minimized = true;
        EXPECT_FALSE(pass(in).ran);
        EXPECT_TRUE(pass(in).saved.isEmpty());
        in.minimized = false;
        in.loading = true;
        EXPECT_FALSE(pass(in).ran);
    }
}

TEST(WindowLayout, ASplitTooFarRightGoesTo600FromTheEdgeAndThePanesCatchUpNextPass)
{
    const Pass first = explorerPass(window(7900, 6310, "7500"));
    ASSERT_EQ(first.newSplit, std::optional<QString>("7300"));
    EXPECT_EQ(first.bar.left(), 7300);
    EXPECT_EQ(first.list.width(), 440);
    EXPECT_EQ(first.tree.width(), 7420);
    EXPECT_EQ(first.list.left(), 7520);
    EXPECT_EQ(first.saved.last(), qMakePair(QStringLiteral("Split Bar"), QStringLiteral("7300")));

    const Pass next = explorerPass(window(7900, 6310, "7300"));
    EXPECT_FALSE(next.newSplit);
    EXPECT_EQ(next.bar.left(), 7240);
    EXPECT_EQ(next.tree.width(), 7220);
    EXPECT_EQ(next.list.left(), 7320);
}

TEST(WindowLayout, TheClampStrikesOnlyPastW580)
{
    // W - (s - 320) < 900, that is s > W - 580.
    const struct {
        int split;
        bool clamped;
    } cases[] = {{8320, false}, {8321, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(explorerPass(window(8900, 6310, QString::number(c.split))).newSplit.has_value(), c.clamped)
            << c.split;
        const Pass fav = favoritesPass(window(8900, 6310, QString::number(c.split)));
        EXPECT_EQ(fav.newSplit.has_value(), c.clamped) << c.split;
        if (c.clamped) {
            EXPECT_EQ(fav.bar.left(), 8300);
            EXPECT_EQ(fav.list.width(), 380);
        }
    }
}

// A split far beyond any window (a damaged store, a value kept in memory) is
// clamped like any split past the right edge: no pane gets a negative width,
// no edge wraps round, and the pass stores the clamped split, not the huge one.
TEST(WindowLayout, AHugeSplitIsClampedWithoutOverflow)
{
    for (const char *split : {"4294967296", "2147483647", "1e300"}) {
        SCOPED_TRACE(split);
        for (const Pass &pass : {explorerPass(window(8900, 6310, split)), favoritesPass(window(8900, 6310, split))}) {
            EXPECT_EQ(pass.newSplit, std::optional<QString>("8300"));
            EXPECT_EQ(pass.saved.last().second, QStringLiteral("8300"));
            EXPECT_EQ(pass.bar.left(), 8300);
            EXPECT_GT(pass.list.width(), 0);
            // This pass's tree and list follow the old split, as any clamp's
            // do; the next pass lines them up. Neither wraps round.
            EXPECT_GT(pass.tree.width(), 0);
            EXPECT_GT(pass.list.left(), 8300);
        }
    }
    EXPECT_EQ(splitTwips(QStringLiteral("4294967296")), farthestTwips);
    EXPECT_EQ(splitTwips(QStringLiteral("-2147483649")), -farthestTwips);
    EXPECT_EQ(splitTwips(QStringLiteral("no number")), 0);
    EXPECT_EQ(splitTwips(QStringLiteral("3550.4")), 3550);
}

TEST(WindowLayout, EachPassSavesTheGeometryAndItsOwnSplit)
{
    const Saved geometry = {
        {"Window Top", "300"}, {"Window left", "1000"}, {"Window width", "8900"}, {"Window height", "6310"}};
    Saved explorer = geometry;
    explorer.append(qMakePair(QStringLiteral("Split Bar"), QStringLiteral("3550")));
    Saved favorites = geometry;
    favorites.append(qMakePair(QStringLiteral("posfav"), QStringLiteral("3250")));
    EXPECT_EQ(explorerPass(window(8900, 6310, "3550")).saved, explorer);
    EXPECT_EQ(favoritesPass(window(8900, 6310, "3250")).saved, favorites);
}

TEST(WindowLayout, TheToolbarsTakeTheirRoom)
{
    EXPECT_EQ(toolbarReservation(true, true), 900);
    EXPECT_EQ(toolbarReservation(true, false), 600);
    EXPECT_EQ(toolbarReservation(false, true), 300);
    EXPECT_EQ(toolbarReservation(false, false), 0);
}

TEST(SplitterDrag, TheBarFollowsTheLeftButtonWithinItsBounds)
{
    // A window 8900 wide: the bar stays between 1400 and 7500.
    const struct {
        int barLeft, x;
        bool left;
        std::optional<int> to;
    } cases[] = {
        {3000, 100, false, std::nullopt}, // no left button
        {3000, 46, true, std::nullopt},   // 6 twips: the dead zone
        {3000, 34, true, std::nullopt},   // 6 twips the other way
        {3000, 47, true, 3007},           {3000, 33, true, 2993},         {1400, 39, true, std::nullopt}, // 1399
        {1300, 140, true, 1400},          {7500, 41, true, std::nullopt},                                 // 7501
        {7400, 140, true, 7500},
    };
    for (const auto &c : cases) {
        SplitterDrag drag;
        drag.press();
        EXPECT_EQ(drag.move(c.barLeft, c.x, c.left, 8900), c.to) << c.barLeft << " + " << c.x;
        EXPECT_EQ(drag.moved(), c.to.has_value());
    }
}

TEST(SplitterDrag, AClickWithoutMovingChangesNothing)
{
    SplitterDrag drag;
    drag.press();
    drag.move(3000, 43, true, 8900); // within the dead zone
    EXPECT_EQ(drag.explorerDrop(3550, 43, 8900), std::nullopt);
    EXPECT_EQ(drag.favoritesDrop(3220, 8900), std::nullopt);

    // After a real move the drop takes the split as the program always has;
    // the next press starts afresh.
    drag.move(3000, 500, true, 8900);
    EXPECT_EQ(drag.explorerDrop(3460, 40, 8900), 3500);
    EXPECT_EQ(drag.favoritesDrop(3460, 8900), 3460);
    drag.press();
    EXPECT_EQ(drag.explorerDrop(3460, 40, 8900), std::nullopt);
}

TEST(SplitterDrag, ADropKeepsTheSplitAwayFromTheEdges)
{
    SplitterDrag drag;
    drag.press();
    drag.move(3000, 500, true, 8900);
    EXPECT_EQ(drag.explorerDrop(1300, 50, 8900), 1400);
    EXPECT_EQ(drag.explorerDrop(7480, 50, 8900), 7500);
    EXPECT_EQ(drag.favoritesDrop(900, 8900), 1000);
    EXPECT_EQ(drag.favoritesDrop(8000, 8900), 7900);
}

} // namespace
