#pragma once

#include <QObject>

// Gives a control the program's name as its objectName and returns it, so a
// window can make and name its controls in one line.
template <typename T> T *named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}
