#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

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

// What typing a character needs of the keyboard the X server has: the key
// that types a key symbol (0: none), and the symbol a key types without Shift.
struct Keyboard {
    std::function<unsigned(unsigned long symbol)> codeOf;
    std::function<unsigned long(unsigned code)> unshifted;
};

struct KeyEvent {
    unsigned code = 0;
    bool press = false; // else the release

    bool operator==(const KeyEvent &) const = default;
};

// The key events that type one character (Return, Tab, BackSpace and Escape
// for their control characters, the Latin-1 character's own key symbol
// otherwise): its key pressed and released, inside the left Shift key when
// that key types another symbol unshifted (":" is Shift and the ";" key on
// most layouts). None when no key types it.
QList<KeyEvent> eventsFor(char c, const Keyboard &keyboard);

} // namespace XTestKeys
