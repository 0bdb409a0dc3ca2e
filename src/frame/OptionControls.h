#pragma once

#include <QString>
#include <QStringList>

#include <climits>

class QCheckBox;
class QComboBox;
class QListWidget;
class QWidget;

// Option values as the program holds them in its controls (the options
// pages' and any other window's): a check box is
// 0 (unticked), 1 (ticked) or 2 (greyed); a list is its selected index, -1
// for none.
namespace OptionControls {

int boxValue(const QCheckBox *box);
// Whether a box is ticked: 1, not greyed. A box that should be "on" is tested
// this way; QCheckBox::isChecked() is true for a greyed box too.
bool ticked(const QCheckBox *box);
// Gives the box a new state; its change reaction runs when the state differs.
// Any value but 0, 1 and 2 is refused with KivError 380.
void setBoxValue(QCheckBox *box, int value);
// A stored box value: a decimal number, rounded half to even into 16 bits.
void setBoxFromText(QCheckBox *box, const QString &text);
// A stored list index from -1 to the last row.
void setIndexFromText(QComboBox *list, const QString &text);
// The texts of a list's rows, top to bottom.
QStringList rows(const QListWidget *list);

// A path box takes a path as long as the host allows.
constexpr int hostPathLength = PATH_MAX;
// Every text box of the window that has no limit of its own takes any
// length, so what the store holds comes back unchanged (Qt cuts at 32767).
void takeAnyLength(QWidget *window);

} // namespace OptionControls
