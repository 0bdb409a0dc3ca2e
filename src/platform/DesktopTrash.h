#pragma once

#include <QDateTime>
#include <QString>

// The desktop's trash, by the freedesktop.org trash rules. A file on the file
// system of the home trash ($XDG_DATA_HOME/Trash, else
// ~/.local/share/Trash) goes there; the trash and its "files" and "info"
// folders are made when missing. A file on another file system goes to the
// trash of that file system's top folder: "<top>/.Trash/<uid>" when
// "<top>/.Trash" is a real folder with the sticky bit, else
// "<top>/.Trash-<uid>". Each trashed entry gets its "info/<name>.trashinfo"
// (its original path and the deletion date), written before the entry moves,
// so the desktop's own trash can put it back.
class DesktopTrash {
public:
    // Where one entry went.
    struct Trashed {
        QString original;
        QString inTrash;  // ".../files/<name>"
        QString infoFile; // ".../info/<name>.trashinfo"
    };

    // Moves the file, folder or link into the trash that takes it. When no
    // trash can take it, it throws KivError saying why, and the entry and
    // every folder it stood in are as they were.
    static Trashed moveToTrash(const QString &path, const QDateTime &now = QDateTime::currentDateTime());

    // Moves the entry into the trash of the top folder of its file system,
    // as moveToTrash does with an entry that the home trash cannot take;
    // there the top is the mount point, here the caller names it (a test
    // names a folder that no mount makes a top).
    static Trashed moveToTopTrash(const QString &path, const QString &top,
                                  const QDateTime &now = QDateTime::currentDateTime());

    // Takes a trashed entry back to its place (a later failure of the same
    // deletion); false when it cannot.
    static bool putBack(const Trashed &trashed);

    // The home trash folder.
    static QString homeTrash();
};
