#pragma once

class ProgramContext;

// The game's setup program (Setup.exe of the game folder), alone or on the
// selected map or group file. It is a DOS program: it runs under the DOS
// runner, and every path it is given is in its DOS form; a path without one
// is refused before anything is written or switched off.
namespace SetupLaunch {

// The Load menu's and the small toolbar's setup command. With "Parse
// Switches" on it asks whether the setup program is to start the game on
// the selection; Yes prepares the game folder as a game launch does and
// waits for the game, No starts the setup program plainly. A right-button
// release on the toolbar button (tmp5 "RCSUL") starts it plainly at once.
void loadsetup(ProgramContext &ctx);

// The preparation after a Yes, on the file last picked in a file list. On
// return DukeLoading true and DukeFail false let the launch go ahead; an
// abandoned preparation has put back what it did.
void LoadSetupSetup(ProgramContext &ctx);

// The setup command line in ls; false (ls unchanged) when a group file does
// not reach the game folder or a path has no name the setup program reaches.
bool DoSetupLS(ProgramContext &ctx);

// "Edit Setup Launch String": true when the start goes ahead (ls edited, or
// kept after an emptied box); false after Cancel.
bool EditSetupLaunchString(ProgramContext &ctx);

} // namespace SetupLaunch
