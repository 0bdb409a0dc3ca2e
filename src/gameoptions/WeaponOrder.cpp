#include "gameoptions/WeaponOrder.h"

namespace WeaponOrder {

namespace {

// Indexed by digit.
const char *const weaponRows[10] = {" Freezer",    " Mighty Foot",   " Pistol",   " ShotGun",
                                    " ChainGun",   " RPG",           " PipeBomb", " Shrinker/Expander",
                                    " Devastator", " Laser TripBomb"};

} // namespace

QString rowText(QChar digit)
{
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        return QString();
    return QLatin1String(weaponRows[digit.unicode() - '0']);
}

Rows rowsFromOrder(const QString &order)
{
    Rows result;
    for (int pos = 0; pos < 10; ++pos) {
        const QString row = pos < order.size() ? rowText(order.at(pos)) : QString();
        if (row.isEmpty())
            return result;
        result.rows << row;
    }
    result.complete = true;
    return result;
}

QString orderFromRows(const QStringList &rows)
{
    QString order;
    for (const QString &row : rows)
        for (int digit = 0; digit < 10; ++digit)
            if (row == QLatin1String(weaponRows[digit])) {
                order += QChar(u'0' + digit);
                break;
            }
    return order;
}

} // namespace WeaponOrder
