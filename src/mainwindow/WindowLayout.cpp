#include "mainwindow/WindowLayout.h"

#include "frame/Conversions.h"
#include "frame/SettingsKeys.h"

#include <cmath>

namespace WindowLayout {

int splitTwips(const QString &text)
{
    const double n = Conv::leadingNumber(text);
    if (std::isnan(n))
        return 0;
    return int(std::lround(qBound(-double(farthestTwips), n, double(farthestTwips))));
}

int toolbarReservation(bool mainToolbar, bool smallToolbar)
{
    return (mainToolbar ? 600 : 0) + (smallToolbar ? 300 : 0);
}

namespace {

struct Common {
    int H = 0, W = 0, A = 0, T = 0, split = 0;
};

// The steps both passes share: the minimum size, the status bar's room and
// the toolbars' room.
Common begin(const Inputs &in, Pass &pass, int statusShownAdjust, int statusHiddenAdjust)
{
    Common c;
    pass.ran = true;
    c.H = qMax(in.height, minHeight);
    c.W = qMax(in.width, minWidth);
    pass.windowSize = QSize(c.W, c.H);
    pass.statusBarShown = in.statusBar;
    c.A = in.statusBar ? statusShownAdjust : statusHiddenAdjust;
    pass.windowAdjust = c.A;
    c.T = toolbarReservation(in.mainToolbar, in.smallToolbar);
    c.split = splitTwips(in.split);
    return c;
}

// The split may not lie more than W - 580 from the left: it goes to W - 600,
// and the bar to the new split itself.
void clamp(Common &c, Pass &pass)
{
    if (c.W - (c.split - 320) >= 900)
        return;
    c.split = c.W - 600;
    pass.newSplit = QString::number(c.split);
    pass.bar.moveLeft(c.split);
}

void save(const Inputs &in, Pass &pass, const QString &splitKey)
{
    pass.saved = {{SettingsKeys::windowTop.name, QString::number(in.top)},
                  {SettingsKeys::windowLeft.name, QString::number(in.left)},
                  {SettingsKeys::windowWidth.name, QString::number(pass.windowSize.width())},
                  {SettingsKeys::windowHeight.name, QString::number(pass.windowSize.height())},
                  {splitKey, pass.newSplit.value_or(in.split)}};
}

} // namespace

namespace {

// The figures of one mode's pass: the room for the status bar, and for each
// pane its offsets from the split and from the window's height.
struct Figures {
    int statusShown, statusHidden;
    int treeLeft, treeTop, treeHeight;
    int barLeft, barHeight;
    int listLeft, listTop, listHeight, listWidth;
    const SettingKey *splitKey;
};

constexpr Figures explorerFigures{400, 100, 30, 130, 770, -60, 780, 20, 140, 1130, 160, &SettingsKeys::splitBar};
constexpr Figures favoritesFigures{300, 0, 50, 130, 890, -30, 1000, 50, 130, 890, 220, &SettingsKeys::posFav};

Pass run(const Inputs &in, const Figures &f, Common &c)
{
    Pass pass;
    if (in.minimized || in.loading)
        return pass;
    c = begin(in, pass, f.statusShown, f.statusHidden);
    const int s = c.split;
    pass.tree = QRect(f.treeLeft, f.treeTop + c.T, s - 80, c.H - f.treeHeight - c.A - c.T);
    pass.bar = QRect(s + f.barLeft, 120 + c.T, barWidth, c.H - f.barHeight - c.A - c.T);
    pass.list = QRect(s + f.listLeft, f.listTop + c.T, 0, c.H - f.listHeight - c.A - c.T);
    clamp(c, pass);
    // The list's width follows the clamped split; the tree and the list's
    // left edge catch up at the next pass.
    pass.list.setWidth(c.W - c.split - f.listWidth);
    return pass;
}

} // namespace

Pass explorerPass(const Inputs &in)
{
    Common c;
    Pass pass = run(in, explorerFigures, c);
    if (!pass.ran)
        return pass;
    pass.filterLeft = c.split + 20;
    pass.filterTop = c.H - 950 - c.A;
    pass.filterWidth = c.W - c.split - 160;
    save(in, pass, explorerFigures.splitKey->name);
    return pass;
}

Pass favoritesPass(const Inputs &in)
{
    Common c;
    Pass pass = run(in, favoritesFigures, c);
    if (!pass.ran)
        return pass;
    pass.lsTop = c.H - 665 - c.A;
    pass.lsWidth = c.W - 270;
    save(in, pass, favoritesFigures.splitKey->name);
    return pass;
}

void fitAboveStatusBar(Pass &pass, int statusBarHeight, int filterHeight)
{
    if (!pass.ran)
        return;
    const int bottom = clientSize(pass.windowSize).height() - (pass.statusBarShown ? statusBarHeight : 0);
    if (filterHeight > 0) {
        if (const int over = pass.filterTop + filterHeight - bottom; over > 0) {
            pass.filterTop -= over;
            pass.list.setHeight(pass.list.height() - over);
        }
    }
    for (QRect *pane : {&pass.tree, &pass.bar, &pass.list})
        if (const int over = pane->top() + pane->height() - bottom; over > 0)
            pane->setHeight(pane->height() - over);
}

std::optional<int> SplitterDrag::move(int barLeft, int x, bool leftButton, int windowWidth)
{
    if (!leftButton)
        return std::nullopt;
    const int n = barLeft + x - 40;
    if (n < margin || n > windowWidth - margin)
        return std::nullopt;
    if (std::abs(n - barLeft) <= deadZone)
        return std::nullopt;
    m_moved = true;
    return n;
}

std::optional<int> SplitterDrag::explorerDrop(int split, int x, int windowWidth) const
{
    if (!m_moved)
        return std::nullopt;
    return qMin(qMax(split + x, margin), windowWidth - margin);
}

std::optional<int> SplitterDrag::favoritesDrop(int barLeft, int windowWidth) const
{
    if (!m_moved)
        return std::nullopt;
    return qMin(qMax(barLeft, 1000), windowWidth - 1000);
}

} // namespace WindowLayout
