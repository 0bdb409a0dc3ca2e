#pragma once

class ProgramContext;

// The rename command's four operations. Each shows the rename dialog for one
// item at a time and renames through the file layer; a name already there is
// refused, never replaced, and Cancel ends the run.
namespace RenameCommands {

// The selected files of the explorer's list (at most 50), in list order.
void RenameFiles(ProgramContext &ctx);
// The explorer tree's selected folder.
void RenameFolder(ProgramContext &ctx);
// The selected entries of the favorites list, in list order; an entry keeps
// its ".kfe" ending.
void RenameFavEntries(ProgramContext &ctx);
// The favorites tree's selected folder, never the favorites folder itself.
void RenameFavFolder(ProgramContext &ctx);

} // namespace RenameCommands
