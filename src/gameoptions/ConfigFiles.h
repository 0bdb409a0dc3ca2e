#pragma once

class ProgramContext;

// Checks shared by the game options, the switch-string build and the launch
// preparations.
namespace filecoms {

// Warns about a configuration or CON file of the game options page that does
// not exist, or that the game cannot reach under a DOS (8.3) name, and marks
// the launch as failed (DukeFail) for each. Quiet during the first-run set-up
// and for a configuration chosen at the game's start.
void CheckConfigFiles(ProgramContext &ctx);

} // namespace filecoms
