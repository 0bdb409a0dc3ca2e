#pragma once

#include "platform/DosView.h"
#include "platform/ProcessStarter.h"

#include <QString>
#include <QStringList>

class ProgramContext;

// What the companion launches (setup program, map editor, text viewer,
// picture viewer, help program) share: the edit box over the launch string,
// the start of the launch string, and the view of the files a program gets.
namespace CompanionStart {

// The player's answer to an edit box over the launch string ls.
enum class Edit {
    Edited,   // ls holds the new text
    Kept,     // the box was emptied and confirmed: ls keeps its text
    Cancelled // the start does not go ahead
};

// "Edit Launch String": the game's edit box over ls.
Edit EditLaunchString(ProgramContext &ctx);
// A box with its own title and prompt over ls.
Edit editBox(ProgramContext &ctx, const QString &title, const QString &prompt);

// How a launch string starts. A line that is still the one built starts as
// the program with its argument list when the arguments are known exactly
// (a viewer on one file: no blank or quote in the path can split it). A
// line that begins with the program's path starts that program, whatever
// its name holds, with the rest of the line as its command tail. Anything
// else the player typed starts as a command line.
struct Plan {
    QString program;       // the program's host path
    QString built;         // the line as it was built
    QStringList arguments; // the built line's arguments, when exact
    bool exact = false;    // arguments stand for the built line
};
void start(ProgramContext &ctx, const QString &line, const Plan &plan, const QString &folder,
           WindowStyle style = WindowStyle::NormalFocus);
// A program (or batch file) started by its path alone.
Plan pathPlan(const QString &path);

// The launch string with the program's path in the form a DOS batch file can
// run (its DOS form), the rest as it stands; the line itself when it does not
// begin with the program's path or the program is a host program.
QString batchLine(const DosView &view, const QString &line, const QString &program);

// The view a program gets of the files: a DOS program (run by the DOS
// runner) reaches DOS forms, a host program host paths.
DosView viewFor(ProgramContext &ctx, const QString &program);

// The Edit menu's "Edit String before loading" and "When Loading Duke3D"
// (under "Copy Launch String to Clipboard") check marks.
bool editBeforeLaunch(ProgramContext &ctx);
bool copyWhenLoading(ProgramContext &ctx);

// Makes a folder the program's current folder; a failure throws KivError 76.
void makeCurrent(const QString &folder);

// A folder's path as the host takes it (the root is held as the empty text).
QString folderPath(const QString &folder);

// Whether two folders, or two files, are one: their texts are not enough
// where the host tells letter case apart and one folder has many spellings.
bool sameFolder(const QString &a, const QString &b);
bool samePlace(const QString &a, const QString &b);

} // namespace CompanionStart
