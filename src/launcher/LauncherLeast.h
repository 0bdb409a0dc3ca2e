#pragma once

#include <QString>

class ProgramContext;

// The least launches that the main window needs until their own work lands:
// the text viewer, the map editor, the setup program, the screenshot list,
// the capture view, the game-file editors and the game's help program.
namespace LauncherLeast {

// The selected file in the text viewer.
void loadtext(ProgramContext &ctx);
// The map editor on its own, and on the selected map.
void loadedit(ProgramContext &ctx);
void EditMap(ProgramContext &ctx);
// The game's setup program.
void loadsetup(ProgramContext &ctx);
// The screenshots of the current folder in a small list.
void ShowFolderScreenshots(ProgramContext &ctx);
// The game folder's capture file in the text viewer.
void ViewCapture(ProgramContext &ctx);
// One of the game folder's own files (Defs.con, ...) in the text viewer.
void editGameFile(ProgramContext &ctx, const QString &name, const QString &missingMessage);
void textViewerAlone(ProgramContext &ctx);
void gameHelp(ProgramContext &ctx);

} // namespace LauncherLeast
