#pragma once

#include "launcher/LaunchBatches.h"

class ProgramContext;

// The launch batch files as the launches call them: the inputs come from
// the options page, the main window and buffer at the moment of the call.
namespace ShellProg {

// The batch inputs of this moment: the launch string ls, the folders and
// their DOS forms, NOLFB.COM and the batch options of the options page.
LaunchBatches::BatchInputs batchInputs(ProgramContext &ctx);

// Write Shell.bat for the game or for the setup program; on success ls
// becomes the batch file's path and the result is true. A failure is told
// and ls keeps the launch string, so the launch goes on without the batch
// file.
bool WriteGameBatch(ProgramContext &ctx);
bool WriteSetupBatch(ProgramContext &ctx);
// The setup form around a launch string of the caller's (ls in the form a
// DOS batch file runs).
bool WriteSetupBatch(ProgramContext &ctx, const QString &launchString);

// Writes Editor.bat with ls in it; ls is left alone. A failure is told and
// sets DukeFail.
bool WriteEditorBatch(ProgramContext &ctx);
bool WriteEditorBatch(ProgramContext &ctx, const QString &launchString);

} // namespace ShellProg
