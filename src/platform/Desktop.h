#pragma once

#include <QByteArray>
#include <QString>

// Desktop services: opening by association, the desktop's own opener, the
// properties sheet, and the shell features that may not exist here.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a web address in the desktop's browser. False when refused.
    virtual bool openUrl(const QString &url) = 0;
    // Opens a file or folder with the program associated with it.
    virtual bool openFile(const QString &path) = 0;
    // The desktop's own opener (xdg-open on Linux) when installed, else empty.
    // It stands in where the program names a Windows program as a default.
    virtual QString systemOpener() const = 0;
    // Shows a small information sheet about a file or folder.
    virtual void showFileProperties(const QString &path) = 0;
    // The shell's Find window; false where there is none.
    virtual bool openShellFind() = 0;
    // Sends a keystroke text (8-bit characters, "{Sleep n}" for a pause of n
    // seconds) to the window of a started program, given by its process id;
    // false where not possible (no display that takes keystrokes, no window).
    virtual bool sendKeys(const QByteArray &keys, qint64 processId) = 0;
};
