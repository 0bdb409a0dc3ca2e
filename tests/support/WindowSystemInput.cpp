#include "support/WindowSystemInput.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace WindowSystemInput {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// The native window the widget's input arrives through; none while the
// widget's window is not shown.
QWindow *windowOf(QWidget &widget)
{
    QWindow *window = widget.window()->windowHandle();
    if (!window)
        ADD_FAILURE() << "no window shows " << widget.objectName().toStdString();
    return window;
}

} // namespace

void click(QWidget &widget)
{
    QWindow *window = windowOf(widget);
    if (!window)
        return;
    const QPoint middle = widget.rect().center();
    const QPointF inWindow = widget.mapTo(widget.window(), middle);
    const QPointF onScreen = widget.mapToGlobal(middle);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, inWindow, onScreen, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, inWindow, onScreen, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

void key(QWidget &widget, Qt::Key key)
{
    QWindow *window = windowOf(widget);
    if (!window)
        return;
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, Qt::NoModifier);
}

} // namespace WindowSystemInput
