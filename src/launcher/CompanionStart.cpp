#include "launcher/CompanionStart.h"

#include "frame/ProgramContext.h"
#include "mainwindow/FrmMain.h"
#include "platform/CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace CompanionStart {

namespace {

// Whether the line begins with the program's path, as a whole word.
bool beginsWith(const QString &line, const QString &program)
{
    return !program.isEmpty() && line.startsWith(program) &&
           (line.size() == program.size() || line.at(program.size()) == QLatin1Char(' '));
}

} // namespace

Edit editBox(ProgramContext &ctx, const QString &title, const QString &prompt)
{
    MainSelection &main = ctx.selection();
    InputRequest request;
    request.title = title;
    request.prompt = prompt;
    request.defaultText = main.ls->text();
    const std::optional<QString> answer = ctx.dialogs().inputOrCancel(request);
    if (!answer)
        return Edit::Cancelled;
    if (answer->isEmpty())
        return Edit::Kept;
    main.ls->setText(*answer);
    return Edit::Edited;
}

Edit EditLaunchString(ProgramContext &ctx)
{
    return editBox(ctx, QStringLiteral("Edit Launch String"),
                   QStringLiteral("The New Launch String will Load Immediately...\r\n\r\n"
                                  "NOTE: It is not Recommended to Change the File that is about to Load."));
}

void start(ProgramContext &ctx, const QString &line, const Plan &plan, const QString &folder, WindowStyle style)
{
    ProcessStarter &processes = ctx.processes();
    if (plan.exact && line == plan.built) {
        processes.startProgram(plan.program, plan.arguments, folderPath(folder), style);
        return;
    }
    if (beginsWith(line, plan.program)) {
        processes.startCommandLine(CommandLine::quote(plan.program) + line.mid(plan.program.size()), folderPath(folder),
                                   style);
        return;
    }
    processes.startCommandLine(line, folderPath(folder), style);
}

Plan pathPlan(const QString &path)
{
    return {path, path, {}, true};
}

QString batchLine(const DosView &view, const QString &line, const QString &program)
{
    if (view.hostGame || !beginsWith(line, program))
        return line;
    const QString dos = view.dosForm(program);
    return dos.isEmpty() ? line : dos + line.mid(program.size());
}

DosView viewFor(ProgramContext &ctx, const QString &program)
{
    DosView view = ctx.dosView();
    const QString found = FileSystem::resolveCase(program);
    view.hostGame = QFileInfo(found).isFile() && isHostProgram(found);
    return view;
}

bool editBeforeLaunch(ProgramContext &ctx)
{
    return ctx.frmMain().mnueditls->isChecked();
}

bool copyWhenLoading(ProgramContext &ctx)
{
    return ctx.frmMain().MnuCopyLoading->isChecked();
}

void makeCurrent(const QString &folder)
{
    if (!QDir::setCurrent(folderPath(folder)))
        throw KivError(ErrNo::PathNotFound, QStringLiteral("Path not found: %1").arg(folderPath(folder)));
}

QString folderPath(const QString &folder)
{
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

bool sameFolder(const QString &a, const QString &b)
{
    return samePlace(folderPath(a), folderPath(b));
}

bool samePlace(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace CompanionStart
