#include "platform/ProcessStarter.h"

#include "platform/CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Whether the host can run the file itself. A file named as a DOS program
// may carry the execute bit without being a host program (every file of a
// game folder on a Windows-formatted disk does), so its first bytes decide.
bool hostCanExecute(const QFileInfo &info)
{
    if (!info.isFile() || !info.isExecutable())
        return false;
    if (!CommandLine::isDosProgramName(info.fileName()))
        return true;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("#!") || head == QByteArray("\x7f" "ELF");
}

} // namespace

void HostProcessStarter::startCommandLine(const QString &commandLine, const QString &workingFolder,
                                          WindowStyle style)
{
    const ParsedCommandLine parsed = CommandLine::split(commandLine);
    if (parsed.program.isEmpty())
        throw KivError(ErrNo::InvalidCall, QStringLiteral("There is no program to start."));
    startProgram(parsed.program, parsed.arguments, workingFolder, style, parsed.outputFile);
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

void HostProcessStarter::startProgram(const QString &program, const QStringList &arguments,
                                      const QString &workingFolder, WindowStyle style, const QString &outputFile)
{
    Q_UNUSED(style);
    const QString found = locate(program, workingFolder);
    const QFileInfo info(found);
    if (!info.exists())
        throw KivError(ErrNo::FileNotFound, QStringLiteral("Cannot find the program %1.").arg(program));
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir())
        throw KivError(ErrNo::PathNotFound, QStringLiteral("The folder %1 does not exist.").arg(workingFolder));

    QString executable = found;
    QStringList args = arguments;
    if (!hostCanExecute(info)) {
        if (!CommandLine::isDosProgramName(found))
            throw KivError(ErrNo::InvalidCall, QStringLiteral("%1 is not a program that can be started.").arg(found));
        const QString runner = qEnvironmentVariable("KIV_DOS_RUNNER").trimmed();
        if (runner.isEmpty())
            throw KivError(ErrNo::InvalidCall,
                           QStringLiteral("%1 is a DOS program and this system cannot run it directly. Set the "
                                          "environment variable KIV_DOS_RUNNER to a command that runs DOS "
                                          "programs (such as a DOSBox wrapper), then start Kiv again.")
                               .arg(found));
        QStringList runnerParts = QProcess::splitCommand(runner);
        executable = runnerParts.takeFirst();
        args = runnerParts + QStringList{found} + arguments;
    }

    QProcess process;
    process.setProgram(executable);
    process.setArguments(args);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    if (!outputFile.isEmpty()) {
        const QString target = QFileInfo(outputFile).isAbsolute() || workingFolder.isEmpty()
                                   ? outputFile
                                   : QDir(workingFolder).filePath(outputFile);
        process.setStandardOutputFile(FileSystem::resolveCase(target));
    }
    if (!process.startDetached())
        throw KivError(ErrNo::FileNotFound,
                       QStringLiteral("Cannot start %1: %2.").arg(executable, process.errorString()));
}
