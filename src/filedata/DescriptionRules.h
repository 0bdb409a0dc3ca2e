#pragma once

#include <QString>

// The rules of the properties' description box. The property file's readers
// split items at commas and drop an item's enclosing double quotes, so
// neither may go in, typed or pasted: a description reads back as it was
// saved. The box holds at most 1000 characters as the file stores them (a
// line break is two); only what would go beyond is refused, so Backspace
// and Delete always work.
namespace DescriptionRules {

constexpr int maxLength = 1000;

// The text an empty description shows and stores.
QString placeholder();

// Whether a character is never taken into the description.
bool refused(QChar c);

// The length of a box's text (line breaks as '\n') as the file stores it.
int storedLength(const QString &text);

struct Insertion {
    QString text;             // what goes in
    bool refusedSome = false; // something was left out: the box beeps
    QString lost;             // characters left out that no file can hold, named (Conv::lostCharacters)
};
// What of an insertion goes into the box in place of its selected text:
// refused characters and halves of surrogate pairs alone are left out, and
// the rest is cut where the box would hold more than maxLength (a pair is
// never cut). Line breaks come back as '\n'.
Insertion admit(const QString &boxText, const QString &selectedText, const QString &inserted);

// A click into a box that shows the placeholder (or a text that begins with
// it and is short) empties it.
bool clearsOnClick(const QString &boxText);

} // namespace DescriptionRules
