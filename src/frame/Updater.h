#pragma once

#include <QDate>
#include <QString>

class ProgramContext;

// The outside updater Update.exe in the program folder. It keeps the date of
// its next check under "Next Update Check" in "Settings"; the program only
// starts it.
namespace Updater {

// The updater's path in the program folder (an existing file of that name in
// another letter case is used).
QString updaterPath(ProgramContext &ctx);

// Whether the stored date allows a silent check today: a readable date that
// is today or later. Empty text or text that is no date never does.
bool isDue(const QString &nextUpdateCheck, const QDate &today);

// The silent check at shutdown: starts the updater with "-silent" when the
// stored date allows it, or says that it is missing. Every other failure
// ends the check without a word.
void CheckUpdate(ProgramContext &ctx);

} // namespace Updater
