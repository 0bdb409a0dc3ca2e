#pragma once

#include <QByteArray>

// Keystrokes for a started program through the X server's test extension
// (XTest): the keys reach the program's window as if typed. The window is the
// one that the process, or a process it started (DOSBox under the DOS
// runner), shows.
namespace XTestKeys {

// Waits up to windowWaitMs for such a window, then types the keystroke text
// (see KeyStrokes) into it, pausing where the text says. False when there is
// no X display (none, or Wayland without one), no XTest extension, no window
// in time, or a key that the keyboard cannot type.
bool send(const QByteArray &keys, qint64 processId, int windowWaitMs = 15000);

} // namespace XTestKeys
