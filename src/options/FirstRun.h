#pragma once

class ProgramContext;

// The program's first run: the options page as a wizard (picture page, then
// the options), the game options from their defaults, and the offer to back
// up the game's data files.
namespace FirstRun {

// A run is a first run until "First Run" of "Settings" reads "1".
bool isFirstRun(ProgramContext &ctx);

// The set-up itself. When the player leaves the wizard with "Exit" the
// program has ended on return.
void runFirstRunSetUp(ProgramContext &ctx);

// The load step's first call: the folders, then the set-up on a first run.
// A failure goes to the fault dialog.
void SubGetSystemFolders(ProgramContext &ctx);

} // namespace FirstRun
