#pragma once

#include <QString>
#include <QStringList>

// The weapon order: ten digits, one per list row from the top, each naming a
// weapon of the table.
namespace WeaponOrder {

// The row text of a weapon digit ("3" gives " ShotGun"); empty for a
// character that is not a digit.
QString rowText(QChar digit);

struct Rows {
    QStringList rows;      // the rows read before the order ended or broke
    bool complete = false; // all ten positions held a digit
};

// The list rows of an order; reading stops at the first position that holds
// no digit (or lies past the end).
Rows rowsFromOrder(const QString &order);

// The order of a list: one digit for each row whose text is exactly a
// weapon's row text.
QString orderFromRows(const QStringList &rows);

} // namespace WeaponOrder
