#pragma once

#include <QString>

class FileView;
class ProgramContext;

// The least per-file data that the main window needs until that work lands:
// reading a favorite entry, hiding the entries' ending, the option-set
// choice of a map's property file, the properties command, the favorites
// converter, the data-file restore and two small dialogs that add entries.
namespace FileDataLeast {

// Makes the target of a favorite entry file the selection, or tells why not
// and sets InvalidEntry.
void ReadFavEntry(ProgramContext &ctx, const QString &entryPath);
// Writes a new entry file; false when the name is refused or taken.
bool WriteFavEntry(ProgramContext &ctx, const QString &name, const QString &folder, const QString &target);
// Shows the entries of the list without their ".kfe" ending.
void HideFavExtensions(FileView &list);

// Reads the selected map's or group file's option-set choice into the
// properties dialog while map properties are in use.
void loadpropsreg(ProgramContext &ctx);
int optionSetChoice(ProgramContext &ctx);
// The properties of the selection: the properties dialog for maps, group
// files and their property files, the file's information sheet otherwise.
void loadprops(ProgramContext &ctx);

void RunFavConvert(ProgramContext &ctx);
void RestoreDataFiles(ProgramContext &ctx);

// A new entry for the selected file in the favorites folder ("FrmAddFav"),
// and a new entry in the selected favorites folder ("FrmAnfe").
void showAddFavorite(ProgramContext &ctx);
void showNewEntry(ProgramContext &ctx);

} // namespace FileDataLeast
