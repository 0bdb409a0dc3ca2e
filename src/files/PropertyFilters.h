#pragma once

#include "platform/Dialogs.h"

#include <QDate>
#include <QString>
#include <QStringList>

class SearchHost;

// The Search Assistant's filters over the property files a search found:
// maps played since a day, maps with a value in a range, maps whose
// description holds some words. Each reads only as far as it needs, shows its
// messages through the host and returns its result rows, in the order of the
// files it was given. A row is the path of the map or group file the property
// file belongs to: the text shown (in the filter's letter case) and the real
// path, for the way to the file. The rows of a search by letters are made
// here too, and all of them are put in the result list's order here, on the
// thread that made them.
namespace PropertyFilters {

struct Row {
    QString text;
    QString path;
    bool operator==(const Row &) const = default;
};

// The played-since and range filters stop at this many rows.
constexpr int rowLimit = 2000;

// The map or group file of a property file: the path less its last four
// characters plus ".map" (".kmp") or ".grp" (".kgp").
QString resultPath(const QString &propertyFile);

// The search words: split at blanks outside double quotes, at most ten
// (tooMany is set beyond, and no words are given).
QStringList splitWords(const QString &text, bool *tooMany);

// The rows of a search by letters: each found path, upper-cased.
QList<Row> upperCased(const QStringList &files);

// The rows in the result list's order: that of the found list, by the rows'
// texts; equal texts keep their given order.
QList<Row> inListOrder(const QList<Row> &rows);

// Maps last loaded on the day or later; "Never" and texts that are no date
// do not match.
QList<Row> mapsplayed(const QStringList &files, const QDate &since, SearchHost &host);

// The properties of the range filter, in the property list's order.
enum class Property { Rating, Size, Difficulty, Design };
struct Range {
    Property property = Property::Rating;
    int from = 1;
    int to = 10;
};
QList<Row> mapswith(const QStringList &files, const Range &range, SearchHost &host);

// Maps whose description block holds every word (letter case not counted);
// an empty word is held by any item that is not empty.
QList<Row> mapscontaining(const QStringList &files, const QString &words, SearchHost &host);

// Messages of the filters.
MessageRequest limitMessage();
MessageRequest corruptMessage(const QString &propertyFile);
MessageRequest tooManyWordsMessage();
MessageRequest invalidDateMessage();

} // namespace PropertyFilters
