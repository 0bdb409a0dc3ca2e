#pragma once

#include <QString>

// The command lines of the game's companion programs: the setup program on
// the selection, the map editor alone or on a map, the text viewer on a file.
// Each is built from the texts as they stand; a path a DOS program receives
// is given here in its DOS form already.
namespace CompanionLines {

struct SetupInputs {
    QString kind;      // the selection's kind: its last four characters, upper-cased
    QString cmd;       // the user-map switch, as stored (" -MAP")
    QString map;       // the map's path as the setup program reaches it
    QString groupName; // the group file's name in the game folder
    QString sww1;      // the map switch string
    QString rec;       // the record switch: " /r" or empty
};

// "Setup.exe" with the map, the group file or the switches alone.
QString setupLine(const SetupInputs &in);

struct EditorInputs {
    QString editor; // the map editor program, as the options page holds it
    QString before; // arguments before the map's path, as typed
    QString map;    // the map's path as the editor reaches it
    QString after;  // arguments after the map's path, as typed
};

// The map editor on a map: the arguments before and after the map count
// only when they hold more than blanks, and keep their own blanks then.
QString editorLine(const EditorInputs &in);

// A text viewer on one file: the viewer, a blank and the file in quotes.
QString viewerLine(const QString &viewer, const QString &file);

} // namespace CompanionLines
