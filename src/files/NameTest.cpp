#include "files/NameTest.h"

bool IsInvalidName(const QString &name)
{
    static const QString refused = QStringLiteral("!?#$&%*|\\/<>");
    for (QChar c : name)
        if (refused.contains(c))
            return true;
    return false;
}
