#include "platform/ProcessStarter.h"

#include "platform/CommandLine.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString tryAgain = QStringLiteral(" Install it, or set the environment variable KIV_DOS_RUNNER to a command that "
                                        "runs DOS programs, then start Kiv again.");

// Starts a host program, detached, with its standard output sent to a file
// when one is named; gives its process id.
qint64 run(const QString &executable, const QStringList &arguments, const QString &workingFolder,
           const QString &outputFile, const QProcessEnvironment &environment = QProcessEnvironment())
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    qint64 id = 0;
    if (!process.startDetached(&id))
        throw KivError(ErrNo::FileNotFound,
                       QStringLiteral("Cannot start %1: %2.").arg(executable, process.errorString()));
    return id;
}

// The command tail a DOS program receives for arguments given one by one.
QString tailOf(const QStringList &arguments)
{
    QString tail;
    for (const QString &argument : arguments)
        tail += QLatin1Char(' ') + CommandLine::quote(argument);
    return tail;
}

// A DOS command tail holds 8-bit text on one line, and DOS cuts it after
// 126 characters; anything else is refused rather than passed on changed. A
// batch file runs through COMMAND /C, whose tail holds the batch file too.
void checkDosTail(const QString &program, const QString &dosProgram, const QString &tail)
{
    for (QChar c : tail) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() > 0xff)
            throw StartRefused(ErrNo::InvalidCall,
                               QStringLiteral("The command line for %1 holds a character that a DOS program cannot "
                                              "receive: a line break, another control character or a letter "
                                              "outside Latin-1.")
                                   .arg(program));
    }
    qsizetype length = tail.isEmpty() || tail.startsWith(QLatin1Char(' ')) ? tail.size() : tail.size() + 1;
    if (dosProgram.endsWith(QLatin1String(".BAT")))
        length += QStringLiteral(" /C ").size() + dosProgram.size();
    if (length > HostProcessStarter::longestDosTail)
        throw StartRefused(ErrNo::InvalidCall,
                           QStringLiteral("The command line for %1 is %2 characters long; DOS programs receive at "
                                          "most %3.")
                               .arg(program)
                               .arg(length)
                               .arg(HostProcessStarter::longestDosTail));
}

QString dosFormOrRefuse(const DosView &view, const QString &path)
{
    const QString dos = view.dosForm(path);
    if (dos.isEmpty())
        throw StartRefused(ErrNo::PathFileAccess, DosView::noDosFormMessage(path));
    return dos;
}

} // namespace

HostProcessStarter::HostProcessStarter(QString dosRunner, QString dosbox)
    : m_dosRunner(std::move(dosRunner)), m_dosbox(std::move(dosbox))
{
}

void HostProcessStarter::startCommandLine(const QString &commandLine, const QString &workingFolder, WindowStyle style)
{
    Q_UNUSED(style);
    const ParsedCommandLine parsed = CommandLine::split(commandLine);
    if (parsed.program.isEmpty())
        throw KivError(ErrNo::InvalidCall, QStringLiteral("There is no program to start."));
    start(parsed.program, parsed.arguments, &parsed.tail, workingFolder, parsed.outputFile);
}

void HostProcessStarter::startProgram(const QString &program, const QStringList &arguments,
                                      const QString &workingFolder, WindowStyle style, const QString &outputFile)
{
    Q_UNUSED(style);
    start(program, arguments, nullptr, workingFolder, outputFile);
}

QString HostProcessStarter::locate(const QString &program, const QString &workingFolder)
{
    if (program.contains(QLatin1Char('/'))) {
        const QString base = QFileInfo(program).isAbsolute() || workingFolder.isEmpty()
                                 ? program
                                 : QDir(workingFolder).filePath(program);
        return FileSystem::resolveCase(base);
    }
    if (!workingFolder.isEmpty()) {
        const QString inFolder = FileSystem::resolveCase(QDir(workingFolder).filePath(program));
        if (QFileInfo(inFolder).isFile())
            return inFolder;
    }
    const QString onPath = QStandardPaths::findExecutable(program);
    return onPath.isEmpty() ? program : onPath;
}

void HostProcessStarter::start(const QString &program, const QStringList &arguments, const QString *tail,
                               const QString &workingFolder, const QString &outputFile)
{
    const QString found = locate(program, workingFolder);
    const QFileInfo info(found);
    if (!info.exists())
        throw KivError(ErrNo::FileNotFound, QStringLiteral("Cannot find the program %1.").arg(program));
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir())
        throw KivError(ErrNo::PathNotFound, QStringLiteral("The folder %1 does not exist.").arg(workingFolder));

    QString output;
    if (!outputFile.isEmpty()) {
        const QString target = QFileInfo(outputFile).isAbsolute() || workingFolder.isEmpty()
                                   ? outputFile
                                   : QDir(workingFolder).filePath(outputFile);
        output = FileSystem::resolveCase(target);
    }

    if (isHostProgram(found)) {
        started(run(found, arguments, workingFolder, output));
        return;
    }
    if (!CommandLine::isDosProgramName(found))
        throw KivError(ErrNo::InvalidCall, QStringLiteral("%1 is not a program that can be started.").arg(found));
    startDos(found, arguments, tail ? *tail : tailOf(arguments), workingFolder, output);
}

void HostProcessStarter::startDos(const QString &program, const QStringList &arguments, const QString &tail,
                                  const QString &workingFolder, const QString &outputFile)
{
    const DosView view = dosView();

    // A runner named by the player takes the host program and its arguments.
    const QString named = qEnvironmentVariable("KIV_DOS_RUNNER").trimmed();
    if (!named.isEmpty()) {
        QStringList parts = QProcess::splitCommand(named);
        const QString executable = parts.takeFirst();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KIV_GAME_FOLDER"), view.driveFolder(QLatin1Char('C')));
        environment.insert(QStringLiteral("KIV_PROGRAM_FOLDER"), view.driveFolder(QLatin1Char('D')));
        started(run(executable, parts + QStringList{program} + arguments, workingFolder, outputFile, environment));
        return;
    }

    const QString dosbox = QFileInfo(m_dosbox).isAbsolute()
                               ? (QFileInfo(m_dosbox).isExecutable() ? m_dosbox : QString())
                               : QStandardPaths::findExecutable(m_dosbox);
    if (dosbox.isEmpty())
        throw StartRefused(ErrNo::InvalidCall,
                           QStringLiteral("%1 is a DOS program, and this system cannot run it directly: DOSBox (%2) "
                                          "is not installed.")
                                   .arg(program, m_dosbox) +
                               tryAgain);
    if (m_dosRunner.isEmpty() || !QFileInfo(m_dosRunner).isExecutable())
        throw StartRefused(ErrNo::InvalidCall,
                           QStringLiteral("%1 is a DOS program, and Kiv's DOS runner %2 is missing.")
                                   .arg(program, m_dosRunner.isEmpty() ? QStringLiteral("kiv-dosbox") : m_dosRunner) +
                               tryAgain);

    const QString folder = workingFolder.isEmpty() ? QFileInfo(program).absolutePath() : workingFolder;
    QStringList args{QStringLiteral("--dosbox"), dosbox};
    const QString game = view.driveFolder(QLatin1Char('C'));
    if (!game.isEmpty())
        args << QStringLiteral("--game") << game;
    const QString programs = view.driveFolder(QLatin1Char('D'));
    if (!programs.isEmpty())
        args << QStringLiteral("--programs") << programs;
    args << QStringLiteral("--folder") << dosFormOrRefuse(view, folder);
    if (!outputFile.isEmpty()) {
        const QFileInfo target(outputFile);
        const QString name = target.fileName();
        const QString in = view.dosForm(target.absolutePath());
        if (in.isEmpty() || !DosView::isDosName(name))
            throw StartRefused(ErrNo::PathFileAccess, DosView::noDosFormMessage(outputFile));
        args << QStringLiteral("--output") << in + QLatin1Char('\\') + name.toUpper();
    }
    const QString dosProgram = dosFormOrRefuse(view, program);
    checkDosTail(program, dosProgram, tail);
    args << QStringLiteral("--") << dosProgram << tail;
    started(run(m_dosRunner, args, folder, QString()));
}
