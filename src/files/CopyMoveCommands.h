#pragma once

class ProgramContext;

// The copy and move commands' four operations and the new-folder command.
// The caller writes the mode word ("Copy" or "Move") into buffer.tmp1 first.
// Every item goes through the file layer: a folder never goes into itself,
// an existing target is asked about first, a failure names the file and
// leaves it as it was, and a long run shows its progress with Cancel.
namespace CopyMoveCommands {

// The selected files of the explorer's list, to a folder of the system picker.
void CopyMoveFiles(ProgramContext &ctx);
// The explorer tree's folder, to a folder of the system picker.
void CopyMoveFolder(ProgramContext &ctx);
// The selected favorite entries, to a folder of the favorites tree dialog.
void CopyMoveFavEntries(ProgramContext &ctx);
// The favorites tree's folder, to a folder of the favorites tree dialog.
void CopyMoveFavFolder(ProgramContext &ctx);

// A new folder under the selected folder of the current view's tree, which
// the player then names in the rename dialog.
void CreateFolderInTree(ProgramContext &ctx);

} // namespace CopyMoveCommands
