#pragma once

#include <QString>

class ProgramContext;

// What the search windows use of the main window, in one place: the hover
// frame, the launch string and selection they empty, the destination box the
// browse writes, and the way to a file in the explorer view.
namespace MainWindowLinks {

// The main window's common reaction to mouse moves (the toolbar's hover frame).
void SubMouseMove(ProgramContext &ctx);
// Empties the launch string and the selected file name (`ls`, `umfi`).
void clearLaunchSelection(ProgramContext &ctx);
// Writes the destination box `TxtDestDir` and returns its text after its
// change rule.
QString setDestination(ProgramContext &ctx, const QString &folder);

// Turns the main window to its explorer view when it shows its favorites, so
// that the selection pipeline reads the list a navigation moves.
void showExplorer(ProgramContext &ctx);
// Moves the explorer's tree to a folder (`SelectNode`); false when there is
// no such node.
bool selectFolder(ProgramContext &ctx, const QString &folder);
// The path of the explorer list's item named like that file (or else of one
// whose name differs only in letter case), first to last, whose file is on
// disk; empty when there is none. The list fills in the background after its
// tree moved, so events run until it has filled, and until the file shows
// when it is on disk and the list's pattern lets it in.
QString listedPath(ProgramContext &ctx, const QString &filePath, bool folderWasShown);
// Whether the explorer list shows that folder already.
bool listShows(ProgramContext &ctx, const QString &folder);
// Selects the item of that path and runs the selection pipeline with the
// mouse button (0 for a key).
void selectAndRunPipeline(ProgramContext &ctx, const QString &path, int mouseButton);
// The full path of the main window's selection (`umdf`).
QString selection(ProgramContext &ctx);
// The main window's double-click command.
void DoubleClick(ProgramContext &ctx);

} // namespace MainWindowLinks
