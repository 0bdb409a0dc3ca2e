#pragma once

#include <QString>

// The rules of the launch-string line in the status bar.
namespace LaunchLine {

// The longest launch string the line takes without a warning.
constexpr int longestQuiet = 126;

// The warning for a launch string, or a null text when none is due: none
// once it was given for this selection, none for a text that begins "<<",
// none up to 126 characters.
QString longStringWarning(const QString &ls, bool alreadyWarned);

// Whether the line's timer clears the text: only scanning notices that
// begin ">>>>>> S".
bool clearedByTimer(const QString &ls);

} // namespace LaunchLine
