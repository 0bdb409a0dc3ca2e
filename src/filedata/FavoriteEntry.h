#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

// Favorite entry files "<name>.kfe": a header, the target's full path and
// its size. The writer and the reader work on files and return what the
// windows must show and set; they touch no window.
namespace FavoriteEntry {

// The entry file name: ".kfe" is added unless the name ends in it in any
// letter case.
QString entryFileName(const QString &name);

// The header line: "<< Favorites Data File " + the version, trimmed, +
// "... Do Not Edit".
QString headerLine(const QString &programversion);

struct WriteResult {
    enum Status { Written, Refused, Exists, Failed };
    Status status = Written;
    QString path;           // the entry file
    MessageRequest message; // to show when its text is not empty

    // FavWriteFailed as the dialogs read it: the name was refused or an
    // entry of that name is there. A file error is only told.
    bool FavWriteFailed() const { return status == Refused || status == Exists; }
};

// WriteFavEntry: writes "<folder>/<name>[.kfe]" for the target. A target
// whose path holds what no entry file keeps (Conv::lostPathCharacters) is
// refused with a message that names those characters.
WriteResult write(const QString &name, const QString &folder, const QString &target, const QString &programversion);

struct ReadResult {
    enum Status {
        Selected,  // the target (or a stand-in) becomes the selection
        Missing,   // the target is missing; it still becomes the selection
        Illegal,   // the target is itself an entry file; the selection stays
        Unreadable // the file cannot be read or holds no target
    };
    Status status = Unreadable;
    QString target;                 // the selection's full path (Selected, Missing)
    QString folder;                 // umdi: the target's folder
    QString fileName;               // umfi: the target's file name
    QList<MessageRequest> messages; // to show, in order

    bool changesSelection() const { return status == Selected || status == Missing; }
    // InvalidEntry as the main window keeps it.
    bool InvalidEntry() const { return status == Missing || status == Illegal; }
};

// ReadFavEntry: "##01" stands for the program's help page on favorites,
// "##02" for the game's own group file; neither is tested.
ReadResult read(const QString &path, const QString &programFolder, const QString &gameFolder);

// HideFavExtensions for one item: the label without ".kfe" when the display
// name ends in exactly those four lower-case characters, else unchanged.
QString shownLabel(const QString &displayName);

} // namespace FavoriteEntry
