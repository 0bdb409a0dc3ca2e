#pragma once

#include <QString>
#include <QStringList>

class DosView;

// The batch files that wrap a launch: Shell.bat for the game and for its
// setup program, Editor.bat for the map editor. The lines are built from
// plain inputs, so the three forms are tested without any window.
namespace LaunchBatches {

struct BatchInputs {
    QString launchString;         // ls, as it will run
    QString gameFolder;           // pd
    QString gameFolderShort;      // the DOS (8.3) form of pd
    QString programFolder;        // lad
    QString programFolderShort;   // the DOS (8.3) form of lad
    QString editorFolder;         // med
    QString editorFolderShort;    // the DOS (8.3) form of med
    QString noflb;                // the DOS path of NOLFB.COM
    bool pauseBefore = false;     // batchpause
    bool pauseAfter = false;      // cpdl
    bool svga = false;            // ChkSVGA
    bool exitAfterLaunch = false; // exital
    bool reopen = false;          // reopenkiv
    // The game runs in DOS (under the DOS runner): the folders are changed to
    // by their DOS forms, unquoted, and no line starts the program itself,
    // which is no DOS program (see reloads()).
    bool dosGame = false;
};

// Whether a Shell.bat form ends with the block that starts the program again
// after the game: exit after launching and reopen are on, and the game does
// not run in DOS, where the program cannot be started.
bool reloads(const BatchInputs &in);

// "cd" to a folder in DOS: its DOS form, a drive's own folder with its root
// backslash ("cd C:\"), since "cd C:" only names the current folder of C:.
QString dosCd(const QString &dosForm);

// The lines of Shell.bat for the game, for the setup program, and of
// Editor.bat, without their line ends.
QStringList gameBatch(const BatchInputs &in);
QStringList setupBatch(const BatchInputs &in);
QStringList editorBatch(const BatchInputs &in);

// The drive line of a folder: the first two characters of its DOS form, or
// of the folder itself, when they name a drive ("C:"); empty when neither
// does (a host path has no drive to change to, so no line is written).
QString driveOf(const QString &folder, const QString &shortForm);

// The DOS form of a path, as the batch files use it: the one place that asks
// the path layer for it.
QString dosForm(const DosView &view, const QString &path);

// Where the files go: Shell.bat and Editor.bat in the program folder (an
// existing file of that name in another letter case is used).
QString shellBatchPath(const QString &programFolder);
QString editorBatchPath(const QString &programFolder);

// Whether a name from the disk can stand in a batch line as it is (the one
// check every batch writer shares).
bool safeInBatch(const QString &name);

// The first text that Shell.bat (either form) or Editor.bat would hold
// unsafely: a name from the disk, or the launch string (whose trailing
// capture redirection and quotes are meant); empty when every one is safe.
QString unsafeShellText(const BatchInputs &in);
QString unsafeEditorText(const BatchInputs &in);

// Writes the lines whole (8-bit, CR LF), after giving an existing file the
// attributes of a normal file. Failures throw KivError.
void writeBatch(const QString &path, const QStringList &lines);

} // namespace LaunchBatches
