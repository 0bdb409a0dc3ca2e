#include "mainwindow/UpDownArrows.h"

#include <QLineEdit>

UpDownArrows::UpDownArrows(int minimum, int maximum, QWidget *parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setWrapping(false);
    lineEdit()->hide();
    setFocusPolicy(Qt::NoFocus);
}
