#include "launcher/GameLaunch.h"

#include "filedata/Dependants.h"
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

// Whether two folders are the same folder. Their texts are not enough: the
// host tells letter case apart, and one folder has many spellings (a
// trailing separator, a link); a file of one of them copied "into" the other
// would be copied onto itself.
bool sameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(folderPath(a)).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(folderPath(b)).canonicalFilePath();
}

bool samePlace(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// A file the directory search of the program finds: not hidden.
bool plainFileAt(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

// Where a file of the selection goes in the game folder (an existing file of
// that name in another letter case is the one the game finds).
QString copyTarget(ProgramContext &ctx)
{
    return FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), ctx.frmMain().umfi->text()));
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
void followSelection(FrmMain &main)
{
    const QString name = main.umfi->text();
    main.umfi->setText(QString());
    main.umfi->setText(name);
}

// The offer to take a group file copied for the launch out of the game folder.
void offerGroupRemoval(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    const QString from = ctx.launchCycle().OriginalGroupFileLocation;
    if (from.isEmpty() || sameFolder(from, ctx.options().gameFolder()))
        return;
    const QString copy = copyTarget(ctx);
    if (!PathHelpers::FileExists(copy))
        return;
    if (ctx.msgBox(QStringLiteral("Do You Wish to Remove The Group File That Was Copied") + crlf +
                       QStringLiteral("to The Duke Nukem Folder Prior To Playing The Game?"),
                   Msg::YesNo, Msg::Information, QStringLiteral("Finished With Group File.")) != Msg::Yes)
        return;
    const QString source = PathRules::host().join(from, main.umfi->text());
    const auto unable = [&ctx](int number) {
        ctx.msgBox(QStringLiteral("Unable to Remove the Group File..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Delete Error ") + Conv::numText(number));
    };
    if (!QFileInfo(source).isFile()) {
        // The player's own file is gone from where it came from: the copy may
        // be the only one left, so it goes to the trash rather than for good.
        const FileOpOutcome removed = ctx.files().remove({copy});
        if (removed.result == FileOpOutcome::Failed)
            unable(removed.errorNumber);
        return;
    }
    if (!FileAttributes::setNormal(copy))
        unable(ErrNo::PermissionDenied);
    if (!QFile::remove(copy))
        unable(ErrNo::PermissionDenied);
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
    ctx.launchCycle().OriginalGroupFileLocation.clear();
}

void copyDependants(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    FrmProperties &properties = ctx.frmProperties();
    const Dependants::LaunchCopy copy = Dependants::CopyDependants(
        ctx, Dependants::inputs(ctx, properties.dependantEntries(), properties.tar->text(), main.umdf));
    if (!copy.outcome.dependcopysuccess)
        ctx.launchCycle().dependcopysuccess = false;
    if (copy.outcome.DukeFail)
        ctx.launchCycle().DukeFail = true;
    if (copy.restore == FrmRestore::Yes)
        main.umfi->setText(QString());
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
    ctx.frmMain().unloadMainWindow();
    if (!ctx.programEnded())
        ctx.endProgram();
}

// The name of the selection that the launch string hands the game, which
// must exist in the game's view of the files (its DOS form for a DOS game).
QString gameName(FrmMain &main, const QString &kind)
{
    if (kind == QLatin1String(".MAP") || kind == QLatin1String(".DMO"))
        return main.shortumdf->text();
    if (kind == QLatin1String(".GRP"))
        return main.shortumfi->text();
    return QStringLiteral("-"); // a saved game is named by its slot alone
}

enum class Go { On, Stop };

Go versionQuestion(ProgramContext &ctx, const QString &text, const QString &tail, const QString &title)
{
    const QComboBox *version = ctx.frmOptions().cvno;
    if (version->currentIndex() >= 4)
        return Go::On;
    const Msg::Answer answer = ctx.msgBox(text + version->currentText() + QStringLiteral(")") + crlf + tail, Msg::YesNo,
                                          Msg::Exclamation, title, 2);
    return answer == Msg::Yes ? Go::On : Go::Stop;
}

// A demo or saved game copied into the game folder, replacing a file there
// only after the player's Yes. The file layer keeps the old file until the
// copy is in place, and takes the copy back on a failure.
bool copyIntoGame(ProgramContext &ctx, bool replacing, const QString &failure)
{
    FrmMain &main = ctx.frmMain();
    const QString target = copyTarget(ctx);
    if (replacing)
        FileAttributes::setNormal(target);
    const FileOpOutcome copied = ctx.files().copy({{main.umdf, target}}, !replacing);
    if (!copied.done()) {
        if (copied.result == FileOpOutcome::Failed)
            ctx.msgBox(failure + copied.message, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Copy Error"));
        return false;
    }
    main.umdi->setText(ctx.options().gameFolder());
    main.umdf = target;
    followSelection(main);
    main.MakeLaunchString();
    return true;
}

Go demo(ProgramContext &ctx, bool inGameFolder)
{
    if (versionQuestion(ctx,
                        QStringLiteral("This Function may Not Available With Your Version of Duke Nukem... "
                                       "(Currently Set at "),
                        QString(32, QLatin1Char(' ')) + QStringLiteral("Do you want to try loading it anyway?"),
                        QStringLiteral("Open Demo File")) == Go::Stop)
        return Go::Stop;
    FrmMain &main = ctx.frmMain();
    if (!inGameFolder) {
        const QString title = QStringLiteral("Copying ") + main.umfi->text() + QStringLiteral(" To Duke Folder");
        const bool there = plainFileAt(copyTarget(ctx));
        if (there) {
            if (ctx.msgBox(QStringLiteral("The Demo File will Be Copied To The Duke Folder...") + crlf + crlf +
                               QString(13, QLatin1Char(' ')) + QStringLiteral("Overwrite Existing Demo File"),
                           Msg::YesNo, Msg::Information, title) != Msg::Yes)
                return Go::Stop;
        } else {
            ctx.msgBox(QStringLiteral("KIV Must Copy the Demo To The Duke Folder..."), Msg::OkOnly, Msg::Information,
                       title);
        }
        if (!copyIntoGame(ctx, there, QStringLiteral("Could not Copy The Demo File Over... ")))
            return Go::Stop;
    }
    FrmDemoDiag::offer(ctx);
    return Go::On;
}

Go savedGame(ProgramContext &ctx, bool inGameFolder)
{
    if (versionQuestion(ctx,
                        QStringLiteral("This Function is Not Available With Your Version of Duke Nukem... "
                                       "(Currently Set at "),
                        QString(27, QLatin1Char(' ')) + QStringLiteral("Do you want to load anyway?"),
                        QStringLiteral("Open Saved Game")) == Go::Stop)
        return Go::Stop;
    FrmMain &main = ctx.frmMain();
    const QString name = main.umfi->text().toUpper();
    if (!name.startsWith(QLatin1String("GAME")) || name.size() != 9) {
        ctx.msgBox(QStringLiteral("The SavedGame Filename Must be in the Default Format: Game0.sav - Game9.sav"),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Filename Error"));
        ctx.launchCycle().abandon();
        return Go::Stop;
    }
    if (inGameFolder)
        return Go::On;
    const bool there = plainFileAt(copyTarget(ctx));
    QString text = QStringLiteral("KIV Must Copy The Saved Game To The Duke Folder...");
    if (there)
        text += crlf + QString(13, QLatin1Char(' ')) + QStringLiteral("Overwrite Existing Saved File");
    if (ctx.msgBox(text, Msg::OkCancel, Msg::Information,
                   QStringLiteral("Copying ") + main.umfi->text() + QStringLiteral(" To Duke Folder")) != Msg::Ok)
        return Go::Stop;
    return copyIntoGame(ctx, there, QStringLiteral("Could not Copy The Saved Game Over... ")) ? Go::On : Go::Stop;
}

Go groupFile(ProgramContext &ctx, bool inGameFolder)
{
    FrmMain &main = ctx.frmMain();
    if (OptionControls::ticked(ctx.frmOptions().chkGroupLoad))
        ctx.msgBox(QStringLiteral("If the Duke Nukem 3D Episode to Play Menu does not ") + crlf +
                       QStringLiteral("List This Group File, You will need to try Each Default ") + crlf +
                       QStringLiteral("Episode Until you find the one that start this Group File...") + crlf + crlf +
                       QStringLiteral("(You may Disable this Message in The Program Option Page)"),
                   Msg::OkOnly, Msg::Information, QStringLiteral("Loading Group File"));
    const auto refuse = [&ctx] {
        ctx.launchCycle().abandon();
        ctx.launchCycle().OriginalGroupFileLocation.clear();
        return Go::Stop;
    };
    if (!inGameFolder) {
        if (ctx.msgBox(QStringLiteral("KIV Must Copy The Group File to The Duke Nukem Folder First..."), Msg::OkCancel,
                       Msg::Information, QStringLiteral("Launching Group File.")) != Msg::Ok)
            return refuse();
        const QString target = copyTarget(ctx);
        // The file layer asks before it replaces a file of that name.
        const FileOpOutcome copied = ctx.files().copy({{main.umdf, target}}, true);
        // Only a copy that really happened is taken out again after the game.
        if (copied.done())
            ctx.launchCycle().OriginalGroupFileLocation = main.umdi->text();
        if (copied.result == FileOpOutcome::Failed || !PathHelpers::FileExists(target)) {
            if (ctx.msgBox(QStringLiteral("An Error Occured Copying the Group File... Do You Want to Load Anyway?"),
                           Msg::YesNo, Msg::Exclamation, QStringLiteral("File Error")) != Msg::Yes)
                return refuse();
        }
    }
    // The game finds the group file in its own folder: its name there is the
    // one the launch string gives.
    const QString inGame = PathHelpers::GetShortPath(ctx.dosView(), copyTarget(ctx));
    if (!inGame.isEmpty()) {
        const PathRules &rules = inGame.contains(QLatin1Char('\\')) || inGame.mid(1, 1) == QLatin1String(":")
                                     ? PathRules::windows()
                                     : PathRules::host();
        main.shortumfi->setText(rules.fileName(inGame));
    }
    main.MakeLaunchString();
    return Go::On;
}

void program(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    makeCurrent(main.umdi->text());
    ctx.buffer().tmp2 = main.ls->text();
    ctx.frmLSHistory().addtolist();
    makeCurrent(main.umdi->text());
    try {
        // Started by its path while the launch string is the file itself, so
        // a blank in a folder's name cannot split it into another program.
        if (main.ls->text() == main.umdf)
            ctx.processes().startProgram(main.umdf, {}, folderPath(main.umdi->text()), WindowStyle::NormalFocus);
        else
            startLine(ctx, main.ls->text(), main.umdi->text());
    } catch (const KivError &error) {
        tellLoadFailure(ctx, error, main.ls->text());
    }
}

void picture(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    const FrmOptions &options = ctx.frmOptions();
    if (!PathHelpers::FileExists(options.pvdf->text()) || options.pvdf->text().isEmpty()) {
        ctx.msgBox(QString(11, QLatin1Char(' ')) + QStringLiteral("Cannot Find The Picture Viewer... ") + crlf +
                       QStringLiteral("Please Check The Location in The Program Options Page."),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
        return;
    }
    ctx.buffer().tmp2 = main.ls->text();
    // An emptied box leaves the string as it was; Cancel stops the start.
    if (main.mnueditls->isChecked() && CompanionStart::EditLaunchString(ctx) == CompanionStart::Edit::Cancelled)
        return;
    ctx.frmLSHistory().addtolist();
    const QString before = QDir::currentPath();
    try {
        makeCurrent(options.pvd->text());
    } catch (const KivError &) {
        ctx.msgBox(QStringLiteral("The Picture Viewer Location in The Program Options Page is Not Valid..."),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
        return;
    }
    try {
        startLine(ctx, main.ls->text(), options.pvd->text());
    } catch (const KivError &error) {
        tellLoadFailure(ctx, error, main.ls->text());
    }
    QDir::setCurrent(before);
}

// The common part of a game launch on the selected file.
void startGame(ProgramContext &ctx, int &step)
{
    FrmMain &main = ctx.frmMain();
    FrmOptions &options = ctx.frmOptions();
    FrmProperties &properties = ctx.frmProperties();
    step = 50;
    makeCurrent(ctx.options().gameFolder());
    step = 51;
    if (!PathHelpers::FileExists(options.gameProgram()) || options.gameProgram().isEmpty()) {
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
    if (!ctx.launchCycle().DukeLoading || ctx.launchCycle().DukeFail) {
        dropGroupCopy(ctx);
        return;
    }
    step = 55;
    if (main.MnuCopyLoading->isChecked()) {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(main.ls->text());
    }
    step = 56;
    try {
        startLine(ctx, main.ls->text(), ctx.options().gameFolder());
    } catch (const KivError &error) {
        ctx.launchCycle().RanDuke = false;
        tellLoadFailure(ctx, error, main.ls->text());
        afterFailedStart(ctx);
        return;
    }
    step = 57;
    if (OptionControls::ticked(options.exital)) {
        exitAfterLaunch(ctx);
        return;
    }
    step = 58;
    ctx.launchCycle().RanDuke = true;
    step = 59;
    if (properties.chkdfe->isChecked() && properties.cmbdoptions->currentIndex() != 0)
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
    FrmMain &main = ctx.frmMain();
    FrmOptions &options = ctx.frmOptions();
    Buffer &buffer = ctx.buffer();
    int step = 1;
    QString kind;
    try {
        buffer.tmp2 = QStringLiteral("runduke");
        ctx.launchCycle().begin();
        step = 2;
        step = 3;
        kind = main.umfi->text().right(4).toUpper();
        const bool mapOrGroup = selectedFile && (kind == QLatin1String(".MAP") || kind == QLatin1String(".GRP"));
        step = 4;
        if (options.gameProgram().trimmed().isEmpty() || !PathHelpers::FileExists(options.gameProgram())) {
            SubDukeNotFound(ctx);
            abandon(ctx);
            return;
        }
        step = 5;
        if (OptionControls::ticked(options.ChkSVGA) && !PathHelpers::FileExists(ctx.state().noflb))
            ctx.msgBox(svgaWarningText(WebPages::webAddress(QStringLiteral("home"))), Msg::OkOnly, Msg::Exclamation,
                       QStringLiteral("File not Found:  ") + ctx.state().noflb);
        step = 7;
        if (main.mnueditls->isChecked())
            main.EditLaunchString();
        step = 8;
        if (ctx.launchCycle().DukeFail) {
            abandon(ctx);
            return;
        }
        step = 9;
        if (OptionControls::ticked(options.emp) && mapOrGroup) {
            MapProperties::loadprops(ctx);
            if (ctx.programEnded())
                return;
            MapProperties::IncreaseLoad(ctx);
        }
        step = 10;
        ctx.frmLSHistory().addtolist();
        step = 11;
        FrmProperties &properties = ctx.frmProperties();
        if (selectedFile && properties.chkdfe->isChecked() && kind == QLatin1String(".MAP"))
            copyDependants(ctx);
        if (ctx.programEnded())
            return;
        step = 12;
        if (selectedFile && properties.chkdfe->isChecked() && kind == QLatin1String(".GRP"))
            copyDependants(ctx);
        if (ctx.programEnded())
            return;
        step = 13;
        if (!ctx.launchCycle().dependcopysuccess) {
            abandon(ctx);
            return;
        }
        step = 14;
        const QDateTime now = ctx.system().now();
        buffer.scandate = Conv::dateTimeText(now);
        buffer.shotscanFolder = options.gameFolder();
        step = 15;
        if (OptionControls::ticked(options.dskeys1)) {
            DisableCtrlAltDelete(ctx, true);
            ctx.launchCycle().SystemKeysOff = true;
        }
        step = 16;
        filecoms::CheckConfigFiles(ctx);
        step = 17;
        if (OptionControls::ticked(options.usp))
            ShellProg::WriteGameBatch(ctx);
        step = 18;
        if (ctx.launchCycle().DukeFail || !ctx.launchCycle().dependcopysuccess)
            abandon(ctx);
    } catch (const KivError &error) {
        reportPreparationFault(ctx, step, error, kind);
    }
}

void reportPreparationFault(ProgramContext &ctx, int step, const KivError &error, const QString &kind)
{
    Buffer &buffer = ctx.buffer();
    ctx.reportFault({QStringLiteral("LDSU1340"),
                     QString::number(step),
                     QString::number(error.number()),
                     QString(),
                     error.description(),
                     {ctx.selection().umfi->text(), buffer.scandate, kind, ctx.options().gameProgram(),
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
    FrmMain &main = ctx.frmMain();
    int step = 1;
    try {
        if (main.umfi->text().isEmpty()) {
            ctx.msgBox(QStringLiteral("    There is no File Selected...   "), Msg::OkOnly, Msg::Exclamation,
                       QStringLiteral("Loading Error"));
            return;
        }
        step = 2;
        if (!PathHelpers::FileExists(main.umdf)) {
            ctx.msgBox(QStringLiteral("That Folder/File no longer exists..."), Msg::OkOnly, Msg::Exclamation,
                       main.umfi->text());
            return;
        }
        step = 3;
        if (!QFileInfo(ctx.options().gameFolder()).isDir()) {
            ctx.msgBox(QStringLiteral("The Duke Nukem Path Location in the Program Options Page is not Valid..."),
                       Msg::OkOnly, Msg::Exclamation, ctx.options().gameFolder());
            return;
        }
        step = 4;
        const QString kind = main.umfi->text().right(4).toUpper();
        // A file counts as lying in the game folder when it is that folder's
        // file (also when the copy target is the selected file itself).
        const bool inGameFolder =
            sameFolder(main.umdi->text(), ctx.options().gameFolder()) || samePlace(main.umdf, copyTarget(ctx));
        if (kind == QLatin1String(".EXE") || kind == QLatin1String(".BAT")) {
            step = 20;
            program(ctx);
            return;
        }
        if (kind == QLatin1String(".PCX") || kind == QLatin1String(".TGA")) {
            step = 30;
            picture(ctx);
            return;
        }
        step = 10;
        Go go = Go::Stop;
        if (kind == QLatin1String(".DMO"))
            go = demo(ctx, inGameFolder);
        else if (kind == QLatin1String(".SAV"))
            go = savedGame(ctx, inGameFolder);
        else if (kind == QLatin1String(".GRP"))
            go = groupFile(ctx, inGameFolder);
        else if (kind == QLatin1String(".MAP"))
            go = Go::On;
        if (go == Go::Stop)
            return;
        step = 40;
        // What the game is given must have a name in its view of the files
        // (a DOS game reaches only 8.3 names): refused here, clearly.
        if (gameName(main, kind).isEmpty()) {
            ctx.msgBox(DosView::noDosFormMessage(kind == QLatin1String(".GRP") ? copyTarget(ctx) : main.umdf),
                       Msg::OkOnly, Msg::Exclamation, QStringLiteral("Load Error"));
            dropGroupCopy(ctx);
            return;
        }
        startGame(ctx, step);
    } catch (const KivError &error) {
        ctx.launchCycle().RanDuke = false;
        ctx.reportFault({QStringLiteral("LOMA7581"), QString::number(step), QString::number(error.number()),
                         QStringLiteral("1"), error.description()});
    }
}

void loaddefaultduke(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    FrmOptions &options = ctx.frmOptions();
    int step = 1;
    try {
        try {
            makeCurrent(ctx.options().gameFolder());
        } catch (const KivError &) {
            ctx.msgBox(QStringLiteral("Cannot move to Duke Nukem Folder... Check the Location is Valid in the Proram "
                                      "Options Page..."),
                       Msg::OkOnly, Msg::Exclamation, ctx.options().gameFolder());
            return;
        }
        step = 2;
        ctx.frmProperties().chkdfe->setChecked(false);
        step = 3;
        if (main.LoadDefaultLS.isEmpty()) {
            // Built by the rule of the small toolbar's first button when no
            // mouse has passed over it yet.
            ctx.frmDukeOptions().MakeCommandLine();
            main.LoadDefaultLS =
                options.PF->text() + ctx.buffer().sww2 + ctx.buffer().rec + ctx.state().CaptureFilename;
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
        step = 6;
        if (main.MnuCopyLoading->isChecked()) {
            QGuiApplication::clipboard()->clear();
            QGuiApplication::clipboard()->setText(main.ls->text());
        }
        step = 7;
        try {
            makeCurrent(ctx.options().gameFolder());
        } catch (const KivError &error) {
            ctx.msgBox(QStringLiteral("Cannot Move to the Duke3D Folder... ") + error.description(), Msg::OkOnly,
                       Msg::Exclamation, QStringLiteral("File Error ") + Conv::numText(error.number()));
            afterFailedStart(ctx);
            return;
        }
        step = 8;
        try {
            startLine(ctx, main.ls->text(), ctx.options().gameFolder());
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
        if (OptionControls::ticked(options.exital)) {
            exitAfterLaunch(ctx);
            return;
        }
        step = 10;
        showWaiting(ctx);
    } catch (const KivError &error) {
        QString treeFolder;
        try {
            treeFolder = main.FolderTree1->SelectedNodePath();
        } catch (const KivError &) {
        }
        ctx.reportFault({QStringLiteral("F1LD5431"),
                         QString::number(step),
                         QString::number(error.number()),
                         QStringLiteral("1"),
                         error.description(),
                         {main.ls->text(), ctx.options().gameFolder(), options.PF->text(), treeFolder}});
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
            ctx.fSearch().show();
        step = 11;
        if (ctx.state().viewmode == QLatin1String("1"))
            main.ListView1->RefreshView();
        else if (ctx.state().viewmode == QLatin1String("2"))
            main.FavFile1->RefreshView();
        step = 12;
        main.ls->setText(QString());
    } catch (const KivError &error) {
        ctx.reportFault({QStringLiteral("FAJR7431"), QString::number(step), QString::number(error.number()), QString(),
                         error.description()});
    }
}

void copySelectionDependants(ProgramContext &ctx)
{
    copyDependants(ctx);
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
