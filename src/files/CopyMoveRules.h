#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the copy, move and new-folder commands decide, apart from any
// window: the mode word, the pickers' titles, the refusals, what to ask
// about each item and the name of a new folder.
namespace CopyMoveRules {

enum class Mode { Copy, Move };

// The mode word in buffer.tmp1: "Copy" or "Move"; the folder operations
// read it without regard to case. Anything else is no mode.
std::optional<Mode> modeOf(const QString &word, bool anyCase);

// The system folder picker's title for files.
QString filesPickerTitle();
// Its title for the explorer tree's folder: the mode word, " the Folder   ",
// the folder and "   to:".
QString folderPickerTitle(const QString &modeWord, const QString &folder);
// The tree dialog's label for a favorites folder.
QString favFolderLabel();

// A folder that is the root, the root of a mounted file system, or no
// folder at all, is not copied or moved.
bool folderSourceRefused(const QString &path, bool mountPoint);
MessageRequest driveMessage();

// What the commands know of one item before anything is done.
struct Facts {
    QString source;
    bool sourceIsFolder = false;
    QString canonicalSource;      // links resolved
    QString destination;          // the chosen folder
    QString canonicalDestination; // links resolved
    bool targetPresent = false;   // something has the target's name
    bool targetIsFolder = false;
};

enum class Verdict {
    Go,
    AskReplace, // the target is there: Yes replaces it, No leaves this item
    IntoItself, // a folder into itself or one of its own folders: refused
    SamePlace   // the item is in that folder already: refused
};

struct ItemPlan {
    Verdict verdict = Verdict::Go;
    QString target;         // destination + the source's name
    MessageRequest message; // the question or the refusal
};

ItemPlan plan(Mode mode, const Facts &facts);

// The file layer could not copy or move an item: its message names the file
// and why.
MessageRequest failedMessage(Mode mode, const QString &message, int errorNumber);

// "New Folder", or "New Folder (2)" and upwards when that name is taken
// (compared without regard to case, so the name stays clear on any disk).
QString newFolderName(const QStringList &taken);

} // namespace CopyMoveRules
