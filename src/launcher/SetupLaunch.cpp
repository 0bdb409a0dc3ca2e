#include "launcher/SetupLaunch.h"

#include "filedata/Dependants.h"
#include "filedata/FrmProperties.h"
#include "filedata/MapProperties.h"
#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "frame/ProgramState.h"
#include "frame/WebPages.h"
#include "gameoptions/ConfigFiles.h"
#include "launcher/CompanionLines.h"
#include "launcher/CompanionStart.h"
#include "launcher/FrmLSHistory.h"
#include "launcher/GameFolderCopy.h"
#include "launcher/GameLaunch.h"
#include "launcher/ShellProg.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>

namespace SetupLaunch {

namespace {

const QString crlf = QStringLiteral("\r\n");

enum class Answer { None, Yes, No, Cancel };

bool isMapOrGroup(const QString &kind)
{
    return kind == QLatin1String(".MAP") || kind == QLatin1String(".GRP");
}

// A path the setup program cannot be given: said before anything is written.
void refuseNoDosForm(ProgramContext &ctx, const QString &path)
{
    ctx.msgBox(DosView::noDosFormMessage(path), Msg::OkOnly, Msg::Exclamation, QStringLiteral("Load Error"));
}

// "Setup.exe ..." with the selection, or the Yes/No/Cancel question before it.
Answer ask(ProgramContext &ctx)
{
    const QString file = ctx.selection().umfi->text();
    const QString text = isMapOrGroup(file.right(4).toUpper())
                             ? QStringLiteral("Passing ") + file + QStringLiteral(" To Setup") + crlf + crlf +
                                   QStringLiteral("Are You Using Setup To Load This Map Into Duke Nukem?") + crlf +
                                   crlf + QStringLiteral("Right-Clicking the `Load Setup` Icon will Auto answer `No`.")
                             : QStringLiteral("Are You Going Use Setup To Launch a Duke Nukem game?") + crlf + crlf +
                                   QStringLiteral("You can Right-Click the `Load Setup` Icon to Auto answer `No`).");
    switch (ctx.msgBox(text, Msg::YesNoCancel, Msg::Question, QStringLiteral("Loading Setup"))) {
    case Msg::Yes:
        return Answer::Yes;
    case Msg::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

// The group file into the game folder under its own name (see GameFolderCopy).
bool copyGroupFile(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    const QString target = Dependants::gamePath(ctx.options().gameFolder(), main.umfi->text().trimmed());
    const GameFolderCopy::Outcome copied =
        GameFolderCopy::intoGame(ctx, {main.umdf, target, QStringLiteral("Parsing Group File to Setup.exe")});
    if (copied.result == GameFolderCopy::Result::Failed)
        ctx.msgBox(QStringLiteral("Cannot Copy Group File to the Duke Nukem Folder... Error ") +
                   Conv::numText(copied.copy.errorNumber));
    return copied.result == GameFolderCopy::Result::Copied || copied.result == GameFolderCopy::Result::Same;
}

// The file last picked in a file list becomes the selection for the time of
// the preparation: in the explorer the tree's folder and that name, in the
// favorites the chosen entry's target.
void pickRemembered(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    const PathRules &host = PathRules::host();
    if (ctx.state().viewmode == QLatin1String("2")) {
        const QString target = main.umdf;
        main.umdi->setText(host.folder(target));
        main.umfi->setText(host.fileName(target));
        main.umdf = target;
        return;
    }
    const FolderView *tree = ctx.views().FolderTree1;
    if (tree->hasSelectedNode())
        main.umdi->setText(tree->SelectedNodePath());
    main.umfi->setText(main.MapFileSetupBU);
    main.umdf = host.join(main.umdi->text(), main.umfi->text());
}

struct Selection {
    QString umfi, umdi, umdf;
};

Selection saved(const MainSelection &main)
{
    return {main.umfi->text(), main.umdi->text(), main.umdf};
}

void restore(MainSelection &main, const Selection &selection)
{
    main.umfi->setText(selection.umfi);
    main.umdi->setText(selection.umdi);
    main.umdf = selection.umdf;
}

// The preparation gives up: the selection comes back and what it did is
// undone (system keys, copied dependants).
void giveUp(ProgramContext &ctx, const Selection &selection)
{
    restore(ctx.selection(), selection);
    GameLaunch::abandonPreparation(ctx);
}

// How the launch string starts: a path (the plain setup program, Shell.bat)
// by that path, the setup command line by the game folder's Setup.exe.
CompanionStart::Plan startPlan(ProgramContext &ctx)
{
    const QString line = ctx.selection().ls->text();
    if (QFileInfo(line).isFile())
        return CompanionStart::pathPlan(line);
    return {ctx.state().DefaultSetup, QString(), {}, false};
}

// A start that does not happen after a Yes: the preparation is put back.
bool notStarted(ProgramContext &ctx, Answer answer)
{
    if (answer == Answer::Yes)
        GameLaunch::undoFailedStart(ctx);
    return false;
}

// Steps 6 to 11: Shell.bat, the edit box, the history, the start. False when
// the start does not happen (told); a prepared launch is then put back.
bool startSetup(ProgramContext &ctx, Answer answer, int &step)
{
    MainSelection &main = ctx.selection();
    const QString folder = ctx.options().gameFolder();
    step = 6;
    CompanionStart::makeCurrent(folder);
    step = 7;
    if (OptionControls::ticked(ctx.frmOptions().ChkShellSetup)) {
        const DosView view = CompanionStart::viewFor(ctx, ctx.state().DefaultSetup);
        ShellProg::WriteSetupBatch(ctx, CompanionStart::batchLine(view, main.ls->text(), ctx.state().DefaultSetup));
        CompanionStart::makeCurrent(ctx.buffer().lad());
    }
    step = 8;
    if (CompanionStart::editBeforeLaunch(ctx) && !EditSetupLaunchString(ctx))
        return notStarted(ctx, answer);
    step = 9;
    ctx.frmLSHistory().addtolist();
    step = 10;
    CompanionStart::makeCurrent(folder);
    step = 11;
    try {
        CompanionStart::start(ctx, main.ls->text(), startPlan(ctx), folder);
    } catch (const KivError &error) {
        const bool refused = dynamic_cast<const StartRefused *>(&error);
        ctx.msgBox(refused ? error.description()
                           : QStringLiteral("There was an error loading the Setup Program... Check The Location "
                                            "Settings in The program options Page"),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(error.number()));
        return notStarted(ctx, answer);
    }
    return true;
}

// Steps 3 to 5: the plain setup program, or the question and what it leads
// to. Cancel when nothing is to start.
Answer chooseLine(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    if (!OptionControls::ticked(ctx.frmOptions().pass) || ctx.buffer().tmp5 == ModeWord::RCSUL) {
        main.ls->setText(ctx.state().DefaultSetup);
        return Answer::None;
    }
    const Answer answer = ask(ctx);
    if (answer == Answer::Cancel)
        return answer;
    if (answer == Answer::No) {
        main.ls->setText(ctx.state().DefaultSetup);
    } else {
        if (!DoSetupLS(ctx))
            return Answer::Cancel;
        LoadSetupSetup(ctx);
        if (ctx.programEnded() || !ctx.launchCycle().DukeLoading || ctx.launchCycle().DukeFail)
            return Answer::Cancel;
    }
    if (CompanionStart::copyWhenLoading(ctx)) {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(main.ls->text());
    }
    return answer;
}

} // namespace

void loadsetup(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    int step = 1;
    try {
        ctx.launchCycle().RanDuke = false;
        main.ls->setText(QString());
        step = 2;
        if (!PathHelpers::FileExists(ctx.state().DefaultSetup)) {
            ctx.msgBox(QStringLiteral("Cannot Find the Setup program (setup.exe)... Please Check The Duke3D Program "
                                      "Location in the `Program Options` page is Correct"),
                       Msg::OkOnly, Msg::Exclamation,
                       PathRules::host().join(ctx.options().gameFolder(), QStringLiteral("Setup.exe")));
            return;
        }
        if (!GameLaunch::lookForLeftLog(ctx))
            return;
        step = 3;
        const Answer answer = chooseLine(ctx);
        if (answer == Answer::Cancel || !startSetup(ctx, answer, step))
            return;
        step = 12;
        if (OptionControls::ticked(ctx.frmOptions().exital) &&
            (ctx.buffer().tmp5 == ModeWord::RCSUL || answer == Answer::Yes)) {
            GameLaunch::exitAfterStart(ctx);
            return;
        }
        step = 13;
        if (answer == Answer::Yes)
            GameLaunch::waitForGame(ctx);
    } catch (const KivError &error) {
        ctx.reportFault({.location = QStringLiteral("LOSU6345"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("1"),
                         .description = error.description(),
                         .context = {main.ls->text(), ctx.options().gameFolder(), QString(), main.umfi->text()}});
    }
}

void LoadSetupSetup(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    FrmOptions &options = ctx.frmOptions();
    Buffer &buffer = ctx.buffer();
    const Selection before = saved(main);
    int step = 1;
    QString kind;
    try {
        buffer.tmp2 = ModeWord::runduke;
        ctx.launchCycle().begin();
        step = 2;
        kind = main.MapFileSetupBU.right(4).toUpper();
        step = 3;
        pickRemembered(ctx);
        step = 4;
        if (OptionControls::ticked(options.ChkSVGA) && !PathHelpers::FileExists(ctx.state().noflb))
            ctx.msgBox(GameLaunch::svgaWarningText(WebPages::webAddress(QStringLiteral("home"))), Msg::OkOnly,
                       Msg::Exclamation, QStringLiteral("File not Found:  ") + ctx.state().noflb);
        step = 6;
        // An emptied or cancelled box ends the preparation here, before the
        // load count, the dependants or the system keys.
        if (CompanionStart::editBeforeLaunch(ctx) &&
            CompanionStart::EditLaunchString(ctx) != CompanionStart::Edit::Edited) {
            giveUp(ctx, before);
            return;
        }
        step = 7;
        if (OptionControls::ticked(options.emp) && isMapOrGroup(kind)) {
            MapProperties::loadprops(ctx);
            if (ctx.programEnded())
                return;
            MapProperties::IncreaseLoad(ctx);
        }
        step = 8;
        if (ctx.frmProperties().chkdfe->isChecked() && isMapOrGroup(kind))
            GameLaunch::copySelectionDependants(ctx);
        if (ctx.programEnded())
            return;
        step = 9;
        if (!ctx.launchCycle().dependcopysuccess) {
            giveUp(ctx, before);
            return;
        }
        step = 10;
        buffer.scandate = Conv::dateTimeText(ctx.system().now());
        buffer.shotscanFolder = ctx.options().gameFolder();
        step = 11;
        if (OptionControls::ticked(options.dskeys1)) {
            GameLaunch::DisableCtrlAltDelete(ctx, true);
            ctx.launchCycle().SystemKeysOff = true;
        }
        step = 12;
        filecoms::CheckConfigFiles(ctx);
        step = 13;
        restore(main, before);
        if (ctx.launchCycle().DukeFail || !ctx.launchCycle().dependcopysuccess)
            giveUp(ctx, before);
    } catch (const KivError &error) {
        GameLaunch::reportPreparationFault(ctx, step, error, kind);
    }
}

bool DoSetupLS(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    int step = 1;
    try {
        const DosView view = CompanionStart::viewFor(ctx, ctx.state().DefaultSetup);
        CompanionLines::SetupInputs in;
        in.kind = PathHelpers::FileKind(main.umdf);
        in.cmd = ctx.frmOptions().cmd->text();
        in.sww1 = ctx.buffer().sww1;
        in.rec = ctx.buffer().rec;
        if (in.kind == QLatin1String(".MAP")) {
            in.map = view.shortPath(main.umdf);
            if (in.map.isEmpty()) {
                refuseNoDosForm(ctx, main.umdf);
                return false;
            }
        } else if (in.kind == QLatin1String(".GRP")) {
            step = 2;
            in.groupName = main.umfi->text();
            if (!view.hostGame && !DosView::isDosName(in.groupName.trimmed())) {
                refuseNoDosForm(ctx, PathRules::host().join(ctx.options().gameFolder(), in.groupName.trimmed()));
                return false;
            }
            if (!CompanionStart::sameFolder(main.umdi->text(), ctx.options().gameFolder())) {
                if (ctx.msgBox(QStringLiteral("The Group File Must be Copied to the Duke Nukem Folder First"),
                               Msg::OkCancel, Msg::Question,
                               QStringLiteral("Parsing Group File to Setup.exe")) != Msg::Ok)
                    return false;
                step = 3;
                if (!copyGroupFile(ctx))
                    return false;
            }
        }
        step = 4;
        main.ls->setText(CompanionLines::setupLine(in));
        return true;
    } catch (const KivError &error) {
        ctx.reportFault({.location = QStringLiteral("DSULl7431"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("1"),
                         .description = error.description()});
        return false;
    }
}

bool EditSetupLaunchString(ProgramContext &ctx)
{
    return CompanionStart::editBox(ctx, QStringLiteral("Edit Setup Launch String"),
                                   QStringLiteral("The New Launch String will Load Immediately...\r\n"
                                                  "NOTE: It is not Recommended to Change the File that is about to "
                                                  "Load.")) != CompanionStart::Edit::Cancelled;
}

} // namespace SetupLaunch
