#include "platform/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace WindowPlacement {

void keepWhole(QWidget &window, const QScreen *screen)
{
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    // A window not yet shown takes its laid-out size when shown, unless
    // something gave it a size.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized)) {
        window.adjustSize();
        window.setAttribute(Qt::WA_Resized, false);
    }
    const QRect room = screen->availableGeometry();
    const QRect outer = window.frameGeometry();
    const int x = std::max(room.left(), std::min(outer.x(), room.right() + 1 - outer.width()));
    const int y = std::max(room.top(), std::min(outer.y(), room.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != outer.topLeft())
        window.move(x, y);
}

} // namespace WindowPlacement
