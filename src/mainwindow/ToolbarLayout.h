#pragma once

#include <QChar>
#include <QLine>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

// Where the two toolbars put their buttons, worked out in twips from the
// order strings and the spacing, without any widget. The main window applies
// the result to its buttons and lines (ToolbarWidgets).
namespace ToolbarLayout {

constexpr int mainButtons = 12;  // Image0 to Image10, image11, by button number
constexpr int smallButtons = 11; // sw1 to sw11, index 0 is sw1

// The main button's number of an item code: "1" to "9" are 1 to 9, "0" is 0,
// "A" is 10 (Image10), "B" is 11 (image11); -1 for any other character.
int mainButtonOf(QChar code);
// The small button's index (0 for sw1) of an item code: "1" to "9" are sw1 to
// sw9, "0" is sw10, "A" is sw11; -1 for any other character ("B" included).
int smallButtonOf(QChar code);

// What one layout reads.
struct Inputs {
    QString tbo;            // the main toolbar's shown buttons, leftmost first
    QString sbo;            // the small toolbar's
    bool mainShown = true;  // mvlb ticked
    bool smallShown = true; // mvsb ticked
    int mainSpacing = 57;   // UpDown1
    int smallSpacing = 72;  // UpDown2
    QString tmp5;           // "DEF" while the options page applies its defaults
};

// The buttons' visibility and the positions (top-left, twips) that the layout
// sets; a button that no order string names keeps its last position (nullopt).
struct Result {
    bool skipped = false; // tmp5 was "DEF": nothing changes at all
    std::array<bool, mainButtons> mainVisible{};
    std::array<std::optional<QPoint>, mainButtons> mainPos{};
    std::array<bool, smallButtons> smallVisible{};
    std::array<std::optional<QPoint>, smallButtons> smallPos{};
    bool separatorShown = false; // Line3 and Line2(0) under the main toolbar
    int windowAdjust = 300;      // what the layout leaves in WindowAdjust
};

// The button step of each toolbar.
inline int mainStep(int spacing)
{
    return 5 * spacing + 550;
}
inline int smallStep(int spacing)
{
    return 10 * spacing + 830;
}

// ArrangeToolbars without the widgets. Positions are worked out also for a
// hidden toolbar, and a step is taken at every character of an order string,
// also where it names no button; a repeated code ends at its later position.
Result arrange(const Inputs &in);

// The frame modes of the options page: b1, b2 and b3.
enum class FrameMode { None = 1, Hover = 2, All = 3 };

// A raised frame of four lines around a button, in twips. The square is 520
// twips whatever the button's size.
struct Frame {
    QLine top, left, right, bottom;
};
Frame frameAt(QPoint buttonTopLeft);

// HighlightAll: the static frame of each button number, or nullopt where its
// lines are hidden. Only mode All draws frames, and only around shown buttons.
std::array<std::optional<Frame>, mainButtons> staticFrames(FrameMode mode, const std::array<bool, mainButtons> &visible,
                                                           const std::array<QPoint, mainButtons> &positions);

// addhighlights: where the hover frame goes for the button number in hl. The
// frame is left as it is (nullopt) outside mode Hover and for a text that is
// no button number.
std::optional<Frame> hoverFrame(FrameMode mode, const QString &hl, const std::array<QPoint, mainButtons> &positions);

// The main toolbar's separator (Line3, grey, and Line2(0), white), in twips.
inline constexpr QLine separatorGrey{0, 630, 23570, 630};
inline constexpr QLine separatorWhite{-495, 620, 26555, 620};

} // namespace ToolbarLayout
