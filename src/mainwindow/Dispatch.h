#pragma once

#include <QString>

// What a double-click does with the selection, by its kind alone.
namespace Dispatch {

enum class Action {
    Nothing,   // no file selected
    LoadMap,   // the launcher: the game, a viewer or the program itself
    LoadText,  // the text viewer
    LoadProps, // the properties dialog
    Open,      // handed to the desktop, which opens it by its file type
};

// The action for a selection kind (the upper-cased last four characters of
// the file name; empty when no file is selected).
Action byKind(const QString &kind);

} // namespace Dispatch
