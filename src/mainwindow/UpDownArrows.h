#pragma once

#include <QSpinBox>

// Spinner arrows beside a box of their own: a spin box that shows only its
// arrows, so the arrows raise and lower the number as the style draws them.
class UpDownArrows : public QSpinBox {
    Q_OBJECT

public:
    UpDownArrows(int minimum, int maximum, QWidget *parent);
};
