#pragma once

#include <QString>
#include <QStringList>

class FileView;
class ProgramContext;

// Deletion from the views: the player's files and folders go to the
// desktop's trash through the file layer, after a question that names them.
namespace DeleteCommands {

enum class Kind { Files, Entries };
// Moves the selected items of the list to the trash after a question that
// names them; true when they went.
bool DeleteItems(ProgramContext &ctx, FileView &list, Kind kind);
// The same for a folder of a tree. The file system's root, the favorites
// folder and the game folder, and any folder that holds one of them, are
// never deleted here.
bool DeleteFolder(ProgramContext &ctx, const QString &folder);

} // namespace DeleteCommands
