#pragma once

class QScreen;
class QWidget;

// Where a top-level window opens on the screen.
namespace WindowPlacement {

// Moves a window, at the size it opens at (frame included), as little as it
// takes to stand whole on the screen (its own when none is given); one larger
// than the screen shows its top-left corner, so its title bar, first.
void keepWhole(QWidget &window, const QScreen *screen = nullptr);

} // namespace WindowPlacement
