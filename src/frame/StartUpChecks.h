#pragma once

class ProgramContext;

// What start-up puts right or tells the player before the main window loads.
namespace StartUpChecks {

// Finishes or takes back the file operations that a crash interrupted, and
// names any that could not be put right.
void recoverFileOperations(ProgramContext &ctx);

// A settings file that exists but cannot be read or parsed: the player is
// told once which file it is and that it is kept as it is, and the run goes
// on its defaults without writing to it.
void checkSettingsFile(ProgramContext &ctx);

// Every check, in order; main() calls it once before the main window loads.
void run(ProgramContext &ctx);

} // namespace StartUpChecks
