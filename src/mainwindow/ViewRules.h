#pragma once

#include <QString>

// Rules of the two views that need no screen.
namespace ViewRules {

// The width of the favorites list's one column for a list W twips wide.
int favColumnWidth(int listWidthTwips);

// The favorites list keeps only its name column: these are refused (exact
// names; another letter case stays).
bool favColumnRefused(const QString &columnName);

} // namespace ViewRules
