#include "support/Fakes.h"

void FakeProcessStarter::startCommandLine(const QString &commandLine, const QString &workingFolder, WindowStyle style)
{
    if (refuseWith)
        throw *refuseWith;
    if (failWith)
        throw *failWith;
    starts.append({commandLine, {}, {}, workingFolder, style, {}});
    setLastProcessId(++lastFakeId);
    if (passTo) {
        passTo->startCommandLine(commandLine, workingFolder, style);
        setLastProcessId(passTo->lastProcessId());
    }
}

void FakeProcessStarter::startProgram(const QString &program, const QStringList &arguments,
                                      const QString &workingFolder, WindowStyle style, const QString &outputFile)
{
    if (refuseWith)
        throw *refuseWith;
    if (failWith)
        throw *failWith;
    starts.append({{}, program, arguments, workingFolder, style, outputFile});
    setLastProcessId(++lastFakeId);
    if (passTo) {
        passTo->startProgram(program, arguments, workingFolder, style, outputFile);
        setLastProcessId(passTo->lastProcessId());
    }
}
