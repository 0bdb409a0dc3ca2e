#include "launcher/ShellProg.h"

#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/ProgramContext.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QLineEdit>

namespace ShellProg {

namespace {

using LaunchBatches::BatchInputs;

const QString shellTitle = QStringLiteral("Using Shell to Duke3D");

// The batch character refusal and the missing DOS form, told the way the
// program tells a batch file it cannot create.
QString refusal(const QString &unsafe)
{
    return QStringLiteral("Cannot Create Batch File... This Name holds a Character that a Batch File cannot take "
                          "(& | < > ^ % \"):\r\n") +
           unsafe;
}

QString noDosForm(const QString &folder)
{
    return QStringLiteral("Cannot Create Batch File... This Folder has no MS-DOS Name:\r\n") + folder;
}

// A batch file runs in DOS, where a game built for this system cannot run.
QString notDos(const QString &game)
{
    return QStringLiteral("Cannot Create Batch File... The Game Program is not an MS-DOS Program, so it cannot be "
                          "Loaded from a Batch File. It will be Loaded Directly:\r\n") +
           game;
}

bool writeShell(ProgramContext &ctx, const QStringList &lines)
{
    const QString path = LaunchBatches::shellBatchPath(ctx.buffer().lad());
    try {
        LaunchBatches::writeBatch(path, lines);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("Cannot Create Batch File... Current File May be in Use. ") +
                       Conv::numText(error.number()),
                   Msg::OkOnly, Msg::Exclamation, shellTitle);
        return false;
    }
    ctx.selection().ls->setText(path);
    return true;
}

// The game form (quoted long folder) or the setup form (DOS folder) of
// Shell.bat; a name the batch file cannot take, or a folder it needs without
// a DOS form, is refused before anything is written.
bool writeShellForm(ProgramContext &ctx, bool setup, const QString &launchString)
{
    BatchInputs in = batchInputs(ctx);
    in.launchString = launchString;
    QString refused;
    if (!in.dosGame && !setup)
        refused = notDos(ctx.options().gameProgram());
    else if ((setup || in.dosGame) && in.gameFolderShort.isEmpty())
        refused = noDosForm(in.gameFolder);
    else if (in.dosGame && in.svga && in.noflb.isEmpty())
        refused = noDosForm(in.programFolder);
    else if (LaunchBatches::reloads(in) && in.programFolderShort.isEmpty())
        refused = noDosForm(in.programFolder);
    else if (const QString unsafe = LaunchBatches::unsafeShellText(in); !unsafe.isEmpty())
        refused = refusal(unsafe);
    if (!refused.isEmpty()) {
        ctx.msgBox(refused, Msg::OkOnly, Msg::Exclamation, shellTitle);
        return false;
    }
    return writeShell(ctx, setup ? LaunchBatches::setupBatch(in) : LaunchBatches::gameBatch(in));
}

} // namespace

BatchInputs batchInputs(ProgramContext &ctx)
{
    const FrmOptions &options = ctx.frmOptions();
    const DosView view = ctx.dosView();
    BatchInputs in;
    in.dosGame = !view.hostGame;
    in.launchString = ctx.selection().ls->text();
    in.gameFolder = options.gameFolder();
    in.gameFolderShort = LaunchBatches::dosForm(view, in.gameFolder);
    in.programFolder = ctx.buffer().lad();
    in.programFolderShort = LaunchBatches::dosForm(view, in.programFolder);
    in.editorFolder = options.med->text();
    in.editorFolderShort = LaunchBatches::dosForm(view, in.editorFolder);
    // NOLFB.COM is named by its DOS form in a DOS game's batch file, whether
    // or not it is there (a missing one is warned about before).
    in.noflb = !in.dosGame ? ctx.state().noflb
               : in.programFolderShort.isEmpty()
                   ? QString()
                   : PathRules::windows().join(in.programFolderShort, QStringLiteral("NOLFB.COM"));
    in.pauseBefore = OptionControls::ticked(options.batchpause);
    in.pauseAfter = OptionControls::ticked(options.cpdl);
    in.svga = OptionControls::ticked(options.ChkSVGA);
    in.exitAfterLaunch = OptionControls::ticked(options.exital);
    in.reopen = OptionControls::ticked(options.reopenkiv);
    return in;
}

bool WriteGameBatch(ProgramContext &ctx)
{
    return writeShellForm(ctx, false, ctx.selection().ls->text());
}

bool WriteSetupBatch(ProgramContext &ctx)
{
    return writeShellForm(ctx, true, ctx.selection().ls->text());
}

bool WriteSetupBatch(ProgramContext &ctx, const QString &launchString)
{
    return writeShellForm(ctx, true, launchString);
}

bool WriteEditorBatch(ProgramContext &ctx)
{
    return WriteEditorBatch(ctx, ctx.selection().ls->text());
}

bool WriteEditorBatch(ProgramContext &ctx, const QString &launchString)
{
    BatchInputs in = batchInputs(ctx);
    in.launchString = launchString;
    const QString text = QStringLiteral("Cannot create Batch File to Load The Editor... The Batch File may be in use");
    const QString unsafe = LaunchBatches::unsafeEditorText(in);
    if (!unsafe.isEmpty() || (in.dosGame && in.editorFolderShort.isEmpty())) {
        ctx.msgBox(unsafe.isEmpty() ? noDosForm(in.editorFolder) : refusal(unsafe), Msg::OkOnly, Msg::Critical,
                   QStringLiteral("Editor.bat Error ") + Conv::numText(1) + QLatin1Char('-') +
                       Conv::numText(ErrNo::InvalidCall));
        ctx.launchCycle().DukeFail = true;
        return false;
    }
    try {
        LaunchBatches::writeBatch(LaunchBatches::editorBatchPath(in.programFolder), LaunchBatches::editorBatch(in));
    } catch (const KivError &error) {
        ctx.msgBox(text, Msg::OkOnly, Msg::Critical,
                   QStringLiteral("Editor.bat Error ") + Conv::numText(2) + QLatin1Char('-') +
                       Conv::numText(error.number()));
        ctx.launchCycle().DukeFail = true;
        return false;
    }
    return true;
}

} // namespace ShellProg
