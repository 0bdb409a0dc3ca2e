#pragma once

#include <QString>

class PathRules;

// The destination box `TxtDestDir`: the one place through which copies and
// moves receive their folder. Its change rule and what its text means to
// each operation.
namespace DestinationBox {

// What the tree dialog's Cancel leaves in the box.
QString cancelWord();

// The change rule: what the box holds once a text is written into it. A
// root is held without its separator where that leaves a text ("C:\" is held
// as "C:", and, as the program had it, any other text of three characters
// is shortened alike on Windows); the host's root "/" and every other host
// path are held as they are, since a join puts no second separator after a
// root.
QString held(const QString &text, const PathRules &rules);

// The operations that read the box.
enum class Reader {
    Files,      // the explorer's files: the system folder picker
    Folder,     // the explorer tree's folder: the system folder picker
    FavEntries, // favorite entries: the tree dialog
    FavFolder   // a favorites folder: the tree dialog through PickTreeFolder
};

// Whether the box says that nothing was chosen: no folder path at all
// ("C" or an empty text on Windows, anything but an absolute path on the
// host), the cancel word from the tree dialog, and for a favorites folder
// also a root.
bool cancelled(Reader reader, const QString &box, const PathRules &rules);

} // namespace DestinationBox
