#include "launcher/EditorLaunch.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "launcher/CompanionLines.h"
#include "launcher/CompanionStart.h"
#include "launcher/FrmLSHistory.h"
#include "launcher/GameLaunch.h"
#include "launcher/LaunchBatches.h"
#include "launcher/ShellProg.h"
#include "mainwindow/FileView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"
#include "platform/Desktop.h"
#include "platform/KivError.h"
#include "platform/SystemInfo.h"

#include <QCheckBox>
#include <QLineEdit>

namespace EditorLaunch {

namespace {

// The editor's program, its folder and the map: what a DOS editor is given
// must have a DOS form. The first path without one, or an empty text.
QString unreachable(const DosView &view, const QStringList &paths)
{
    if (view.hostGame)
        return QString();
    for (const QString &path : paths)
        if (view.dosForm(path).isEmpty())
            return path;
    return QString();
}

// An editor that runs in the game folder reads the game's files there: a
// dependant log an earlier run left is offered first. False when the
// program ended.
bool lookedForLeftLog(ProgramContext &ctx)
{
    if (!CompanionStart::sameFolder(ctx.frmOptions().med->text(), ctx.options().gameFolder()))
        return true;
    return GameLaunch::lookForLeftLog(ctx);
}

void keysOff(ProgramContext &ctx)
{
    if (OptionControls::ticked(ctx.frmOptions().dskeys2))
        GameLaunch::DisableCtrlAltDelete(ctx, true);
}

void keysOn(ProgramContext &ctx)
{
    if (OptionControls::ticked(ctx.frmOptions().dskeys2))
        GameLaunch::DisableCtrlAltDelete(ctx, false);
}

// The launch string through Editor.bat: written with the editor's DOS form,
// the history row gets the editor's own line, ls the batch file. False when
// the batch file could not be written (told): nothing starts then, so no
// older Editor.bat runs in its place.
bool throughBatch(ProgramContext &ctx, const DosView &view)
{
    MainSelection &main = ctx.selection();
    const QString editor = ctx.frmOptions().medf->text();
    if (!ShellProg::WriteEditorBatch(ctx, CompanionStart::batchLine(view, main.ls->text(), editor)))
        return false;
    ctx.frmLSHistory().addtolist();
    main.ls->setText(LaunchBatches::editorBatchPath(ctx.buffer().lad()));
    return true;
}

CompanionStart::Plan startPlan(ProgramContext &ctx)
{
    const QString line = ctx.selection().ls->text();
    if (line == LaunchBatches::editorBatchPath(ctx.buffer().lad()))
        return CompanionStart::pathPlan(line);
    return {ctx.frmOptions().medf->text(), QString(), {}, false};
}

void tellStartFailure(ProgramContext &ctx, const KivError &error, const QString &text, const QString &title)
{
    const bool refused = dynamic_cast<const StartRefused *>(&error);
    ctx.msgBox(refused ? error.description() : text, Msg::OkOnly, Msg::Exclamation, title);
}

// loadedit's steps 4 and 5: the edit box, Editor.bat, the start. False when
// nothing started.
bool startAlone(ProgramContext &ctx, const DosView &view, int &step)
{
    MainSelection &main = ctx.selection();
    const FrmOptions &options = ctx.frmOptions();
    const bool batch = OptionControls::ticked(options.uspflme);
    step = 4;
    if (CompanionStart::editBeforeLaunch(ctx) &&
        CompanionStart::EditLaunchString(ctx) == CompanionStart::Edit::Cancelled)
        return false;
    step = 5;
    if (batch && !throughBatch(ctx, view))
        return false;
    const QString title = QStringLiteral("File Error ");
    try {
        CompanionStart::makeCurrent(options.med->text());
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("There was an Error Accessing the Editor Folder..."), Msg::OkOnly, Msg::Exclamation,
                   title + Conv::numText(error.number()));
        return false;
    }
    try {
        CompanionStart::start(ctx, main.ls->text(), startPlan(ctx), options.med->text());
    } catch (const KivError &error) {
        tellStartFailure(ctx, error,
                         batch ? QStringLiteral("Could not Load The Editor Via MS-DOS Batch File...")
                               : QStringLiteral("Could not Load The Editor... Check the Location in the Program "
                                                "Options page."),
                         title + Conv::numText(error.number()));
        return false;
    }
    return true;
}

// EditMap's steps 6 to 9. False when nothing started.
bool startOnMap(ProgramContext &ctx, const DosView &view, int &step)
{
    MainSelection &main = ctx.selection();
    const FrmOptions &options = ctx.frmOptions();
    step = 6;
    if (CompanionStart::editBeforeLaunch(ctx) &&
        CompanionStart::EditLaunchString(ctx) == CompanionStart::Edit::Cancelled)
        return false;
    step = 7;
    if (OptionControls::ticked(options.uspflme)) {
        if (!throughBatch(ctx, view))
            return false;
        if (!PathHelpers::FileExists(main.ls->text())) {
            ctx.msgBox(QStringLiteral("Cannot Load The Batch File..."), Msg::OkOnly, Msg::Exclamation,
                       QStringLiteral("File Error (760)"));
            return false;
        }
    } else {
        ctx.frmLSHistory().addtolist();
    }
    step = 8;
    try {
        CompanionStart::makeCurrent(options.med->text());
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("There is an Error Accessing The Map Editors Folder..."), Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(error.number()));
        return false;
    }
    step = 9;
    try {
        CompanionStart::start(ctx, main.ls->text(), startPlan(ctx), options.med->text());
    } catch (const KivError &error) {
        tellStartFailure(ctx, error,
                         QStringLiteral("There was an Error Loading The Launch String\r\n") + main.ls->text(),
                         QStringLiteral("File Error"));
        return false;
    }
    return true;
}

// EditMap's checks before anything happens; the map's path as the editor
// reaches it, or an empty text when it stops.
QString checkedMap(ProgramContext &ctx, const DosView &view)
{
    MainSelection &main = ctx.selection();
    const FrmOptions &options = ctx.frmOptions();
    if (main.umfi->text().isEmpty()) {
        ctx.msgBox(QStringLiteral("  There is no Map File Selected...  "), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Loading Error"));
        return QString();
    }
    if (PathHelpers::FileKind(main.umfi->text()) != QLatin1String(".MAP") &&
        ctx.msgBox(QStringLiteral("This File does not appear to be a Map file... Load Anyway?"), Msg::YesNo,
                   Msg::Exclamation, main.umfi->text()) != Msg::Yes)
        return QString();
    const QString missing = unreachable(view, {options.medf->text(), options.med->text(), main.umdf});
    const QString map = view.shortPath(main.umdf);
    if (!missing.isEmpty() || map.isEmpty()) {
        ctx.msgBox(DosView::noDosFormMessage(missing.isEmpty() ? main.umdf : missing), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Loading Error"));
        return QString();
    }
    return map;
}

} // namespace

bool PushKeys(ProgramContext &ctx, const QByteArray &keys)
{
    return ctx.desktop().sendKeys(keys, ctx.processes().lastProcessId());
}

void loadedit(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    const FrmOptions &options = ctx.frmOptions();
    int step = 1;
    try {
        const QString editor = options.medf->text();
        if (editor.isEmpty() || !PathHelpers::FileExists(editor)) {
            ctx.msgBox(QStringLiteral("Could not find The Map Editor... Check the Location in the program options "
                                      "setup."),
                       Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error (334)"));
            return;
        }
        const DosView view = CompanionStart::viewFor(ctx, editor);
        if (const QString missing = unreachable(view, {editor, options.med->text()}); !missing.isEmpty()) {
            ctx.msgBox(DosView::noDosFormMessage(missing), Msg::OkOnly, Msg::Exclamation,
                       QStringLiteral("File Error (334)"));
            return;
        }
        if (!lookedForLeftLog(ctx))
            return;
        step = 2;
        keysOff(ctx);
        step = 3;
        main.ls->setText(editor);
        if (!startAlone(ctx, view, step)) {
            keysOn(ctx);
            return;
        }
        step = 6;
        if (OptionControls::ticked(options.sbos))
            PushKeys(ctx, QByteArrayLiteral("{Sleep 1}:g")); // a failure is passed over
        step = 7;
        ctx.system().pause(1000);
        step = 8;
        if (OptionControls::ticked(options.dskeys2)) {
            ctx.msgBox(QStringLiteral("Click `OK` When You Have Finished with the Editor"), Msg::OkOnly,
                       Msg::Information, QStringLiteral("Map Editor Loaded"));
            keysOn(ctx);
        }
        step = 9;
        ctx.mainWindow().FormReset();
        step = 10;
        main.ls->setText(QString());
    } catch (const KivError &error) {
        ctx.reportFault(
            {.location = QStringLiteral("LOED6875"),
             .step = QString::number(step),
             .number = QString::number(error.number()),
             .mayContinue = QStringLiteral("1"),
             .description = error.description(),
             .context = {ctx.buffer().lad() + QStringLiteral("/Editor.bat"), main.ls->text(), options.medf->text()}});
    }
}

void EditMap(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    const FrmOptions &options = ctx.frmOptions();
    int step = 1;
    try {
        const QString editor = options.medf->text();
        if (editor.trimmed().isEmpty() || !PathHelpers::FileExists(editor)) {
            ctx.msgBox(QStringLiteral("Cannot find the Map Editor... Check the Location in the program Options "
                                      "setup. "),
                       Msg::OkOnly, Msg::Exclamation, QStringLiteral("Invalid File"));
            return;
        }
        step = 2;
        const DosView view = CompanionStart::viewFor(ctx, editor);
        const QString map = checkedMap(ctx, view);
        if (map.isEmpty() || !lookedForLeftLog(ctx))
            return;
        step = 4;
        keysOff(ctx);
        step = 5;
        main.ls->setText(CompanionLines::editorLine({editor, options.sbf->text(), map, options.saf->text()}));
        if (!startOnMap(ctx, view, step)) {
            keysOn(ctx);
            return;
        }
        step = 10;
        if (OptionControls::ticked(options.sbos))
            PushKeys(ctx, QByteArrayLiteral("{Sleep 1}:0{Sleep 1}:0{Sleep 1}:0")); // a failure is passed over
        step = 11;
        ctx.msgBox(QStringLiteral("Click OK when you have Finished Editing the Map..."), Msg::OkOnly, Msg::Question,
                   QStringLiteral("Waiting For Editing to Finish"));
        step = 12;
        keysOn(ctx);
        step = 13;
        ctx.mainWindow().FormReset();
        ctx.views().ListView1->RefreshView();
    } catch (const KivError &error) {
        ctx.reportFault({.location = QStringLiteral("EDMA5231"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("1"),
                         .description = error.description(),
                         .context = {QString(), main.umfi->text(), main.ls->text(), QString(), options.medf->text()}});
    }
}

} // namespace EditorLaunch
