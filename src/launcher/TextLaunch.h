#pragma once

#include <QString>

class ProgramContext;

// The text viewer the player names on the options page (npdf), on the
// selected file, on one of the game folder's own files, or alone; and the
// game's help program. A viewer starts as a program with one path as its
// argument, so a blank or a quote in the path cannot split it.
namespace TextLaunch {

// The selected file in the text viewer.
void loadtext(ProgramContext &ctx);

// The Edit menu's game files: Defs.con, Game.con, User.con, Duke3d.cfg.
enum class GameFile { DefsCon, GameCon, UserCon, Config };
void editGameFile(ProgramContext &ctx, GameFile file);

// The Load menu's "&Text Viewer": the viewer with no file.
void textViewerAlone(ProgramContext &ctx);

// The Load menu's "Duke3D&Help.exe": the game folder's DN3DHELP.EXE, a DOS
// program.
void gameHelp(ProgramContext &ctx);

} // namespace TextLaunch
