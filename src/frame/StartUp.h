#pragma once

#include <QSize>

class ProgramContext;

// The start-up steps that stand on their own: the screen's size and the
// folders. The main window's load step calls them.
namespace StartUp {

// The screen's size in twips: the whole desktop, every monitor included.
QSize screenTwips();

// Fixes the settings name "KIV", the program folder, the NOLFB.COM path and
// the Windows folder, asking the player for the last when the system gives
// none. Returns false when the program has ended (no usable Windows folder).
bool findFolders(ProgramContext &ctx);

} // namespace StartUp
