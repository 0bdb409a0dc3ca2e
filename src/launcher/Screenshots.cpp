#include "launcher/Screenshots.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "launcher/CompanionStart.h"
#include "launcher/FrmShotRequest.h"
#include "launcher/FrmViewMapSS.h"
#include "launcher/ScreenshotScan.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QLineEdit>

namespace Screenshots {

namespace {

const QString crlf = QStringLiteral("\r\n");

// The launch time and the game folder's screenshots newer than it; false
// (told) when either cannot be had.
bool scan(ProgramContext &ctx, ScreenshotScan::NewShots &found)
{
    const QString launched = ctx.buffer().scandate;
    const QDateTime since = Conv::parseDateTime(launched);
    const QString title = QStringLiteral("ScreenShot Detection");
    if (!since.isValid()) {
        ctx.msgBox(QStringLiteral("The Time of the Last Launch (\"") + launched +
                       QStringLiteral("\") cannot be Read... New ScreenShots cannot be Detected."),
                   Msg::OkOnly, Msg::Exclamation, title);
        return false;
    }
    try {
        found = ScreenshotScan::newerThan(ctx.options().gameFolder(),
                                          ScreenshotScan::listFolder(ctx.options().gameFolder()), since);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("Cannot Read The Duke Nukem Folder... New ScreenShots cannot be Detected.") + crlf +
                       error.description(),
                   Msg::OkOnly, Msg::Exclamation, title);
        return false;
    }
    if (!found.problems.isEmpty())
        ctx.msgBox(QStringLiteral("These Files could not be Read and are Passed Over:") + crlf +
                       found.problems.join(crlf),
                   Msg::OkOnly, Msg::Exclamation, title);
    return true;
}

} // namespace

void ViewCapture(ProgramContext &ctx)
{
    const QString capture =
        FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), QStringLiteral("capture.txt")));
    int step = 2;
    try {
        if (!PathHelpers::FileExists(capture)) {
            ctx.msgBox(QStringLiteral("There is no Duke Load Screen capture to display...") + crlf + crlf +
                           QStringLiteral("KIV Cannot Capture the screen if there are Errors") + crlf +
                           QStringLiteral("in the launch string or Duke Nukem is unable to") + crlf +
                           QStringLiteral("even begin to start Loading."),
                       Msg::OkOnly, Msg::Information, capture);
            return;
        }
        step = 3;
        const QString viewer = ctx.frmOptions().npdf->text();
        if (viewer.trimmed().isEmpty() || !PathHelpers::FileExists(viewer)) {
            ctx.msgBox(QStringLiteral("Cannot View Capture File... The Text Viewer Specified in the Program options "
                                      "is not Valid."),
                       Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error") + capture);
            return;
        }
        step = 4;
        ctx.processes().startProgram(viewer, {capture}, ctx.frmOptions().npd->text(), WindowStyle::NormalFocus);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("There was an Error Loading The Capture File... ") + Conv::numText(error.number()) +
                       QLatin1Char(':') + Conv::numText(step),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
    }
}

void ShowFolderScreenshots(ProgramContext &ctx)
{
    const QString folder = ctx.selection().umdi->text();
    QStringList names;
    try {
        names = ScreenshotScan::listFolder(folder);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("Cannot List the Screenshots of This Folder...") + crlf + error.description(),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Folder Error"));
        return;
    }
    FrmViewMapSS window(ctx, folder, ScreenshotScan::folderRows(names));
    ChromeSupport::centreOnOwner(ctx, window);
    ctx.showModal(window);
}

void FindNewScreenshots(ProgramContext &ctx)
{
    FrmShotRequest dialog(ctx);
    const QString selected = ctx.selection().umdi->text();
    dialog.Text1->setText(selected == ctx.options().gameFolder() ? ctx.frmOptions().md->text() : selected);
    ScreenshotScan::NewShots found;
    if (!scan(ctx, found) || found.shots.isEmpty())
        return;
    dialog.setShots(found.shots);
    // Centred on the main window: the wait dialog that ran the clean-up has
    // gone already.
    dialog.move(ctx.mainWindow().widget().frameGeometry().center() - dialog.rect().center());
    do {
        ctx.showModal(dialog);
    } while (dialog.showAgain() && !ctx.programEnded());
}

} // namespace Screenshots
