#pragma once

#include <QString>

// What the program may write into the batch files it makes (Blaster.bat,
// showver.bat, Data/Switches.bat, and the launch's batch files). Every batch
// writer checks each name from the disk, and each line of the player's, here.
namespace BatchFiles {

// Whether a text can stand in a batch line as it is: no line break or other
// control character (a line feed would start a command of its own), none of
// the characters the command interpreter gives a meaning (& | < > ^ % "), and
// no letter outside Latin-1, which an 8-bit batch file would turn into "?".
bool canHold(const QString &text);

// Throws StartRefused, with a message naming the text, when the batch file
// cannot hold it.
void require(const QString &text);

} // namespace BatchFiles
