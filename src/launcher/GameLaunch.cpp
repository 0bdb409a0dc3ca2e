#include "launcher/GameLaunch.h"

#include "filedata/DependantRestore.h"
#include "filedata/Dependants.h"
#include "filedata/FrmDependantsData.h"
#include "filedata/FrmProperties.h"
#include "filedata/FrmRestore.h"
#include "filedata/MapProperties.h"
#include "files/FSearch.h"
#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "frame/WebPages.h"
#include "gameoptions/ConfigFiles.h"
#include "gameoptions/FrmDukeOptions.h"
#include "launcher/CompanionStart.h"
#include "launcher/FrmDemoDiag.h"
#include "launcher/FrmLSHistory.h"
#include "launcher/FrmWaiting.h"
#include "launcher/GameFolderCopy.h"
#include "launcher/LaunchRoute.h"
#include "launcher/Screenshots.h"
#include "launcher/ShellProg.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileAttributes.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QToolButton>

namespace GameLaunch {

LaunchRoute::Inputs gatherInputs(ProgramContext &ctx)
{
    const MainSelection &selection = ctx.selection();
    const FrmMain &main = ctx.frmMain();
    const FrmOptions &options = ctx.frmOptions();
    const FrmProperties &properties = ctx.frmProperties();
    LaunchRoute::Inputs in;
    in.umfi = selection.umfi->text();
    in.umdi = selection.umdi->text();
    in.umdf = selection.umdf;
    in.shortumdf = selection.shortumdf->text();
    in.shortumfi = selection.shortumfi->text();
    in.ls = selection.ls->text();

    in.gameFolder = options.gameFolder();
    in.gameProgram = options.gameProgram();
    in.gameVersion = options.gameVersion();
    in.gameVersionText = options.cvno->currentText();
    in.noflb = ctx.state().noflb;
    in.pictureViewer = options.pvdf->text();
    in.pictureViewerFolder = options.pvd->text();
    in.groupLoadNotice = OptionControls::ticked(options.chkGroupLoad);
    in.countLoads = OptionControls::ticked(options.emp);
    in.svga = OptionControls::ticked(options.ChkSVGA);
    in.disableSystemKeys = OptionControls::ticked(options.dskeys1);
    in.shellBatch = OptionControls::ticked(options.usp);
    in.exitAfterLaunch = OptionControls::ticked(options.exital);

    in.copyDependants = properties.chkdfe->isChecked();
    in.optionSet = properties.cmbdoptions->currentIndex();
    in.editLaunchString = main.mnueditls->isChecked();
    in.copyWhenLoading = main.MnuCopyLoading->isChecked();

    in.selectionExists = PathHelpers::FileExists(in.umdf);
    in.gameFolderIsFolder = QFileInfo(in.gameFolder).isDir();
    in.gameProgramExists = PathHelpers::FileExists(in.gameProgram);
    in.noflbExists = PathHelpers::FileExists(in.noflb);
    in.pictureViewerExists = PathHelpers::FileExists(in.pictureViewer);
    // An existing file of that name in another letter case is the one the game finds.
    in.copyTarget = FileSystem::resolveCase(PathRules::host().join(in.gameFolder, in.umfi));
    const QFileInfo target(in.copyTarget);
    in.copyTargetIsFile = target.isFile();
    in.copyTargetTaken = target.isFile() && !target.isHidden();
    // A root folder is held as the empty text.
    const auto folder = [](const QString &path) { return path.isEmpty() ? QStringLiteral("/") : path; };
    in.canonicalGameFolder = QFileInfo(folder(in.gameFolder)).canonicalFilePath();
    in.canonicalSelectionFolder = QFileInfo(folder(in.umdi)).canonicalFilePath();
    in.canonicalSelection = QFileInfo(in.umdf).canonicalFilePath();
    in.canonicalCopyTarget = target.canonicalFilePath();
    const QString groupSource = ctx.launchCycle().OriginalGroupFileLocation;
    in.canonicalGroupSource = groupSource.isEmpty() ? QString() : QFileInfo(folder(groupSource)).canonicalFilePath();
    return in;
}

namespace {

const QString crlf = QStringLiteral("\r\n");

QString folderPath(const QString &folder)
{
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// Makes a folder the program's current folder (a root is held as the empty text).
void makeCurrent(const QString &folder)
{
    if (!QDir::setCurrent(folderPath(folder)))
        throw KivError(ErrNo::PathNotFound, QStringLiteral("Path not found: %1").arg(folderPath(folder)));
}

void startLine(ProgramContext &ctx, const QString &commandLine, const QString &folder)
{
    ctx.processes().startCommandLine(commandLine, folderPath(folder), WindowStyle::NormalFocus);
}

// "Cannot Load The File..." for a start that failed; a start refused for a
// reason the player can mend says that reason instead.
void tellLoadFailure(ProgramContext &ctx, const KivError &error, const QString &launchString)
{
    if (dynamic_cast<const StartRefused *>(&error)) {
        ctx.msgBox(error.description(), Msg::OkOnly, Msg::Exclamation, QStringLiteral("Load Error"));
        return;
    }
    ctx.msgBox(QStringLiteral("Cannot Load The File... ") + crlf + launchString + crlf + error.description(),
               Msg::OkOnly, Msg::Exclamation, QStringLiteral("Load Error ") + QString::number(error.number()));
}

// The short forms follow umdi and umfi through their reactions: writing umfi
// again makes them follow a copy in the game folder.
void followSelection(MainSelection &selection)
{
    const QString name = selection.umfi->text();
    selection.umfi->setText(QString());
    selection.umfi->setText(name);
}

// Takes a copied group file out of the game folder; false when it stays (told).
bool removeGroupCopy(ProgramContext &ctx, const QString &copy, const QString &source)
{
    const auto unable = [&ctx](int number) {
        ctx.msgBox(QStringLiteral("Unable to Remove the Group File..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Delete Error ") + Conv::numText(number));
        return false;
    };
    if (!QFileInfo(source).isFile()) {
        // The player's own file is gone from where it came from: the copy may
        // be the only one left, so it goes to the trash rather than for good.
        const FileOpOutcome removed = ctx.files().remove({copy});
        return removed.result == FileOpOutcome::Failed ? unable(removed.errorNumber) : removed.done();
    }
    if (!FileAttributes::setNormal(copy))
        unable(ErrNo::PermissionDenied);
    if (!QFile::remove(copy))
        return unable(ErrNo::PermissionDenied);
    return true;
}

// The game-folder file the copy replaced comes back from its backup.
bool putBackReplaced(ProgramContext &ctx, const QString &target)
{
    const LaunchCycle &cycle = ctx.launchCycle();
    if (cycle.GroupFileBackup.isEmpty())
        return true;
    const FileOpOutcome back = GameFolderCopy::putBack(ctx, cycle.GroupFileBackup, cycle.GroupFileBackupMade, target);
    if (back.done())
        return true;
    ctx.msgBox(QStringLiteral("Could not Put Back the Original ") + QFileInfo(target).fileName() +
                   QStringLiteral(" in the Duke Nukem Folder... It is Kept at:") + crlf + cycle.GroupFileBackup + crlf +
                   back.message,
               Msg::OkOnly, Msg::Exclamation, QStringLiteral("Restore Error"));
    return false;
}

// The game-folder file the copy replaced stays backed up: the player is told where.
void tellKept(ProgramContext &ctx, const QString &target)
{
    const QString &backup = ctx.launchCycle().GroupFileBackup;
    if (!backup.isEmpty())
        ctx.msgBox(QStringLiteral("The Original ") + QFileInfo(target).fileName() +
                       QStringLiteral(" of the Duke Nukem Folder is Kept at:") + crlf + backup,
                   Msg::OkOnly, Msg::Information, QStringLiteral("Finished With Group File."));
}

// A group file copied for the game goes into the dependant log, with the
// game-folder file it replaced, just before the start: should no clean-up
// follow (the program ends right after the start, or is killed during the
// game), the log's offer at the next start takes it out again and puts the
// original back. When the program ends and the log cannot take it, the
// player is told where the original is kept.
void logGroupCopy(ProgramContext &ctx, bool exiting)
{
    const LaunchCycle &cycle = ctx.launchCycle();
    if (cycle.OriginalGroupFileLocation.isEmpty())
        return;
    const LaunchRoute::Inputs in = gatherInputs(ctx);
    const QString source = PathRules::host().join(cycle.OriginalGroupFileLocation, in.umfi);
    if (!Dependants::logGameFolderCopy(Dependants::inputs(ctx, {}, QString(), source), source, cycle.GroupFileBackup,
                                       exiting) &&
        exiting)
        tellKept(ctx, in.copyTarget);
}

// The player dealt with the copied group file: the log forgets it.
// What is still displaced (a copy that could not be removed, an original
// that could not be put back) stays named.
void unlogGroupCopy(ProgramContext &ctx, const QString &source, const QString &backup)
{
    MessageRequest warning;
    if (!Dependants::forgetGameFolderCopy(ctx.state().dumpfile1, ctx.buffer().lad(), source, backup, warning,
                                          QStringLiteral("File Error ") + Conv::numText(ErrNo::PermissionDenied)))
        ctx.msgBox(warning.text, warning.buttons, warning.icon, warning.title, warning.defaultButton);
}

// The offer to take a group file copied for the launch out of the game
// folder; the game-folder file it replaced then comes back.
void offerGroupRemoval(ProgramContext &ctx)
{
    const LaunchRoute::Inputs in = gatherInputs(ctx);
    if (!LaunchRoute::offersGroupRemoval(in, ctx.launchCycle()))
        return;
    const QString source = PathRules::host().join(ctx.launchCycle().OriginalGroupFileLocation, in.umfi);
    const QString &backup = ctx.launchCycle().GroupFileBackup;
    if (ctx.msgBox(QStringLiteral("Do You Wish to Remove The Group File That Was Copied") + crlf +
                       QStringLiteral("to The Duke Nukem Folder Prior To Playing The Game?"),
                   Msg::YesNo, Msg::Information, QStringLiteral("Finished With Group File.")) != Msg::Yes) {
        tellKept(ctx, in.copyTarget);
        unlogGroupCopy(ctx, source, backup); // kept as the player chose
    } else if (removeGroupCopy(ctx, in.copyTarget, source)) {
        unlogGroupCopy(ctx, source, putBackReplaced(ctx, in.copyTarget) ? backup : QString());
    }
}

// The dependants copied for a launch that does not go ahead are offered back
// at once, so that nothing stays displaced in the game folder.
void offerDependantRestore(ProgramContext &ctx)
{
    if (ctx.dependantLists().LstFilesCopied.isEmpty())
        return;
    FrmMain &main = ctx.frmMain();
    ctx.msgBox(QStringLiteral("KIV will now restore the Dependant Files already Backed up..."), Msg::OkOnly,
               Msg::Information, QStringLiteral("Dependant Files"));
    if (FrmRestore::offer(ctx, main.umfi->text()) == FrmRestore::Yes)
        main.umfi->setText(QString());
}

// What a preparation did that must not outlast a launch that never ran.
void undoPreparation(ProgramContext &ctx)
{
    if (ctx.launchCycle().SystemKeysOff) {
        DisableCtrlAltDelete(ctx, false);
        ctx.launchCycle().SystemKeysOff = false;
    }
    offerDependantRestore(ctx);
}

void abandon(ProgramContext &ctx)
{
    ctx.launchCycle().abandon();
    ctx.buffer().tmp2.clear();
    undoPreparation(ctx);
}

// A launch that was prepared but did not start: the preparation and a copied
// group file are undone, and the flags go back to rest.
void afterFailedStart(ProgramContext &ctx)
{
    undoPreparation(ctx);
    offerGroupRemoval(ctx);
    ctx.launchCycle().putToRest();
}

// A group file copied for a launch that ends before the game starts.
void dropGroupCopy(ProgramContext &ctx)
{
    offerGroupRemoval(ctx);
    ctx.launchCycle().forgetGroupCopy();
}

void copyDependants(ProgramContext &ctx, const LaunchRoute::Inputs &in)
{
    FrmProperties &properties = ctx.frmProperties();
    const Dependants::LaunchCopy copy = Dependants::CopyDependants(
        ctx, Dependants::inputs(ctx, properties.dependantEntries(), properties.tar->text(), in.umdf));
    if (!copy.outcome.dependcopysuccess)
        ctx.launchCycle().dependcopysuccess = false;
    if (copy.outcome.DukeFail)
        ctx.launchCycle().DukeFail = true;
    if (copy.restore == FrmRestore::Yes)
        ctx.selection().umfi->setText(QString());
}

// Steps 11 and 12 of the preparation: the dependants of a map, then of a
// group file. False when the program ended.
bool copySelectionDependants(ProgramContext &ctx, const LaunchRoute::Inputs &in, bool selectedFile, int &step)
{
    const bool copies = LaunchRoute::copiesDependants(in, selectedFile);
    const LaunchRoute::Kind kind = LaunchRoute::kindOf(in.umfi);
    step = 11;
    if (copies && kind == LaunchRoute::Kind::Map)
        copyDependants(ctx, in);
    if (ctx.programEnded())
        return false;
    step = 12;
    if (copies && kind == LaunchRoute::Kind::GroupFile)
        copyDependants(ctx, in);
    return !ctx.programEnded();
}

void copyToClipboard(const QString &launchString)
{
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(launchString);
}

void showWaiting(ProgramContext &ctx)
{
    FrmWaiting waiting(ctx);
    ChromeSupport::centreOnOwner(ctx, waiting);
    ctx.showModal(waiting);
}

// Ends the program right after the start: the main window's unload stores
// its settings; no clean-up runs.
void exitAfterLaunch(ProgramContext &ctx)
{
    logGroupCopy(ctx, true);
    ctx.frmMain().unloadMainWindow();
    if (!ctx.programEnded())
        ctx.endProgram();
}

enum class Go { On, Stop };

Go versionQuestion(ProgramContext &ctx, const LaunchRoute::Inputs &in, const QString &text, const QString &tail,
                   const QString &title)
{
    if (!LaunchRoute::asksVersion(in))
        return Go::On;
    const Msg::Answer answer = ctx.msgBox(text + in.gameVersionText + QStringLiteral(")") + crlf + tail, Msg::YesNo,
                                          Msg::Exclamation, title, 2);
    return answer == Msg::Yes ? Go::On : Go::Stop;
}

// A demo or saved game copied into the game folder, replacing a file there
// only after the player's Yes, and backed up first (see GameFolderCopy). The
// backup is not put back after the game: the game writes its saves and
// recordings there, and what the player made in the game is kept.
bool copyIntoGame(ProgramContext &ctx, const LaunchRoute::Inputs &in, const QString &failure, const QString &title)
{
    if (in.copyTargetTaken)
        FileAttributes::setNormal(in.copyTarget);
    const GameFolderCopy::Outcome copied = GameFolderCopy::intoGame(ctx, {.source = in.umdf,
                                                                          .target = in.copyTarget,
                                                                          .title = title,
                                                                          .asked = in.copyTargetTaken,
                                                                          .olderBackupToTrash = true});
    if (copied.result == GameFolderCopy::Result::Failed && copied.copy.result == FileOpOutcome::Failed)
        ctx.msgBox(failure + copied.copy.message, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Copy Error"));
    if (copied.result != GameFolderCopy::Result::Copied && copied.result != GameFolderCopy::Result::Same)
        return false;
    MainSelection &selection = ctx.selection();
    selection.umdi->setText(in.gameFolder);
    selection.umdf = in.copyTarget;
    followSelection(selection);
    ctx.mainWindow().MakeLaunchString();
    return true;
}

Go demo(ProgramContext &ctx, const LaunchRoute::Inputs &in, bool inGameFolder)
{
    if (versionQuestion(ctx, in,
                        QStringLiteral("This Function may Not Available With Your Version of Duke Nukem... "
                                       "(Currently Set at "),
                        QString(32, QLatin1Char(' ')) + QStringLiteral("Do you want to try loading it anyway?"),
                        QStringLiteral("Open Demo File")) == Go::Stop)
        return Go::Stop;
    if (!inGameFolder) {
        const QString title = QStringLiteral("Copying ") + in.umfi + QStringLiteral(" To Duke Folder");
        if (in.copyTargetTaken) {
            if (ctx.msgBox(QStringLiteral("The Demo File will Be Copied To The Duke Folder...") + crlf + crlf +
                               QString(13, QLatin1Char(' ')) + QStringLiteral("Overwrite Existing Demo File"),
                           Msg::YesNo, Msg::Information, title) != Msg::Yes)
                return Go::Stop;
        } else {
            ctx.msgBox(QStringLiteral("KIV Must Copy the Demo To The Duke Folder..."), Msg::OkOnly, Msg::Information,
                       title);
        }
        if (!copyIntoGame(ctx, in, QStringLiteral("Could not Copy The Demo File Over... "), title))
            return Go::Stop;
    }
    FrmDemoDiag::offer(ctx);
    return Go::On;
}

Go savedGame(ProgramContext &ctx, const LaunchRoute::Inputs &in, bool inGameFolder)
{
    if (versionQuestion(ctx, in,
                        QStringLiteral("This Function is Not Available With Your Version of Duke Nukem... "
                                       "(Currently Set at "),
                        QString(27, QLatin1Char(' ')) + QStringLiteral("Do you want to load anyway?"),
                        QStringLiteral("Open Saved Game")) == Go::Stop)
        return Go::Stop;
    if (!LaunchRoute::savedGameNamed(in.umfi)) {
        ctx.msgBox(QStringLiteral("The SavedGame Filename Must be in the Default Format: Game0.sav - Game9.sav"),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Filename Error"));
        ctx.launchCycle().abandon();
        return Go::Stop;
    }
    if (inGameFolder)
        return Go::On;
    QString text = QStringLiteral("KIV Must Copy The Saved Game To The Duke Folder...");
    if (in.copyTargetTaken)
        text += crlf + QString(13, QLatin1Char(' ')) + QStringLiteral("Overwrite Existing Saved File");
    const QString title = QStringLiteral("Copying ") + in.umfi + QStringLiteral(" To Duke Folder");
    if (ctx.msgBox(text, Msg::OkCancel, Msg::Information, title) != Msg::Ok)
        return Go::Stop;
    return copyIntoGame(ctx, in, QStringLiteral("Could not Copy The Saved Game Over... "), title) ? Go::On : Go::Stop;
}

Go groupFile(ProgramContext &ctx, const LaunchRoute::Inputs &in, bool inGameFolder)
{
    if (in.groupLoadNotice)
        ctx.msgBox(QStringLiteral("If the Duke Nukem 3D Episode to Play Menu does not ") + crlf +
                       QStringLiteral("List This Group File, You will need to try Each Default ") + crlf +
                       QStringLiteral("Episode Until you find the one that start this Group File...") + crlf + crlf +
                       QStringLiteral("(You may Disable this Message in The Program Option Page)"),
                   Msg::OkOnly, Msg::Information, QStringLiteral("Loading Group File"));
    const auto refuse = [&ctx] {
        ctx.launchCycle().abandon();
        ctx.launchCycle().forgetGroupCopy();
        return Go::Stop;
    };
    if (!inGameFolder) {
        const QString title = QStringLiteral("Launching Group File.");
        if (ctx.msgBox(QStringLiteral("KIV Must Copy The Group File to The Duke Nukem Folder First..."), Msg::OkCancel,
                       Msg::Information, title) != Msg::Ok)
            return refuse();
        const GameFolderCopy::Outcome copied = GameFolderCopy::intoGame(ctx, {in.umdf, in.copyTarget, title});
        if (copied.result == GameFolderCopy::Result::Stopped)
            return refuse();
        // Only a copy that really happened is taken out again after the game,
        // and what it replaced put back.
        if (copied.result == GameFolderCopy::Result::Copied) {
            ctx.launchCycle().OriginalGroupFileLocation = in.umdi;
            ctx.launchCycle().GroupFileBackup = copied.backup;
            ctx.launchCycle().GroupFileBackupMade = copied.backupMade;
        }
        if (copied.result == GameFolderCopy::Result::Failed || !PathHelpers::FileExists(in.copyTarget)) {
            if (ctx.msgBox(QStringLiteral("An Error Occured Copying the Group File... Do You Want to Load Anyway?"),
                           Msg::YesNo, Msg::Exclamation, QStringLiteral("File Error")) != Msg::Yes)
                return refuse();
        }
    }
    // The game finds the group file in its own folder: its name there is the
    // one the launch string gives.
    const QString inGame = PathHelpers::GetShortPath(ctx.dosView(), in.copyTarget);
    if (!inGame.isEmpty()) {
        const PathRules &rules = inGame.contains(QLatin1Char('\\')) || inGame.mid(1, 1) == QLatin1String(":")
                                     ? PathRules::windows()
                                     : PathRules::host();
        ctx.selection().shortumfi->setText(rules.fileName(inGame));
    }
    ctx.mainWindow().MakeLaunchString();
    return Go::On;
}

void program(ProgramContext &ctx, const LaunchRoute::Inputs &in)
{
    makeCurrent(in.umdi);
    ctx.buffer().tmp2 = in.ls;
    ctx.frmLSHistory().addtolist();
    makeCurrent(in.umdi);
    try {
        // Started by its path while the launch string is the file itself, so
        // a blank in a folder's name cannot split it into another program.
        if (in.ls == in.umdf)
            ctx.processes().startProgram(in.umdf, {}, folderPath(in.umdi), WindowStyle::NormalFocus);
        else
            startLine(ctx, in.ls, in.umdi);
    } catch (const KivError &error) {
        tellLoadFailure(ctx, error, in.ls);
    }
}

void picture(ProgramContext &ctx, const LaunchRoute::Inputs &in)
{
    if (!in.pictureViewerExists || in.pictureViewer.isEmpty()) {
        ctx.msgBox(QString(11, QLatin1Char(' ')) + QStringLiteral("Cannot Find The Picture Viewer... ") + crlf +
                       QStringLiteral("Please Check The Location in The Program Options Page."),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
        return;
    }
    ctx.buffer().tmp2 = in.ls;
    // An emptied box leaves the string as it was; Cancel stops the start.
    if (in.editLaunchString && CompanionStart::EditLaunchString(ctx) == CompanionStart::Edit::Cancelled)
        return;
    ctx.frmLSHistory().addtolist();
    const QString before = QDir::currentPath();
    try {
        makeCurrent(in.pictureViewerFolder);
    } catch (const KivError &) {
        ctx.msgBox(QStringLiteral("The Picture Viewer Location in The Program Options Page is Not Valid..."),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
        return;
    }
    // The launch string as the edit left it.
    const QString launchString = ctx.selection().ls->text();
    try {
        startLine(ctx, launchString, in.pictureViewerFolder);
    } catch (const KivError &error) {
        tellLoadFailure(ctx, error, launchString);
    }
    QDir::setCurrent(before);
}

// Steps 6 to 10 of the plain game: the start of the prepared launch string.
void startDefaultGame(ProgramContext &ctx, const LaunchRoute::Inputs &prepared, int &step)
{
    step = 6;
    if (prepared.copyWhenLoading)
        copyToClipboard(prepared.ls);
    step = 7;
    try {
        makeCurrent(prepared.gameFolder);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("Cannot Move to the Duke3D Folder... ") + error.description(), Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("File Error ") + Conv::numText(error.number()));
        afterFailedStart(ctx);
        return;
    }
    step = 8;
    try {
        startLine(ctx, prepared.ls, prepared.gameFolder);
    } catch (const KivError &error) {
        if (dynamic_cast<const StartRefused *>(&error))
            ctx.msgBox(error.description(), Msg::OkOnly, Msg::Exclamation,
                       QStringLiteral("File Error ") + Conv::numText(error.number()));
        else
            ctx.msgBox(QStringLiteral("There was an Loading Error... ") + error.description(), Msg::OkOnly,
                       Msg::Exclamation, QStringLiteral("File Error ") + Conv::numText(error.number()));
        afterFailedStart(ctx);
        return;
    }
    step = 9;
    if (prepared.exitAfterLaunch) {
        exitAfterLaunch(ctx);
        return;
    }
    step = 10;
    showWaiting(ctx);
}

// Steps 1 to 3 of the launch of the selected file: a refusal is told, and
// true is returned.
bool refused(ProgramContext &ctx, const LaunchRoute::Inputs &in, LaunchRoute::Refusal refusal, int &step)
{
    if (refusal == LaunchRoute::Refusal::NothingSelected) {
        ctx.msgBox(QStringLiteral("    There is no File Selected...   "), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Loading Error"));
        return true;
    }
    step = 2;
    if (refusal == LaunchRoute::Refusal::SelectionGone) {
        ctx.msgBox(QStringLiteral("That Folder/File no longer exists..."), Msg::OkOnly, Msg::Exclamation, in.umfi);
        return true;
    }
    step = 3;
    if (refusal == LaunchRoute::Refusal::GameFolderInvalid) {
        ctx.msgBox(QStringLiteral("The Duke Nukem Path Location in the Program Options Page is not Valid..."),
                   Msg::OkOnly, Msg::Exclamation, in.gameFolder);
        return true;
    }
    return false;
}

// A demo or group file that the game would be given by its name in the game
// folder, where a DOS game reaches only 8.3 names, is refused before it is
// copied there: the copy would serve no launch and stay behind.
bool refusedBeforeCopy(ProgramContext &ctx, const LaunchRoute::Inputs &in, const LaunchRoute::Route &route)
{
    const bool namedInGame = route.kind == LaunchRoute::Kind::Demo || route.kind == LaunchRoute::Kind::GroupFile;
    if (!namedInGame || route.inGameFolder || ctx.dosView().hostGame ||
        DosView::isDosName(QFileInfo(in.copyTarget).fileName()))
        return false;
    ctx.msgBox(DosView::noDosFormMessage(in.copyTarget), Msg::OkOnly, Msg::Exclamation, QStringLiteral("Load Error"));
    return true;
}

// The common part of a game launch on the selected file.
void startGame(ProgramContext &ctx, const LaunchRoute::Inputs &in, int &step)
{
    FrmProperties &properties = ctx.frmProperties();
    step = 50;
    makeCurrent(in.gameFolder);
    step = 51;
    if (!LaunchRoute::startFindsProgram(in)) {
        ctx.msgBox(QString(11, QLatin1Char(' ')) +
                       QStringLiteral("Cannot Find The Duke3D.exe File... Please Check The Location in The Program "
                                      "Options Page."),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error 916"));
        ctx.launchCycle().RanDuke = false;
        dropGroupCopy(ctx);
        return;
    }
    step = 52;
    properties.chkdfe->setChecked(false);
    step = 53;
    LoadDukeSetup(ctx, true);
    if (ctx.programEnded())
        return;
    step = 54;
    if (!LaunchRoute::starts(ctx.launchCycle())) {
        dropGroupCopy(ctx);
        return;
    }
    // The preparation set the launch string and the map's properties.
    const LaunchRoute::Inputs prepared = gatherInputs(ctx);
    step = 55;
    if (prepared.copyWhenLoading)
        copyToClipboard(prepared.ls);
    step = 56;
    logGroupCopy(ctx, false);
    try {
        startLine(ctx, prepared.ls, prepared.gameFolder);
    } catch (const KivError &error) {
        ctx.launchCycle().RanDuke = false;
        tellLoadFailure(ctx, error, prepared.ls);
        afterFailedStart(ctx);
        return;
    }
    step = 57;
    if (prepared.exitAfterLaunch) {
        exitAfterLaunch(ctx);
        return;
    }
    step = 58;
    ctx.launchCycle().RanDuke = true;
    step = 59;
    if (LaunchRoute::loadsOptionSet(prepared))
        ctx.frmDukeOptions().LoadDOFromReg();
    step = 60;
    ctx.system().pause(2000);
    step = 61;
    showWaiting(ctx);
}

} // namespace

QString svgaWarningText(const QString &site)
{
    return QStringLiteral("Cannot find the File `NOLFB.COM`. Vesa/SVGA modes ") + crlf +
           QStringLiteral("will not be Enabled. This File Must be at the Location") + crlf +
           QStringLiteral("Above. Visit ") + site + QStringLiteral(" Download") + crlf +
           QStringLiteral(" Page if  you Need to Download and Install This File.        ") + crlf +
           QStringLiteral("\r") + QStringLiteral("If you Want to Disable Vesa Mode, Uncheck the `Enable ") + crlf +
           QStringLiteral("SVGA  Mode` in the Program Options Page and Select ") + crlf +
           QStringLiteral("a Normal Screen Mode from the Duke Setup Program. ");
}

void SubDukeNotFound(ProgramContext &ctx)
{
    ctx.msgBox(QStringLiteral("Cannot Find the Duke3D Program... Check The location in the Program Options Page"),
               Msg::OkOnly, Msg::Exclamation, ctx.options().gameProgram());
}

void LoadDukeSetup(ProgramContext &ctx, bool selectedFile)
{
    Buffer &buffer = ctx.buffer();
    int step = 1;
    LaunchRoute::Inputs in = gatherInputs(ctx);
    const QString kind = LaunchRoute::kindText(in.umfi);
    try {
        buffer.tmp2 = ModeWord::runduke;
        step = 2;
        ctx.launchCycle().begin();
        step = 4;
        if (!LaunchRoute::preparationFindsProgram(in)) {
            SubDukeNotFound(ctx);
            abandon(ctx);
            return;
        }
        step = 5;
        if (LaunchRoute::warnsSvga(in))
            ctx.msgBox(svgaWarningText(WebPages::webAddress(QStringLiteral("home"))), Msg::OkOnly, Msg::Exclamation,
                       QStringLiteral("File not Found:  ") + in.noflb);
        step = 7;
        if (in.editLaunchString)
            ctx.mainWindow().EditLaunchString();
        step = 8;
        if (ctx.launchCycle().DukeFail) {
            abandon(ctx);
            return;
        }
        step = 9;
        if (LaunchRoute::countsLoad(in, selectedFile)) {
            MapProperties::loadprops(ctx);
            if (ctx.programEnded())
                return;
            MapProperties::IncreaseLoad(ctx);
            in = gatherInputs(ctx); // the map's properties are in the dialog now
        }
        step = 10;
        ctx.frmLSHistory().addtolist();
        if (!copySelectionDependants(ctx, in, selectedFile, step))
            return;
        step = 13;
        if (!ctx.launchCycle().dependcopysuccess) {
            abandon(ctx);
            return;
        }
        step = 14;
        buffer.scandate = Conv::dateTimeText(ctx.system().now());
        buffer.shotscanFolder = in.gameFolder;
        step = 15;
        if (in.disableSystemKeys) {
            DisableCtrlAltDelete(ctx, true);
            ctx.launchCycle().SystemKeysOff = true;
        }
        step = 16;
        filecoms::CheckConfigFiles(ctx);
        step = 17;
        if (in.shellBatch)
            ShellProg::WriteGameBatch(ctx);
        step = 18;
        if (LaunchRoute::abandons(ctx.launchCycle()))
            abandon(ctx);
    } catch (const KivError &error) {
        reportPreparationFault(ctx, step, error, kind);
    }
}

void reportPreparationFault(ProgramContext &ctx, int step, const KivError &error, const QString &kind)
{
    Buffer &buffer = ctx.buffer();
    ctx.reportFault({.location = QStringLiteral("LDSU1340"),
                     .step = QString::number(step),
                     .number = QString::number(error.number()),
                     .description = error.description(),
                     .context = {ctx.selection().umfi->text(), buffer.scandate, kind, ctx.options().gameProgram(),
                                 buffer.lad() + QStringLiteral("/Shell.exe")}});
}

void DisableCtrlAltDelete(ProgramContext &ctx, bool disabled)
{
    SystemInfo &system = ctx.system();
    if (!system.canSwitchSystemKeys())
        return; // the system refuses: passed over, as every failure here is
    try {
        system.setSystemKeysDisabled(disabled);
    } catch (const KivError &) {
        // passed over
    }
}

void SRecord(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    Buffer &buffer = ctx.buffer();
    if (buffer.sb2 == QLatin1String("1")) {
        buffer.sb2 = QStringLiteral("0");
        main.sw3->setIcon(main.rec2);
        buffer.rec.clear();
        main.record->setChecked(false);
    } else if (buffer.sb2 == QLatin1String("0")) {
        buffer.sb2 = QStringLiteral("1");
        main.sw3->setIcon(main.rec1);
        buffer.rec = QStringLiteral(" /r");
        main.record->setChecked(true);
    } else {
        return;
    }
    ctx.frmDukeOptions().MakeCommandLine();
    main.MakeLaunchString();
}

void loadmap(ProgramContext &ctx)
{
    int step = 1;
    LaunchRoute::Inputs in = gatherInputs(ctx);
    try {
        const LaunchRoute::Route route = LaunchRoute::route(in);
        if (refused(ctx, in, route.refusal, step))
            return;
        step = 4;
        if (route.kind == LaunchRoute::Kind::Program) {
            step = 20;
            program(ctx, in);
            return;
        }
        if (route.kind == LaunchRoute::Kind::Picture) {
            step = 30;
            picture(ctx, in);
            return;
        }
        step = 10;
        if (refusedBeforeCopy(ctx, in, route))
            return;
        if (route.startsGame && !lookForLeftLog(ctx))
            return;
        Go go = Go::Stop;
        if (route.kind == LaunchRoute::Kind::Demo)
            go = demo(ctx, in, route.inGameFolder);
        else if (route.kind == LaunchRoute::Kind::SavedGame)
            go = savedGame(ctx, in, route.inGameFolder);
        else if (route.kind == LaunchRoute::Kind::GroupFile)
            go = groupFile(ctx, in, route.inGameFolder);
        else if (route.kind == LaunchRoute::Kind::Map)
            go = Go::On;
        if (go == Go::Stop)
            return;
        if (route.kind != LaunchRoute::Kind::Map)
            in = gatherInputs(ctx); // a copy into the game folder moved the selection
        step = 40;
        // What the game is given must have a name in its view of the files
        // (a DOS game reaches only 8.3 names): refused here, clearly.
        if (LaunchRoute::nameForGame(in, route.kind).isEmpty()) {
            ctx.msgBox(DosView::noDosFormMessage(route.kind == LaunchRoute::Kind::GroupFile ? in.copyTarget : in.umdf),
                       Msg::OkOnly, Msg::Exclamation, QStringLiteral("Load Error"));
            dropGroupCopy(ctx);
            return;
        }
        startGame(ctx, in, step);
    } catch (const KivError &error) {
        ctx.launchCycle().RanDuke = false;
        ctx.reportFault({.location = QStringLiteral("LOMA7581"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("1"),
                         .description = error.description()});
    }
}

void loaddefaultduke(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    const QString gameFolder = ctx.options().gameFolder();
    int step = 1;
    try {
        try {
            makeCurrent(gameFolder);
        } catch (const KivError &) {
            ctx.msgBox(QStringLiteral("Cannot move to Duke Nukem Folder... Check the Location is Valid in the Proram "
                                      "Options Page..."),
                       Msg::OkOnly, Msg::Exclamation, gameFolder);
            return;
        }
        if (!lookForLeftLog(ctx))
            return;
        step = 2;
        ctx.frmProperties().chkdfe->setChecked(false);
        step = 3;
        if (main.LoadDefaultLS.isEmpty()) {
            // Built by the rule of the small toolbar's first button when no
            // mouse has passed over it yet.
            ctx.frmDukeOptions().MakeCommandLine();
            main.LoadDefaultLS =
                ctx.frmOptions().PF->text() + ctx.buffer().sww2 + ctx.buffer().rec + ctx.state().CaptureFilename;
        }
        main.ls->setText(main.LoadDefaultLS);
        step = 4;
        LoadDukeSetup(ctx, false);
        if (ctx.programEnded())
            return;
        step = 5;
        if (ctx.launchCycle().DukeFail) {
            ctx.launchCycle().dismiss();
            return;
        }
        startDefaultGame(ctx, gatherInputs(ctx), step);
    } catch (const KivError &error) {
        QString treeFolder;
        try {
            treeFolder = main.FolderTree1->SelectedNodePath();
        } catch (const KivError &) {
        }
        ctx.reportFault({.location = QStringLiteral("F1LD5431"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("1"),
                         .description = error.description(),
                         .context = {main.ls->text(), gameFolder, ctx.frmOptions().PF->text(), treeFolder}});
    }
}

void JustRan(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    Buffer &buffer = ctx.buffer();
    int step = 2;
    try {
        offerGroupRemoval(ctx);
        step = 3;
        main.repaint();
        step = 4;
        if (ctx.frmProperties().chkdfe->isChecked() && FrmRestore::offer(ctx, main.umfi->text()) == FrmRestore::Yes)
            main.umfi->setText(QString());
        step = 5;
        if (buffer.sb2 == QLatin1String("1"))
            SRecord(ctx);
        step = 6;
        if (OptionControls::ticked(ctx.frmOptions().det))
            Screenshots::FindNewScreenshots(ctx);
        step = 7;
        DisableCtrlAltDelete(ctx, false);
        ctx.launchCycle().SystemKeysOff = false;
        step = 8;
        if (main.mnucaptureload->isChecked())
            main.ViewCapture();
        step = 9;
        ctx.launchCycle().putToRest();
        main.IgnoreLongLS = false;
        step = 10;
        if (buffer.sfvis == QLatin1String("1"))
            ctx.fSearch().showAgain();
        step = 11;
        if (ctx.state().viewmode == QLatin1String("1"))
            main.ListView1->RefreshView();
        else if (ctx.state().viewmode == QLatin1String("2"))
            main.FavFile1->RefreshView();
        step = 12;
        main.ls->setText(QString());
    } catch (const KivError &error) {
        ctx.reportFault({.location = QStringLiteral("FAJR7431"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .description = error.description()});
    }
}

bool lookForLeftLog(ProgramContext &ctx)
{
    FrmDependantsData::offerBeforeLaunch(ctx);
    return !ctx.programEnded();
}

void copySelectionDependants(ProgramContext &ctx)
{
    copyDependants(ctx, gatherInputs(ctx));
}

void abandonPreparation(ProgramContext &ctx)
{
    abandon(ctx);
}

void undoFailedStart(ProgramContext &ctx)
{
    afterFailedStart(ctx);
}

void waitForGame(ProgramContext &ctx)
{
    showWaiting(ctx);
}

void exitAfterStart(ProgramContext &ctx)
{
    exitAfterLaunch(ctx);
}

} // namespace GameLaunch
