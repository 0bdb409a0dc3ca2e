#pragma once

#include <QString>

class ProgramContext;

// The least per-file data that the main window needs until that work lands:
// the data-file restore and two small dialogs that add favorite entries.
namespace FileDataLeast {

void RestoreDataFiles(ProgramContext &ctx);

// A new entry for the selected file in the favorites folder ("FrmAddFav"),
// and a new entry in the selected favorites folder ("FrmAnfe").
void showAddFavorite(ProgramContext &ctx);
void showNewEntry(ProgramContext &ctx);

} // namespace FileDataLeast
