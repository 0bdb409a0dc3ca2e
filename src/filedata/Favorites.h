#pragma once

#include <QString>

class ProgramContext;

// The favorite entries as the windows use them, over the entry file format
// (FavoriteEntry): the reader that makes an entry's target the selection, the
// writer the add-entry dialogs call, the labels of the entry list and the
// converter of the old favorites format.
namespace Favorites {

// ReadFavEntry: makes the entry's target the main window's selection, or
// tells why not and sets InvalidEntry.
void ReadFavEntry(ProgramContext &ctx, const QString &entryPath);

// WriteFavEntry: writes a new entry file; the result is FavWriteFailed (the
// name was refused, or an entry of that name is there). A file error is told
// and counts as written, as the dialogs expect.
bool WriteFavEntry(ProgramContext &ctx, const QString &name, const QString &folder, const QString &target);

// HideFavExtensions: the entry list shows its entries without ".kfe".
void HideFavExtensions(ProgramContext &ctx);

// RunFavConvert: starts the converter of the old favorites format and
// minimises the main window.
void RunFavConvert(ProgramContext &ctx);

} // namespace Favorites
