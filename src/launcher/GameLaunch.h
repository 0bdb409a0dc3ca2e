#pragma once

#include "launcher/LaunchRoute.h"

#include <QString>

class KivError;
class ProgramContext;

// The launch of the game: the preparation every game launch shares, the
// launch of the selected file and of the plain game, the wait and the
// after-game clean-up, the system keys and the record switch. The main
// window keeps its procedures of these names as one-line forwards.
//
// Every launch moves the context's launch flags (ctx.launchCycle()) through
// one cycle: the preparation begins it (DukeLoading and dependcopysuccess
// set, DukeFail cleared); a refused or abandoned step abandons it (DukeFail
// set); the clean-up after the game (or after a start that failed) puts
// DukeLoading, DukeFail, RanDuke and OriginalGroupFileLocation back to rest.
namespace GameLaunch {

// The launch's inputs as the controls and the disk hold them now: the
// selection, the options page, the properties dialog, the main window's menu.
// A launch gathers them once and again after a step that changes them (a
// copy into the game folder, the map's properties, the preparation).
LaunchRoute::Inputs gatherInputs(ProgramContext &ctx);

// LoadDukeSetup: prepares the launch string in ls for a start. The caller
// starts it only when DukeLoading is true and DukeFail false afterwards. An
// abandoned preparation switches the system keys on again and offers the
// dependant restore when it copied dependants. With selectedFile false (the
// plain game) the selected map's property file and dependants are left alone.
void LoadDukeSetup(ProgramContext &ctx, bool selectedFile = true);
// The missing-game-program message.
void SubDukeNotFound(ProgramContext &ctx);

// The system's task-switching and reboot keys, where the system lets a
// program switch them; every refusal is passed over.
void DisableCtrlAltDelete(ProgramContext &ctx, bool disabled);
// Toggles recording of the next game ("0" and "1" in sb2; anything else is
// left alone), then rebuilds the switch strings and the launch string.
void SRecord(ProgramContext &ctx);

// The selected file by its kind: the game on a map, demo, saved game or
// group file (copying what must lie in the game folder), a program, or a
// picture in the picture viewer.
void loadmap(ProgramContext &ctx);
// The game on its default episodes.
void loaddefaultduke(ProgramContext &ctx);

// The clean-up after the game: the copied group file, the dependant restore,
// the record switch, the system keys, the capture, the flags and the views.
void JustRan(ProgramContext &ctx);

// The SVGA warning's text, with the maker's address in its third line.
QString svgaWarningText(const QString &site);

// The look every launch that uses the game folder takes before it touches
// anything: a dependant log an earlier run left is offered (see
// FrmDependantsData::offerBeforeLaunch). False when the program ended.
bool lookForLeftLog(ProgramContext &ctx);

// Steps the setup launch shares with the game's: the dependant copy of the
// selection; an abandoned preparation (flags, system keys, dependant
// restore); a start that failed after a good preparation; the wait for the
// game; the end of the program right after a start.
void copySelectionDependants(ProgramContext &ctx);
void abandonPreparation(ProgramContext &ctx);
void undoFailedStart(ProgramContext &ctx);
void waitForGame(ProgramContext &ctx);
void exitAfterStart(ProgramContext &ctx);
// The fault of a preparation's unexpected failure, at its step, with the
// kind of file it prepared.
void reportPreparationFault(ProgramContext &ctx, int step, const KivError &error, const QString &kind);

} // namespace GameLaunch
