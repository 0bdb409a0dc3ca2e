#pragma once

#include <QString>

class ProgramContext;

// The least launcher that the main window needs until the launcher's own
// work lands: it starts what the launch string names, with no copies into the
// game folder, no batch files, no wait dialog and no after-game clean-up.
namespace LauncherLeast {

// The selected file by its kind: the game, a viewer or the program itself.
void loadmap(ProgramContext &ctx);
// The selected file in the text viewer.
void loadtext(ProgramContext &ctx);
// The map editor on its own, and on the selected map.
void loadedit(ProgramContext &ctx);
void EditMap(ProgramContext &ctx);
// The game's setup program.
void loadsetup(ProgramContext &ctx);
// The plain game, with the main window's LoadDefaultLS.
void loaddefaultduke(ProgramContext &ctx);
// The screenshots of the current folder in a small list.
void ShowFolderScreenshots(ProgramContext &ctx);
// The game folder's capture file in the text viewer.
void ViewCapture(ProgramContext &ctx);
// One of the game folder's own files (Defs.con, ...) in the text viewer.
void editGameFile(ProgramContext &ctx, const QString &name, const QString &missingMessage);
void textViewerAlone(ProgramContext &ctx);
void gameHelp(ProgramContext &ctx);

// The launch-string history: a row for the current launch string, and the
// window that lists the rows ("FrmLSHistory").
void addtolist(ProgramContext &ctx);
void showHistory(ProgramContext &ctx);

} // namespace LauncherLeast
