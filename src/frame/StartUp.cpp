#include "frame/StartUp.h"

#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/Twips.h"
#include "platform/DosView.h"
#include "platform/SystemInfo.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace StartUp {

QSize screenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize pixels = screen->virtualSize();
    return {Twips::fromPixels(pixels.width()), Twips::fromPixels(pixels.height())};
}

bool findFolders(ProgramContext &ctx)
{
    Buffer &buffer = ctx.buffer();
    ctx.state().RegName = QStringLiteral("KIV");
    // Paths are as long as the system makes them: no buffer cuts them short.
    buffer.setLad(PathHelpers::GetFolder(ctx.system().programFile().trimmed()));
    // noflb stays a host path (the options page checks it on disk); what a
    // batch file runs is its DOS form, GetShortPath(ctx.dosView(), noflb).
    ctx.state().noflb = PathHelpers::GetShortPath(DosView::host(), buffer.lad()) + QStringLiteral("/NOLFB.COM");
    buffer.WinDir = ctx.system().windowsFolder();
    if (!buffer.WinDir.trimmed().isEmpty())
        return true;

    ctx.msgBox(QStringLiteral("Cannot Detemine The Windows Folder..."), Msg::OkOnly, Msg::Critical,
               QStringLiteral("Folder Detect Error"));
    InputRequest request;
    request.prompt = QStringLiteral("You Must Manually Enter the Path to your Windows Folder (ex. C:\\Windows)");
    request.title = ProgramContext::programTitle();
    const QString answer = ctx.dialogs().input(request);
    if (answer.trimmed().isEmpty() || !QFileInfo(answer.trimmed()).isDir()) {
        ctx.msgBox(QStringLiteral("That Path is Invalid..."), Msg::OkOnly, Msg::Critical,
                   QStringLiteral("Unrecoverable Problem"));
        ctx.state().PremExit = true;
        ctx.endProgram();
        return false;
    }
    buffer.WinDir = answer;
    return true;
}

} // namespace StartUp
