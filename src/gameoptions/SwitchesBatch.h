#pragma once

#include <QString>
#include <QStringList>

// The batch file Data/Switches.bat of the program folder, which has the game
// program list its own command-line switches.
namespace SwitchesBatch {

// Its ten lines; the game program's file name goes into the eighth.
QStringList lines(const QString &gameProgram);

} // namespace SwitchesBatch
