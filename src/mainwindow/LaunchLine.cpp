#include "mainwindow/LaunchLine.h"

namespace LaunchLine {

QString longStringWarning(const QString &ls, bool alreadyWarned)
{
    if (alreadyWarned || ls.startsWith(QLatin1String("<<")) || ls.size() <= longestQuiet)
        return QString();
    const QString nl = QStringLiteral("\r\n");
    return QStringLiteral("The Launch String is ") + QString::number(ls.size()) +
           QStringLiteral(" characters Long...") + nl +
           QStringLiteral("Windows may Error with a String Longer than 126 Letters.") + nl + nl +
           QStringLiteral("You can Read the Tips & Tricks Section in the Help Menu ") + nl +
           QStringLiteral("for Information on reducing the Launch String Length.") + nl + nl +
           QStringLiteral("If You want to try and Load this File, Just Double-Click") + nl +
           QStringLiteral("The File Again or Select an Entry from the `Load` Menu ");
}

bool clearedByTimer(const QString &ls)
{
    return ls.left(8) == QLatin1String(">>>>>> S");
}

} // namespace LaunchLine
