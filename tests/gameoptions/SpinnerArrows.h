#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

enum class Arrow { Upper, Lower };

// Clicks one arrow of a vertical scroll bar with the mouse, where the style
// draws it.
inline void clickArrow(QScrollBar *bar, Arrow arrow)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    const QStyle::SubControl control =
        arrow == Arrow::Upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
    const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, control, bar);
    // The upper arrow is the one at the top, whatever the style calls it.
    ASSERT_EQ(rect.center().y() < bar->height() / 2, arrow == Arrow::Upper);
    QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
}
