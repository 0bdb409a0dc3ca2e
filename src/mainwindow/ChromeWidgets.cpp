#include "mainwindow/ChromeWidgets.h"

#include "frame/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

ToolbarPicture::ToolbarPicture(QWidget *parent, bool pressedLook) : QToolButton(parent), m_pressedLook(pressedLook)
{
    // A picture never takes the keyboard focus; every command has its menu
    // item and key.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void ToolbarPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    icon().paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (m_pressedLook && isDown()) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ToolbarPicture::mouseMoveEvent(QMouseEvent *event)
{
    QToolButton::mouseMoveEvent(event);
    event->accept();
}

SplitterBar::SplitterBar(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SizeHorCursor);
    setMouseTracking(true);
}

namespace {

int twipsX(const QMouseEvent *event)
{
    return Twips::fromPixels(int(std::lround(event->position().x())));
}

} // namespace

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    emit pressed();
    event->accept();
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(twipsX(event), event->buttons().testFlag(Qt::LeftButton));
    event->accept();
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(twipsX(event));
    event->accept();
}
