#pragma once

#include "platform/DosView.h"
#include "platform/KivError.h"

#include <QString>
#include <QStringList>
#include <functional>

class Dialogs;

// How a started program's window shows, as the program asks for it. The host
// cannot always honour it; it is passed on where it can be.
enum class WindowStyle { Normal, NormalFocus, Minimized, MinimizedNoFocus, Maximized, Hidden };

// A start that cannot be made for a reason the player can mend: no DOS runner,
// a name that DOS programs cannot reach, a character that a DOS command line
// or a batch file cannot hold. Its description says what is missing or wrong;
// callers show it instead of a fault.
class StartRefused : public KivError {
public:
    using KivError::KivError;
};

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

    // Where DOS programs find the game folder and the program folder. The
    // program context hands in its live view; without one, only E: is there.
    void setDosView(std::function<DosView()> view) { m_dosView = std::move(view); }
    DosView dosView() const { return m_dosView ? m_dosView() : DosView{}; }

    // The process id of the last start (for a DOS program, the DOS runner's);
    // 0 when none is known. Keystrokes for a started program find its window
    // through it.
    qint64 lastProcessId() const { return m_lastProcessId; }

protected:
    void setLastProcessId(qint64 id) { m_lastProcessId = id; }

private:
    std::function<DosView()> m_dosView;
    qint64 m_lastProcessId = 0;
};

// The host's process start. A program the host can execute starts directly.
// A DOS program (.EXE, .COM, .BAT) that it cannot execute starts through the
// command named by KIV_DOS_RUNNER, which receives the program and its
// arguments in the same folder (and the game and program folders in
// KIV_GAME_FOLDER and KIV_PROGRAM_FOLDER), or else through Kiv's own runner
// over DOSBox, which receives the DOS forms (see kiv-dosbox). With neither,
// the start is refused with a message that names what is missing.
class HostProcessStarter : public ProcessStarter {
public:
    // dosRunner: Kiv's own runner script (kiv-dosbox beside the program);
    // dosbox: the DOSBox program, a name looked for on the PATH or a path.
    explicit HostProcessStarter(QString dosRunner = QString(), QString dosbox = QStringLiteral("dosbox"));

    void startCommandLine(const QString &commandLine, const QString &workingFolder, WindowStyle style) override;
    void startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder,
                      WindowStyle style, const QString &outputFile) override;

    // Where a program name is found: as given when it is a path, else in the
    // working folder (without regard to case), else on the PATH.
    static QString locate(const QString &program, const QString &workingFolder);

    // The longest command tail a DOS program receives.
    static constexpr int longestDosTail = 126;

protected:
    // Each start's process (the DOS runner for a DOS program), kept as the
    // last one; tests that start real programs also wait for them and end
    // what they started.
    virtual void started(qint64 processId) { setLastProcessId(processId); }

private:
    void start(const QString &program, const QStringList &arguments, const QString *tail, const QString &workingFolder,
               const QString &outputFile);
    void startDos(const QString &program, const QStringList &arguments, const QString &tail,
                  const QString &workingFolder, const QString &outputFile);

    QString m_dosRunner;
    QString m_dosbox;
};
