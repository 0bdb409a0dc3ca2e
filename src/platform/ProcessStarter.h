#pragma once

#include <QString>
#include <QStringList>

class Dialogs;

// How a started program's window shows, as the program asks for it. The host
// cannot always honour it; it is passed on where it can be.
enum class WindowStyle { Normal, NormalFocus, Minimized, MinimizedNoFocus, Maximized, Hidden };

// Starts programs without waiting for them. Failures throw KivError.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // A command line by the Windows rules, in a folder; a trailing " >file"
    // sends standard output to that file.
    virtual void startCommandLine(const QString &commandLine, const QString &workingFolder,
                                  WindowStyle style = WindowStyle::NormalFocus) = 0;
    // A program with its arguments, each passed as it stands.
    virtual void startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder,
                              WindowStyle style = WindowStyle::NormalFocus, const QString &outputFile = QString()) = 0;
};

// The host's process start. A program the host can execute starts directly;
// a DOS program (.EXE, .COM, .BAT) that it cannot execute starts through the
// command named by KIV_DOS_RUNNER, which receives the program and its
// arguments in the same folder.
class HostProcessStarter : public ProcessStarter {
public:
    void startCommandLine(const QString &commandLine, const QString &workingFolder, WindowStyle style) override;
    void startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder,
                      WindowStyle style, const QString &outputFile) override;

    // Where a program name is found: as given when it is a path, else in the
    // working folder (without regard to case), else on the PATH.
    static QString locate(const QString &program, const QString &workingFolder);
};
