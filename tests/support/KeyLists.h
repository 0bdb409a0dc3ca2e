#pragma once

#include "frame/SettingsSections.h"

#include <QList>
#include <QStringList>
#include <string>

// Helpers of the key list tests.

// The names of a key list, in its order.
inline QStringList keyNames(const QList<const SettingKey *> &keys)
{
    QStringList result;
    for (const SettingKey *key : keys)
        result << key->name;
    return result;
}

// Texts as one readable line for failure output.
inline std::string oneLine(const QStringList &texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}
