#include "frame/Help.h"

#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/Updater.h"
#include "frame/WebPages.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"

namespace Help {

QString helpPage(ProgramContext &ctx, const QString &relative)
{
    return FileSystem::resolveCase(ctx.programPath(relative));
}

void showHelpIndex(ProgramContext &ctx)
{
    const QString page = helpPage(ctx, QStringLiteral("Help/index.htm"));
    if (!PathHelpers::FileExists(page)) {
        ctx.msgBox(QStringLiteral("The Main Help File does not Exist...") + QStringLiteral("\r\n\r\n") + page,
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Help Error"));
        return;
    }
    WebPages::OpenInBrowser(ctx, page);
}

void showHelpPage(ProgramContext &ctx, const QString &relative)
{
    // OpenInBrowser says itself when the page is missing.
    WebPages::OpenInBrowser(ctx, helpPage(ctx, relative));
}

void showLicense(ProgramContext &ctx)
{
    const QString page = helpPage(ctx, QStringLiteral("Help/License.htm"));
    if (!PathHelpers::FileExists(page)) {
        ctx.msgBox(QStringLiteral("Cannot Find The License File...") + QStringLiteral("\r\n") + page, Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("File Not Found"));
        return;
    }
    openByAssociation(ctx, page);
}

void openByAssociation(ProgramContext &ctx, const QString &page)
{
    if (!ctx.desktop().openFile(page))
        WebPages::OpenInBrowser(ctx, page);
}

void showWebPage(ProgramContext &ctx, const QString &keyword)
{
    ctx.state().InternetSite = keyword;
    ctx.mainWindow().Internet();
}

void SubUpdate(ProgramContext &ctx)
{
    const QString updater = Updater::updaterPath(ctx);
    if (!PathHelpers::FileExists(updater)) {
        ctx.msgBox(QStringLiteral("Cannot Find Update.exe in the KIV Folder... ") + QStringLiteral("\r\n") +
                       QStringLiteral("You may have to Reinstall KIV. "),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Missing"));
        return;
    }
    try {
        ctx.processes().startProgram(updater, {}, QString(), WindowStyle::NormalFocus);
    } catch (const KivError &) {
        // A start the system refuses is not reported.
    }
}

} // namespace Help
