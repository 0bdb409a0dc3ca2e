#include "files/FilterChoices.h"

#include "frame/Conversions.h"

#include <cmath>

namespace FilterChoices {

QStringList properties()
{
    return {QStringLiteral("Rating"), QStringLiteral("Size"), QStringLiteral("Difficulty"), QStringLiteral("Design")};
}

QStringList levels(int propertyRow)
{
    switch (propertyRow) {
    case 0:
        return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    case 1:
        return {"Small", "Small/Med", "Medium", "Med/Large", "Large"};
    case 2:
        return {"Easy", "Easy/Med", "Medium", "Med/Hard", "Hard", "Very Hard"};
    case 3:
        return {"Poor", "Mediocre", "Average", "Good", "Very Good", "Excellent"};
    default:
        return {};
    }
}

QStringList levelsFrom(int propertyRow, int fromIndex)
{
    return levels(propertyRow).mid(qMax(0, fromIndex));
}

QString dateFull(const QDate &date)
{
    static const char *const months[] = {"January", "Febuary", "March",     "April",   "May",      "June",
                                         "July",    "August",  "September", "October", "November", "December"};
    if (!date.isValid())
        return QString();
    return QLatin1Char(' ') + QString::number(date.day()) + QLatin1Char(' ') + QLatin1String(months[date.month() - 1]) +
           QLatin1Char(' ') + QString::number(date.year());
}

PropertyFilters::Range range(int propertyRow, int fromIndex, int toIndex, const QString &fromText,
                             const QString &toText)
{
    PropertyFilters::Range range;
    range.property = static_cast<PropertyFilters::Property>(qBound(0, propertyRow, 3));
    if (range.property == PropertyFilters::Property::Rating) {
        range.from = int(std::lround(Conv::leadingNumber(fromText)));
        range.to = int(std::lround(Conv::leadingNumber(toText)));
    } else {
        range.from = fromIndex + 1;
        range.to = range.from + toIndex;
    }
    return range;
}

} // namespace FilterChoices
