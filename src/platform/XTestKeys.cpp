#include "platform/XTestKeys.h"

#include "platform/KeyStrokes.h"
#include "platform/ProcessTable.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QThread>

// X11 last: its headers define names (None, Bool, KeyPress) that Qt's use.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace XTestKeys {

namespace {

// The process that a window names as its own (_NET_WM_PID), or 0.
qint64 processOf(Display *display, Window window, Atom pidAtom)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    qint64 pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1 && format == 32)
        pid = static_cast<qint64>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// A shown window at or below this one whose _NET_WM_PID is one of the
// processes. A desktop's window manager puts each program's window into a
// frame of its own, so the program's window is a child of its frame, not a
// child of the root.
Window windowBelow(Display *display, Window window, Atom pidAtom, const QSet<qint64> &processes)
{
    XWindowAttributes attributes;
    if (processes.contains(processOf(display, window, pidAtom)) && XGetWindowAttributes(display, window, &attributes) &&
        attributes.map_state == IsViewable)
        return window;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = windowBelow(display, children[i], pidAtom, processes);
    if (children)
        XFree(children);
    return found;
}

// A shown window, top-level or inside a window manager's frame, whose
// _NET_WM_PID is one of the processes.
Window windowOf(Display *display, const QSet<qint64> &processes)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == 0)
        return 0;
    return windowBelow(display, DefaultRootWindow(display), pidAtom, processes);
}

Window awaitWindow(Display *display, qint64 processId, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (const Window window = windowOf(display, ProcessTable::tree(processId)))
            return window;
        if (deadline.hasExpired())
            return 0;
        QThread::msleep(100);
    }
}

unsigned long symbolOf(char c)
{
    switch (c) {
    case '\r':
    case '\n':
        return XK_Return;
    case '\t':
        return XK_Tab;
    case '\b':
        return XK_BackSpace;
    case '\x1b':
        return XK_Escape;
    default:
        // Latin-1 characters are their own key symbols.
        return static_cast<unsigned char>(c);
    }
}

void focus(Display *display, Window window)
{
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2,
                              &x, &y, &child);
        XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    }
    XSync(display, False);
}

bool type(Display *display, char c)
{
    const Keyboard keyboard{
        [display](unsigned long symbol) { return unsigned(XKeysymToKeycode(display, symbol)); },
        [display](unsigned code) { return static_cast<unsigned long>(XkbKeycodeToKeysym(display, code, 0, 0)); }};
    const QList<KeyEvent> events = eventsFor(c, keyboard);
    if (events.isEmpty())
        return false;
    for (const KeyEvent &event : events)
        XTestFakeKeyEvent(display, event.code, event.press ? True : False, CurrentTime);
    XSync(display, False);
    // A program that polls its events sees each key on its own.
    QThread::msleep(40);
    return true;
}

} // namespace

QList<KeyEvent> eventsFor(char c, const Keyboard &keyboard)
{
    const unsigned long symbol = symbolOf(c);
    const unsigned code = keyboard.codeOf(symbol);
    if (code == 0)
        return {};
    QList<KeyEvent> events{{code, true}, {code, false}};
    if (keyboard.unshifted(code) != symbol) {
        const unsigned shift = keyboard.codeOf(XK_Shift_L);
        events.prepend({shift, true});
        events.append({shift, false});
    }
    return events;
}

bool send(const QByteArray &keys, qint64 processId, int windowWaitMs)
{
    if (processId <= 0)
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int event = 0, error = 0, major = 0, minor = 0;
    bool sent = XTestQueryExtension(display, &event, &error, &major, &minor);
    const Window window = sent ? awaitWindow(display, processId, windowWaitMs) : 0;
    sent = window != 0;
    for (const KeyStrokes::Step &step : KeyStrokes::parse(keys)) {
        if (!sent)
            break;
        if (step.key == 0) {
            QThread::msleep(step.pauseMs);
            continue;
        }
        focus(display, window);
        sent = type(display, step.key);
    }
    XCloseDisplay(display);
    return sent;
}

} // namespace XTestKeys
