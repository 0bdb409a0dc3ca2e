#pragma once

#include <QSize>

class ProgramContext;

// The main window's start-up steps that stand on their own: the folders and
// the start-up defaults. The main window's load step calls them in order.
namespace StartUp {

// The screen's size in twips: the whole desktop, every monitor included.
QSize screenTwips();

// Fixes the settings name "KIV", the program folder, the NOLFB.COM path and
// the Windows folder, asking the player for the last when the system gives
// none. Returns false when the program has ended (no usable Windows folder).
bool findFolders(ProgramContext &ctx);

// The start-up defaults of the main window and buffer, in table order.
void SubInitialise(ProgramContext &ctx);

} // namespace StartUp
