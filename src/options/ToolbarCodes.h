#pragma once

#include "frame/ProgramOptionKeys.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The toolbar item codes: one character per toolbar button, and the caption
// under which the options page lists it. The order strings are plain runs of
// these codes, the shown buttons leftmost first.
namespace ToolbarCodes {

enum class Bar { Main, Small };

struct Item {
    QChar code;
    QString caption;
};

// The items of a toolbar in code order ("1" to "9", "0", then the letters).
const QList<Item> &items(Bar bar);
// 12 for the main toolbar, 11 for the small one.
int itemCount(Bar bar);

// The caption of a code; null when the character is no code of that toolbar
// (codes are compared exactly, so "a" is none).
QString captionOf(Bar bar, QChar code);
// The code of a caption, letter case counting; a null QChar when none.
QChar codeOf(Bar bar, const QString &caption);

// The captions of the codes in a string, in its order: a character that is
// no code adds nothing and a repeated code adds its caption again.
QStringList captions(Bar bar, const QString &codes);
// The codes of the captions, in their order; a caption that is no item adds
// nothing.
QString encode(Bar bar, const QStringList &captions);

// The orders of missing keys ("Program Options": ProgramOptionKeys).
inline const QString &missingMainOrder = ProgramOptionKeys::toolBarOrder.missing;
inline const QString &missingSmallOrder = ProgramOptionKeys::switchBarOrder.missing;

// The reset orders; the small one is not the value of a missing key.
inline const QString resetMainOrder = QStringLiteral("42368971A0B5");
inline const QString resetSmallOrder = QStringLiteral("1234A567809");

// The four strings as held in memory.
struct Orders {
    QString tbo, tbo2, sbo, sbo2;
    bool operator==(const Orders &) const = default;
};

// Which pair fails the length check, main first: only the length sums are
// looked at, the characters are not.
enum class Check { Good, MainCorrupt, SmallCorrupt };
Check check(const Orders &orders);

// The title of the corrupt-order question: the failed pair, marked "T " for
// the main toolbar or "S " for the small one, with both of its strings.
QString corruptTitle(Check failed, const Orders &orders);

} // namespace ToolbarCodes
