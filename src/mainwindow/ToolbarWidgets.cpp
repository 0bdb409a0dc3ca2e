#include "mainwindow/ToolbarWidgets.h"

#include "frame/Twips.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace ToolbarPlacement {

using namespace ToolbarLayout;

QWidget *makeLine(QWidget *parent, const QColor &colour, const QString &name)
{
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->hide();
    return line;
}

void placeLine(QWidget *line, const QLine &twips)
{
    const int x1 = Twips::toPixels(qMin(twips.x1(), twips.x2()));
    const int x2 = Twips::toPixels(qMax(twips.x1(), twips.x2()));
    const int y1 = Twips::toPixels(qMin(twips.y1(), twips.y2()));
    const int y2 = Twips::toPixels(qMax(twips.y1(), twips.y2()));
    // A line of the default width covers one pixel across its length.
    line->setGeometry(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

// The twips a widget was last moved to, kept so that reading the position
// back does not lose what the rounding to pixels took away.
static const char *const twipsProperty = "kivTwips";

QPoint positionOf(const QWidget *widget)
{
    const QVariant kept = widget->property(twipsProperty);
    if (kept.canConvert<QPoint>()) {
        const QPoint twips = kept.toPoint();
        if (widget->pos() == QPoint(Twips::toPixels(twips.x()), Twips::toPixels(twips.y())))
            return twips;
    }
    return QPoint(Twips::fromPixels(widget->x()), Twips::fromPixels(widget->y()));
}

void moveTo(QWidget *widget, QPoint twips)
{
    widget->move(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()));
    widget->setProperty(twipsProperty, twips);
}

void apply(const Result &result, ToolbarWidgets &w)
{
    if (result.skipped)
        return;
    for (int i = 0; i < mainButtons; ++i) {
        if (result.mainPos[i])
            moveTo(w.main[i], *result.mainPos[i]);
        w.main[i]->setVisible(result.mainVisible[i]);
    }
    for (int i = 0; i < smallButtons; ++i) {
        if (result.smallPos[i])
            moveTo(w.small[i], *result.smallPos[i]);
        w.small[i]->setVisible(result.smallVisible[i]);
    }
    placeLine(w.Line3, separatorGrey);
    placeLine(w.Line2_0, separatorWhite);
    w.Line3->setVisible(result.separatorShown);
    w.Line2_0->setVisible(result.separatorShown);
}

namespace {

std::array<QPoint, mainButtons> positions(const ToolbarWidgets &w)
{
    std::array<QPoint, mainButtons> at{};
    for (int i = 0; i < mainButtons; ++i)
        at[i] = positionOf(w.main[i]);
    return at;
}

void placeFrame(const Frame &frame, QWidget *top, QWidget *left, QWidget *right, QWidget *bottom)
{
    placeLine(top, frame.top);
    placeLine(left, frame.left);
    placeLine(right, frame.right);
    placeLine(bottom, frame.bottom);
}

} // namespace

void HighlightAll(FrameMode mode, ToolbarWidgets &w)
{
    std::array<bool, mainButtons> visible{};
    for (int i = 0; i < mainButtons; ++i)
        visible[i] = !w.main[i]->isHidden();
    const auto frames = staticFrames(mode, visible, positions(w));
    for (int i = 0; i < mainButtons; ++i) {
        if (frames[i])
            placeFrame(*frames[i], w.ha1[i], w.ha2[i], w.ha3[i], w.ha4[i]);
        for (QWidget *line : {w.ha1[i], w.ha2[i], w.ha3[i], w.ha4[i]}) {
            line->setVisible(frames[i].has_value());
            if (frames[i])
                line->raise();
        }
    }
}

void addhighlights(FrameMode mode, const QString &hl, ToolbarWidgets &w)
{
    const auto frame = hoverFrame(mode, hl, positions(w));
    if (!frame)
        return;
    placeFrame(*frame, w.hl1, w.hl2, w.hl4, w.hl3);
    if (w.hl1->isHidden()) {
        for (QWidget *line : {w.hl1, w.hl2, w.hl3, w.hl4}) {
            line->show();
            line->raise();
        }
    }
}

} // namespace ToolbarPlacement
