#pragma once

#include <QByteArray>

class ProgramContext;

// The map editor (the options page's medf), alone or on the selected map.
// A DOS editor runs under the DOS runner and gets the map's DOS form; a
// path it cannot reach is refused before the system keys are touched or a
// batch file is written. The program waits for the player, not the editor.
namespace EditorLaunch {

// The editor alone (Load menu, small toolbar).
void loadedit(ProgramContext &ctx);
// The editor on the selected map (Load menu, main toolbar, context menu).
void EditMap(ProgramContext &ctx);

// Sends a keystroke text to the program just started (the DOS runner's
// window: DOSBox) once its window shows; false where that cannot be done
// (no X display, no window). The editor launches pass over a failure.
bool PushKeys(ProgramContext &ctx, const QByteArray &keys);

} // namespace EditorLaunch
