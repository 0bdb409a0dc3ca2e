#pragma once

#include <Qt>

class QWidget;

// Input as the window system hands it to the program: queued until the
// program next runs its events with user input let through, as a real mouse
// click or key press is. QTest's events reach the widget at once, past that
// queue, so they cannot tell a window that holds the player's input back
// from one that takes it.
namespace WindowSystemInput {

// A left click, press and release, on the middle of the widget.
void click(QWidget &widget);
// A key pressed and released in the widget's window.
void key(QWidget &widget, Qt::Key key);

} // namespace WindowSystemInput
