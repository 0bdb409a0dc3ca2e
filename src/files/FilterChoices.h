#pragma once

#include "files/PropertyFilters.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The Search Assistant's choices for the property-file filters: the
// properties of the range list and their levels, the day as the date box
// shows it, and the range that the three lists choose.
namespace FilterChoices {

// "Rating", "Size", "Difficulty", "Design".
QStringList properties();
// The levels the From list offers for a property row, level 1 first.
QStringList levels(int propertyRow);
// The levels the To list offers: from the From level to the last.
QStringList levelsFrom(int propertyRow, int fromIndex);
// " 5 January 2003": a blank, the day, the month's name, the year.
QString dateFull(const QDate &date);
// The range chosen: the property row, the From and To rows, and for the
// rating the numbers the chosen items show.
PropertyFilters::Range range(int propertyRow, int fromIndex, int toIndex, const QString &fromText,
                             const QString &toText);

} // namespace FilterChoices
