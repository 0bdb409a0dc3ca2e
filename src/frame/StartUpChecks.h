#pragma once

class ProgramContext;

// What start-up puts right or tells the player before the main window loads.
namespace StartUpChecks {

// Finishes or takes back the file operations that a crash interrupted, and
// names any that could not be put right.
void recoverFileOperations(ProgramContext &ctx);

// Every check, in order; main() calls it once before the main window loads.
void run(ProgramContext &ctx);

} // namespace StartUpChecks
