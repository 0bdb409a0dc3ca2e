#pragma once

#include <QString>

class Desktop;
class Dialogs;
struct DosView;
class QWidget;

// Path, file, drive and shell helpers that every area calls. Paths follow
// the host's path rules.
namespace PathHelpers {

// A file or a folder exists at the path; false for empty text.
bool FileExists(const QString &path);
// The text after the last separator; the whole path when there is none.
QString GetFileName(const QString &path);
// The text before the last separator; empty when there is none.
QString GetFolder(const QString &path);
// The short form of an existing path in a view of the files, as the program
// puts it into command lines and batch files: its DOS form ("C:\DUKE3D.CFG")
// when the game is a DOS program, the path itself for a host game. Empty when
// the path is missing or has no DOS form (a name that is not 8.3), so the
// caller takes its own failure path. The program's view is ctx.dosView();
// DosView::host() gives host paths (for host programs such as the browser).
QString GetShortPath(const DosView &view, const QString &path);
// A file's kind: the upper-cased last four characters of its name (".MAP",
// ".GRP", ...); the whole name when it is shorter.
QString FileKind(const QString &name);
// Whether the volume that holds the root can be read.
bool DriveReady(const QString &root);

// The file's properties sheet; nothing for a missing path.
void ShowFileProperties(Desktop &desktop, const QString &path);
// The folder picker; empty when cancelled. A chosen root keeps its separator.
QString BrowseForFolder(Dialogs &dialogs, QWidget *owner, const QString &title);

} // namespace PathHelpers
