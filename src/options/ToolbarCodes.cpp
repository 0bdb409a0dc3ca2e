#include "options/ToolbarCodes.h"

namespace ToolbarCodes {

const QList<Item> &items(Bar bar)
{
    static const QList<Item> mainItems = {
        {QLatin1Char('1'), QStringLiteral("Program Options")},
        {QLatin1Char('2'), QStringLiteral("View Selected Text File")},
        {QLatin1Char('3'), QStringLiteral("View Maps Properties")},
        {QLatin1Char('4'), QStringLiteral("Launch Duke Nukem 3D")},
        {QLatin1Char('5'), QStringLiteral("View Help")},
        {QLatin1Char('6'), QStringLiteral("Edit The Map")},
        {QLatin1Char('7'), QStringLiteral("Duke Game Options")},
        {QLatin1Char('8'), QStringLiteral("Switch View Mode")},
        {QLatin1Char('9'), QStringLiteral("Return to Map Directory")},
        {QLatin1Char('0'), QStringLiteral("Perform a Search")},
        {QLatin1Char('A'), QStringLiteral("Change Color Settings")},
        {QLatin1Char('B'), QStringLiteral("View Launch String History")},
    };
    static const QList<Item> smallItems = {
        {QLatin1Char('1'), QStringLiteral("Load Default Duke Nukem")},
        {QLatin1Char('2'), QStringLiteral("Load Setup")},
        {QLatin1Char('3'), QStringLiteral("Record a Demo")},
        {QLatin1Char('4'), QStringLiteral("Change Player Name")},
        {QLatin1Char('5'), QStringLiteral("Rename File")},
        {QLatin1Char('6'), QStringLiteral("Copy File")},
        {QLatin1Char('7'), QStringLiteral("Move File")},
        {QLatin1Char('8'), QStringLiteral("Delete File")},
        {QLatin1Char('9'), QStringLiteral("Add File to Favorites")},
        {QLatin1Char('0'), QStringLiteral("Create New Folder")},
        {QLatin1Char('A'), QStringLiteral("Load Map Editor")},
    };
    return bar == Bar::Main ? mainItems : smallItems;
}

int itemCount(Bar bar)
{
    return int(items(bar).size());
}

QString captionOf(Bar bar, QChar code)
{
    for (const Item &item : items(bar))
        if (item.code == code)
            return item.caption;
    return QString();
}

QChar codeOf(Bar bar, const QString &caption)
{
    for (const Item &item : items(bar))
        if (item.caption == caption)
            return item.code;
    return QChar();
}

QStringList captions(Bar bar, const QString &codes)
{
    QStringList result;
    for (QChar c : codes) {
        const QString caption = captionOf(bar, c);
        if (!caption.isNull())
            result << caption;
    }
    return result;
}

QString encode(Bar bar, const QStringList &captions)
{
    QString codes;
    for (const QString &caption : captions) {
        const QChar code = codeOf(bar, caption);
        if (!code.isNull())
            codes += code;
    }
    return codes;
}

Check check(const Orders &orders)
{
    if (orders.tbo.size() + orders.tbo2.size() != itemCount(Bar::Main))
        return Check::MainCorrupt;
    if (orders.sbo.size() + orders.sbo2.size() != itemCount(Bar::Small))
        return Check::SmallCorrupt;
    return Check::Good;
}

QString corruptTitle(Check failed, const Orders &orders)
{
    const bool main = failed == Check::MainCorrupt;
    return QStringLiteral("Incorrect Data - %1\"%2\" \"%3\"")
        .arg(main ? QStringLiteral("T ") : QStringLiteral("S "), main ? orders.tbo : orders.sbo,
             main ? orders.tbo2 : orders.sbo2);
}

} // namespace ToolbarCodes
