#include "launcher/ScreenshotNames.h"

#include "files/NameTest.h"

namespace ScreenshotNames {

QString autoName(int n, const QString &kind)
{
    return QStringLiteral("Duke0") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) + kind.right(4).toLower();
}

QString nextFree(int &n, const QString &kind, const std::function<bool(const QString &)> &taken)
{
    QString candidate = autoName(n, kind);
    while (taken(candidate))
        candidate = autoName(++n, kind);
    return candidate;
}

QString refusal(const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" names a Folder, not a File.").arg(name);
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("A File Name cannot hold a Line Break or another Control Character.");
    if (IsInvalidName(name))
        return QStringLiteral("A File Name cannot hold any of these Characters:  ! ? # $ & % * | \\ / < >");
    return QString();
}

} // namespace ScreenshotNames
