#pragma once

#include "frame/SettingsKeys.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

// The explorer list's file-type filter: the eight kinds, their digits in the
// stored custom value, and the patterns and tooltip that a value gives.
namespace FileFilter {

struct Kind {
    QChar digit;
    QString box;          // the check box of FrmPPattern
    QString caption;      // its caption
    QStringList patterns; // each with its ";"
    QStringList tips;     // each with its " ; "
};

// The kinds in digit order, 1 to 8.
const QList<Kind> &kinds();

// The custom value when its key ("File Filter Custom", SettingsKeys) is
// missing: all eight kinds where the filter is applied, five where the boxes
// are ticked.
inline const QString &missingApplied = SettingsKeys::fileFilterCustom.missing;
inline const QString &missingTicked = SettingsKeys::fileFilterCustomTickedWhenMissing;

// What DoPattern sets: FilterFile, FilterDisplay, the filter box's tooltip
// (none when it is not changed; an empty one is still set) and the list's
// FilePattern.
struct Applied {
    QString FilterFile;
    QString FilterDisplay;
    std::optional<QString> tooltip;
    QString FilePattern;
};

// DoPattern for the filter box's index and the stored custom value. Index 0
// shows every file; otherwise each digit 1 to 8 of the value adds its kind,
// as often as it stands there, and any other character adds nothing.
Applied DoPattern(int index, const QString &custom);

// The tooltip the choice of "All Files (*.*)" gives the filter box.
inline const QString allFilesTip = QStringLiteral("(*.*)");

// The list's name filters for a FilePattern, to be matched without regard to
// case: "*.*" is every file, and an empty pattern lets every file through,
// as it does in a file list.
QStringList nameFilters(const QString &filePattern);

// The digits of the ticked kinds, ascending (ticked[0] is digit 1).
QString digitsOf(const QList<bool> &ticked);
// Whether each kind's digit (1 to 8) stands in a custom value.
QList<bool> tickedBy(const QString &custom);

// Where the custom-kinds dialog opens, near the main window's bottom right
// corner: twips, from the main window's place and outer size and the
// WindowAdjust that is left at that moment.
QPoint dialogPosition(int mainTop, int mainLeft, int mainHeight, int mainWidth, int windowAdjust);

} // namespace FileFilter
