#include "launcher/LauncherLeast.h"

#include "launcher/FrmLSHistory.h"

#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "gameoptions/ConfigFiles.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace LauncherLeast {

namespace {

// Starts a command line; a failure is told with the layer's own message.
bool start(ProgramContext &ctx, const QString &commandLine, const QString &folder, const QString &title)
{
    try {
        ctx.processes().startCommandLine(commandLine, folder, WindowStyle::NormalFocus);
        return true;
    } catch (const KivError &error) {
        ctx.msgBox(error.description(), Msg::OkOnly, Msg::Exclamation, title);
        return false;
    }
}

bool startProgram(ProgramContext &ctx, const QString &program, const QStringList &arguments, const QString &folder,
                  const QString &title)
{
    try {
        ctx.processes().startProgram(program, arguments, folder, WindowStyle::NormalFocus);
        return true;
    } catch (const KivError &error) {
        ctx.msgBox(error.description(), Msg::OkOnly, Msg::Exclamation, title);
        return false;
    }
}

bool viewerMissing(ProgramContext &ctx)
{
    const QString viewer = ctx.frmOptions().npdf->text();
    if (!viewer.trimmed().isEmpty() && PathHelpers::FileExists(viewer))
        return false;
    ctx.msgBox(QStringLiteral("Cannot Find the text viewer... Check the Location in the Program options."), Msg::OkOnly,
               Msg::Exclamation, viewer);
    return true;
}

// The map editor, then a wait for the player to say that editing is done.
void runEditor(ProgramContext &ctx, const QStringList &arguments)
{
    const QString editor = ctx.frmOptions().medf->text();
    if (!PathHelpers::FileExists(editor)) {
        ctx.msgBox(QStringLiteral("Cannot Find the Map Editor... Check the Location in the Program options."),
                   Msg::OkOnly, Msg::Exclamation, editor);
        return;
    }
    if (!startProgram(ctx, editor, arguments, ctx.options().gameFolder(), QStringLiteral("Map Editor")))
        return;
    ctx.msgBox(QStringLiteral("Click OK when you have Finished Editing the Map..."), Msg::OkOnly, Msg::Information,
               QStringLiteral("Map Editor"));
    FrmMain &main = ctx.frmMain();
    main.FormReset();
    main.ListView1->RefreshView();
}

} // namespace

void loadtext(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    if (main.umfi->text().isEmpty()) {
        ctx.msgBox(QStringLiteral("You must select a File to View..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("View Error"));
        return;
    }
    if (viewerMissing(ctx))
        return;
    const FrmOptions &options = ctx.frmOptions();
    main.ls->setText(options.npdf->text() + QStringLiteral(" \"") + main.umdf + QLatin1Char('"'));
    if (main.mnueditls->isChecked())
        main.EditLaunchString();
    ctx.frmLSHistory().addtolist();
    start(ctx, main.ls->text(), options.npd->text(), QStringLiteral("View Error"));
}

void loadedit(ProgramContext &ctx)
{
    runEditor(ctx, {});
}

void EditMap(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    if (main.umfi->text().isEmpty()) {
        ctx.msgBox(QStringLiteral("  There is no Map File Selected...  "), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Map Editor"));
        return;
    }
    if (PathHelpers::FileKind(main.umfi->text()) != QLatin1String(".MAP") &&
        ctx.msgBox(QStringLiteral("This File does not appear to be a Map file... Load Anyway?"), Msg::YesNo,
                   Msg::Question, QStringLiteral("Map Editor")) != Msg::Yes)
        return;
    runEditor(ctx, {main.shortumdf->text()});
}

void loadsetup(ProgramContext &ctx)
{
    const QString setup =
        FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), QStringLiteral("Setup.exe")));
    if (!PathHelpers::FileExists(setup)) {
        ctx.msgBox(QStringLiteral("Cannot Find Setup.exe in the Duke Nukem Folder..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("File Error"));
        return;
    }
    startProgram(ctx, setup, {}, ctx.options().gameFolder(), QStringLiteral("Load Error"));
}

void ShowFolderScreenshots(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    const QString folder = main.umdi->text().isEmpty() ? QStringLiteral("/") : main.umdi->text();
    QDialog window(&main);
    window.setObjectName(QStringLiteral("FrmViewMapSS"));
    window.setWindowTitle(QStringLiteral("ScreenShots - ") + folder);
    auto *layout = new QVBoxLayout(&window);
    auto *list = new QListWidget(&window);
    list->setObjectName(QStringLiteral("List1"));
    list->addItems(QDir(folder).entryList({QStringLiteral("*.pcx"), QStringLiteral("*.tga")}, QDir::Files,
                                          QDir::Name | QDir::IgnoreCase));
    layout->addWidget(list);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), &window);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::hide);
    ctx.showModal(window);
}

void ViewCapture(ProgramContext &ctx)
{
    if (viewerMissing(ctx))
        return;
    const FrmOptions &options = ctx.frmOptions();
    const QString capture =
        FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), QStringLiteral("capture.txt")));
    startProgram(ctx, options.npdf->text(), {capture}, options.npd->text(), QStringLiteral("View Error"));
}

void editGameFile(ProgramContext &ctx, const QString &name, const QString &missingMessage)
{
    const FrmOptions &options = ctx.frmOptions();
    const QString file = FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), name));
    if (!PathHelpers::FileExists(file))
        ctx.msgBox(missingMessage, Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
    if (!PathHelpers::FileExists(options.npdf->text())) {
        ctx.msgBox(QStringLiteral("Cannot Load Text Viewer... Please Enter the Location in the 'Program Options' Page"),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Loading Error"));
        return;
    }
    startProgram(ctx, options.npdf->text(), {file}, QString(), QStringLiteral("Loading Error"));
}

void textViewerAlone(ProgramContext &ctx)
{
    if (viewerMissing(ctx))
        return;
    const FrmOptions &options = ctx.frmOptions();
    startProgram(ctx, options.npdf->text(), {}, options.npd->text(), QStringLiteral("View Error"));
}

void gameHelp(ProgramContext &ctx)
{
    const QString help =
        FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), QStringLiteral("DN3DHELP.EXE")));
    if (!PathHelpers::FileExists(help)) {
        ctx.msgBox(QStringLiteral("Cannot Find DN3DHELP.EXE in the Duke Nukem Folder..."), Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("File Error"));
        return;
    }
    startProgram(ctx, help, {}, ctx.options().gameFolder(), QStringLiteral("Load Error"));
}

} // namespace LauncherLeast
