#pragma once

#include "mainwindow/ToolbarLayout.h"

#include <QColor>
#include <QPoint>
#include <array>

class QWidget;

// The main window's toolbar buttons and lines, as the toolbar layout moves,
// shows and hides them. Positions are twips from the top-left corner of the
// widgets' common parent (the main window's client area).
struct ToolbarWidgets {
    std::array<QWidget *, ToolbarLayout::mainButtons> main{};   // by button number: Image0 .. Image10, image11
    std::array<QWidget *, ToolbarLayout::smallButtons> small{}; // sw1 .. sw11
    QWidget *Line3 = nullptr;                                   // grey separator under the main toolbar
    QWidget *Line2_0 = nullptr;                                 // Line2(0), its white twin
    // The static frames by button number: ha1 top, ha2 left, ha3 right, ha4 bottom.
    std::array<QWidget *, ToolbarLayout::mainButtons> ha1{}, ha2{}, ha3{}, ha4{};
    // The hover frame: hl1 top, hl2 left, hl3 bottom, hl4 right.
    QWidget *hl1 = nullptr, *hl2 = nullptr, *hl3 = nullptr, *hl4 = nullptr;
};

namespace ToolbarPlacement {

// A plain line shape of one pixel in the given colour, hidden.
QWidget *makeLine(QWidget *parent, const QColor &colour, const QString &name);
// Puts a line widget on a horizontal or vertical line given in twips.
void placeLine(QWidget *line, const QLine &twips);
// A widget's top-left corner in twips, and moving it there.
QPoint positionOf(const QWidget *widget);
void moveTo(QWidget *widget, QPoint twips);

// ArrangeToolbars' changes to the widgets (HighlightAll not included): the
// visibility of every button and the separator, and the positions worked out.
void apply(const ToolbarLayout::Result &result, ToolbarWidgets &w);
// HighlightAll over the buttons as they now stand.
void HighlightAll(ToolbarLayout::FrameMode mode, ToolbarWidgets &w);
// addhighlights: the hover frame onto the button numbered hl, in mode Hover.
void addhighlights(ToolbarLayout::FrameMode mode, const QString &hl, ToolbarWidgets &w);

} // namespace ToolbarPlacement
