#include "gameoptions/LevelShots.h"

#include "frame/Conversions.h"

namespace LevelShots {

QString twoDigits(const QString &boxText)
{
    if (Conv::toNumber(boxText) < 10)
        return QLatin1Char('0') + boxText.trimmed();
    return boxText;
}

QString prefix(const QString &episode, const QString &level)
{
    return QLatin1Char('E') + episode + QLatin1Char('L') + level + QLatin1Char('-');
}

QString fileName(const QString &episode, const QString &level, int n)
{
    return prefix(episode, level) + QString::number(n) + QStringLiteral(".gif");
}

} // namespace LevelShots
