#include "frame/FaultCode.h"

#include "frame/Conversions.h"

namespace Fault {

QString code(const QString &location, const QString &step, const QString &number)
{
    return location.left(4) + QLatin1Char('-') + location.right(4) + QLatin1Char('-') + step + QLatin1Char('-') +
           number + QStringLiteral("-1019100");
}

QString logLine(const QString &faultCode, const QDateTime &when)
{
    return faultCode + QStringLiteral("     ") + Conv::dateTimeText(when);
}

bool logHasRoom(qint64 size)
{
    return size <= logLimit;
}

QString reportText(const QString &programversion, const QString &build, const QString &faultCode, bool includeStatus,
                   const QStringList &status)
{
    QStringList lines = {QStringLiteral(" << KIV REPORT PREVIEW"), QString(),
                         QStringLiteral("KIV Version:  ") + programversion + QStringLiteral("   Build ") + build,
                         QStringLiteral("Error Type:  ") + faultCode, QString()};
    if (includeStatus) {
        lines << QStringLiteral("PROGRAM STATUS:") << QString();
        for (int i = 0; i < 9; ++i)
            lines << status.value(i);
    }
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace Fault
