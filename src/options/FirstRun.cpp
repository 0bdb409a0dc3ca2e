#include "options/FirstRun.h"

#include "filedata/FrmBackup.h"
#include "frame/SettingsKeys.h"
#include "frame/StartUp.h"
#include "gameoptions/FrmDukeOptions.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace FirstRun {

bool isFirstRun(ProgramContext &ctx)
{
    return ctx.readSetting(SettingsKeys::section, SettingsKeys::firstRun.name, SettingsKeys::firstRun.missing) !=
           QLatin1String("1");
}

void runFirstRunSetUp(ProgramContext &ctx)
{
    FrmOptions &options = ctx.frmOptions();
    ctx.state().firsttimeload = true;
    ctx.state().firstRunThisStart = true;
    options.showPicturePage();
    ctx.state().defaultall = true;
    options.icondefaults();
    ctx.state().defaultall = false;
    options.setWindowTitle(QStringLiteral("Running KIV for the First Time"));
    ctx.state().Loading = true;
    // A picture that cannot be read leaves the page empty; the wizard goes on.
    options.Image1->setPixmap(QPixmap(FileSystem::resolveCase(ctx.programPath(QStringLiteral("data/Splash.dat")))));

    ctx.showModal(options);
    if (ctx.programEnded())
        return;
    try {
        ctx.writeSetting(SettingsKeys::section, SettingsKeys::firstRun.name, QStringLiteral("1"));
    } catch (const KivError &) {
        // The next start runs the set-up again.
    }

    FrmDukeOptions &duke = ctx.frmDukeOptions();
    duke.defaults();
    ctx.buffer().tmp2 = ModeWord::ignoremakecommandline;
    duke.SubSaveSettings();
    if (ctx.programEnded())
        return;
    options.Command2->setText(QStringLiteral("Cancel"));
    ctx.showModal(ctx.frmBackup());
}

void SubGetSystemFolders(ProgramContext &ctx)
{
    int step = 1;
    try {
        if (!StartUp::findFolders(ctx))
            return;
        step = 6;
        if (isFirstRun(ctx))
            runFirstRunSetUp(ctx);
    } catch (const KivError &error) {
        ctx.reportFault({.location = QStringLiteral("SAN14511"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("1"),
                         .description = error.description()});
    }
}

} // namespace FirstRun
