#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

// What the rename commands decide, apart from any window: what Ok refuses,
// what one item's dialog came to, the new path of an item and the refusals
// with their messages.
namespace RenameRules {

// The most files one run of the file rename takes.
constexpr int maxFiles = 50;
// The longest name the name box takes.
constexpr int maxNameLength = 250;

// The four kinds of item the rename command renames.
enum class Kind {
    File,     // a file (or folder) of the explorer's list
    Folder,   // the explorer tree's selected folder
    Entry,    // a favorite entry of the favorites list
    FavFolder // the favorites tree's selected folder
};

// IVFN: what Ok shows for a name it refuses.
QString invalidNameMessage();

// Ok refuses a name that holds one of the twelve characters IsInvalidName
// tests for, and the names "." and "..", which name a folder and its parent.
bool refusedAtOk(const QString &name);

// What one item's dialog came to.
enum class Outcome {
    Cancelled, // Cancel or the close box: the run ends
    Unchanged, // Ok, but the name is the one shown, empty or only blanks
    Rename
};
Outcome outcome(bool renameFail, bool nameNotChanged, const QString &typed, const QString &shown);

// The name the dialog shows for an item: its file name; an entry file
// without its ".kfe", as the favorites list shows it.
QString shownName(Kind kind, const QString &path);

// The item's new path: beside the item, under the typed name; an entry file
// keeps its ".kfe" ending (a folder of the favorites list takes the name as
// typed). The parent of a folder directly under the root is the root.
QString target(Kind kind, const QString &path, const QString &typed, bool itemIsFolder);

// Whether another entry of the item's folder has the new name in any letter
// case (the DOS game sees one file for both names). The item's own name does
// not count, so a change of its letter case goes ahead.
bool nameTaken(const QStringList &folderEntries, const QString &oldName, const QString &newName);

// Why a tree's selected folder is not renamed.
enum class FolderRefusal {
    None,
    DriveOrVirtual, // no path, the root, or the root of a mounted file system
    FavoritesRoot   // the favorites folder itself, the favorites tree's root
};
FolderRefusal folderRefusal(Kind kind, const QString &path, bool mountPoint, bool favoritesRoot);

MessageRequest refusalMessage(FolderRefusal refusal);
// More than maxFiles files selected.
MessageRequest tooManyFilesMessage();
// A file or folder of the new name is there already: a rename never replaces.
MessageRequest targetExistsMessage(const QString &from, const QString &to);
// The file layer could not rename: its message names the file and why.
MessageRequest failedMessage(const QString &message, int errorNumber);

} // namespace RenameRules
