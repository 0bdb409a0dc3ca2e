#pragma once

#include <QCheckBox>
#include <QString>

// A check box's value as the program stores it: 0 off, 1 on, 2 greyed.
namespace BoxValues {

inline int value(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

inline QString text(const QCheckBox *box)
{
    return QString::number(value(box));
}

// Sets the box to a value 0, 1 or 2.
inline void set(QCheckBox *box, int value)
{
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace BoxValues
