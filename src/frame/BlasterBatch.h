#pragma once

#include <QString>

class ProcessStarter;

// The sound card's batch file Blaster.bat in the program folder: the one SET
// BLASTER line of the program options. The main window's first activation and
// the switch-string build each write and start it, whichever comes first in
// a run.
namespace BlasterBatch {

// The batch file's path in the program folder (an existing file of that name
// in another letter case is used).
QString path(const QString &programFolder);

// Writes the line (8-bit, CR LF), replacing the file, then starts it in the
// program folder, minimised and without the focus. A line that a batch file
// cannot hold is refused before anything is written, and a start without a
// DOS runner is refused, both with StartRefused; other failures throw
// KivError.
void writeAndStart(ProcessStarter &processes, const QString &programFolder, const QString &setBlasterLine);

} // namespace BlasterBatch
