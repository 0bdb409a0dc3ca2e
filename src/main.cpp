#include "app/ProgramWindows.h"
#include "frame/ProgramContext.h"
#include "frame/StartUpChecks.h"
#include "mainwindow/FrmMain.h"
#include "platform/FileAssociations.h"
#include "platform/FileOperations.h"
#include "platform/HostDesktop.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SideFiles.h"
#include "platform/SystemInfo.h"
#include "platform/WidgetDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kiv"));

    const QString settingsFile = IniSettingsStore::defaultFileName();
    // Copies and moves keep their journals beside the settings file.
    const QString journals = QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral("Operations"));
    // Whole-file writes, the settings store's first among them, record their
    // side files where the file layer keeps its journals, so the start's
    // recovery finds what a kill left.
    SideFiles::setRecordFolder(journals);
    IniSettingsStore settings(settingsFile);
    WidgetDialogs dialogs;
    HostFileOperations files(dialogs, journals);
    // DOS programs run through Kiv's own runner over DOSBox, beside the program.
    HostProcessStarter processes(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kiv-dosbox")));
    HostSystemInfo system;
    HostDesktop desktop;
    HostProgramExit exit;
    HostFileAssociations associations;
    ProgramContext ctx(Services{settings, dialogs, files, processes, system, desktop, exit, &associations},
                       ProgramWindows::make);

    StartUpChecks::run(ctx);
    FrmMain &main = ctx.frmMain();
    main.load();
    main.show();
    ctx.activate(main);
    return app.exec();
}
