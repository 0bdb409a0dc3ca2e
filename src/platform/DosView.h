#pragma once

#include <QChar>
#include <QString>

// How DOS programs see the host's files. The DOS runner gives them three
// drives: C: the game folder, D: the program folder and E: the file system's
// root. The DOS form of an existing path is upper case with backslashes, on
// the first of those drives from which every name below the drive is a DOS
// (8.3) name; a path that no drive reaches that way has no DOS form.
struct DosView {
    QString gameFolder;    // C:; no drive C: when empty or not a folder
    QString programFolder; // D:; no drive D: when empty or not a folder
    // The game program is a host program (a native build of the game): what
    // the program gives the game keeps its host form.
    bool hostGame = false;

    // The view of a run whose short forms are host paths.
    static DosView host()
    {
        DosView view;
        view.hostGame = true;
        return view;
    }

    // The host folder that a drive letter (C, D or E) stands for; empty when
    // the drive is not there.
    QString driveFolder(QChar drive) const;

    // The DOS form of an existing path ("C:\MAPS\E1L1.MAP"); a drive's own
    // folder is the bare drive ("C:"), as the program keeps a root. Empty for
    // a missing path and for one without a DOS form.
    QString dosForm(const QString &path) const;

    // The short form of an existing path as the program puts it into command
    // lines and batch files: its DOS form, or for a host game the path itself.
    // Empty for a missing path and for one without a DOS form.
    QString shortPath(const QString &path) const;

    // Whether a name is a DOS name: one to eight characters, optionally a dot
    // and one to three more, each a letter A to Z (either case), a digit or
    // one of ! # $ % & ' ( ) - @ ^ _ ` { } ~, and not a device (CON, NUL,
    // COM1, ...).
    static bool isDosName(const QString &name);

    // What the player is told about a path that has no DOS form.
    static QString noDosFormMessage(const QString &path);
};

// Whether the host runs the file itself. A file named as a DOS program (.EXE,
// .COM, .BAT) may carry the execute bit without being a host program (every
// file of a game folder on a Windows-formatted disk does), so its first bytes
// decide: a script ("#!") or an ELF binary.
bool isHostProgram(const QString &path);
