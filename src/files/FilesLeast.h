#pragma once

#include <QString>
#include <QStringList>

class ProgramContext;

// The least file management that the main window's commands need until that
// work lands: copy, move and new folder for files, folders and
// favorite entries in both views, and deletion into the desktop's trash.
// Every change goes through the file layer; a refused or failed step says so
// and leaves the files as they were.
namespace FilesLeast {

// Copy or move, as buffer.tmp1 says ("Copy" or "Move"), to a chosen folder.
void CopyMoveFiles(ProgramContext &ctx);
void CopyMoveFolder(ProgramContext &ctx);
void CopyMoveFavEntries(ProgramContext &ctx);
void CopyMoveFavFolder(ProgramContext &ctx);
// A new folder under the folder selected in the current mode's tree.
void CreateFolderInTree(ProgramContext &ctx);

enum class Kind { Files, Entries };
// Moves the items to the trash after a question that names them; true when
// they went.
bool DeleteItems(ProgramContext &ctx, const QStringList &paths, Kind kind);
// The same for a folder of a tree. The file system's root, the favorites
// folder and the game folder, and any folder that holds one of them, are
// never deleted here.
bool DeleteFolder(ProgramContext &ctx, const QString &folder);

} // namespace FilesLeast
