#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// The main window's layout passes and its splitter bars, in twips, without
// any widget: where the panes of each view mode go for a window size, the
// clamp of the split, the bars' drag and drop, and what a pass saves.
//
// The passes measure the window as the program always has: its outer size,
// a classic frame with caption and menu bar included. Qt measures the client
// area, so the main window converts with frameSize: the program's outer size
// is the client area under the menu bar (status bar included) plus it. Pane
// positions count from the top-left corner of that client area.
namespace WindowLayout {

constexpr QSize frameSize{120, 690};
constexpr int minWidth = 4880;
constexpr int minHeight = 4600;
constexpr int barWidth = 90;

inline QSize outerSize(QSize client)
{
    return client + frameSize;
}
inline QSize clientSize(QSize outer)
{
    return outer - frameSize;
}

// The number a split position's text begins with, brought into a range far
// beyond any screen (plus or minus 2^24 twips) in which no sum of the passes
// can overflow; text with no number is 0. A split beyond the window is then
// clamped by the pass.
constexpr int farthestTwips = 1 << 24;
int splitTwips(const QString &text);

// The room the shown toolbars take: 600 for the main one, 300 for the small.
int toolbarReservation(bool mainToolbar, bool smallToolbar);

struct Inputs {
    bool minimized = false;
    bool loading = false; // FrmMain::Loading: start-up is under way
    int top = 0, left = 0;
    int width = 0, height = 0; // outer, twips
    bool statusBar = true;     // vls ticked
    bool mainToolbar = true;   // mvlb ticked
    bool smallToolbar = true;  // mvsb ticked
    QString split;             // buffer: splitpos for the explorer, posfav for the favorites
};

using Saved = QList<QPair<QString, QString>>; // key and text, in writing order, section "Settings"

struct Pass {
    bool ran = false; // false: minimized or starting, nothing placed or saved
    QSize windowSize; // the outer size after the minimum
    bool statusBarShown = true;
    int windowAdjust = 0;            // what the pass leaves in WindowAdjust
    QRect tree, bar, list;           // FolderTree1, splitbar, ListView1 or FavTree1, posfav, FavFile1
    std::optional<QString> newSplit; // the clamp's new split text, when it struck
    // Explorer: the filter box pattern1 (its own height kept).
    int filterLeft = 0, filterTop = 0, filterWidth = 0;
    // Favorites: the launch-string box ls (its own left and height kept).
    int lsTop = 0, lsWidth = 0;
    Saved saved;
};

// ResizeExpWindows and ResizeFavWindows without the widgets.
Pass explorerPass(const Inputs &in);
Pass favoritesPass(const Inputs &in);

// The passes keep room for a status bar of 330 twips and a filter box of 330,
// as this desktop draws them at its usual font. Where they are drawn taller,
// a pane that would reach under the status bar ends above it, and the filter
// box (explorer: give its height) moves up, the list's bottom with it, so the
// panes keep their distance from the status bar. Heights in twips.
void fitAboveStatusBar(Pass &pass, int statusBarHeight, int filterHeight = 0);

// A splitter bar while the mouse moves over it. A drop that follows no move
// of the bar changes nothing, so a plain click does not creep the panes.
class SplitterDrag {
public:
    static constexpr int margin = 1400; // the bar keeps this far from either window edge
    static constexpr int deadZone = 6;  // moves of this many twips or fewer are ignored

    // A mouse button went down on the bar.
    void press() { m_moved = false; }
    // One mouse move: the bar's new left edge (also the new split position of
    // its mode), or nullopt when it stays. x is the pointer inside the bar.
    std::optional<int> move(int barLeft, int x, bool leftButton, int windowWidth);
    bool moved() const { return m_moved; }

    // The drops: the new split position, or nullopt after a plain click.
    // splitbar: the split plus x, kept 1400 from either edge.
    std::optional<int> explorerDrop(int split, int x, int windowWidth) const;
    // The favorites bar: its left edge, kept 1000 from either edge.
    std::optional<int> favoritesDrop(int barLeft, int windowWidth) const;

private:
    bool m_moved = false;
};

} // namespace WindowLayout
