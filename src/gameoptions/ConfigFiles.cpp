// The check of the game options' configuration and CON files.

#include "gameoptions/ConfigFiles.h"

#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "gameoptions/FrmDukeOptions.h"
#include "platform/DosView.h"
#include "platform/FileSystem.h"

#include <QLineEdit>

namespace {

bool choosesAtStart(const QString &config)
{
    return config.left(6).toUpper() == QLatin1String("CHOOSE");
}

// A file the page names in another case than the game folder holds it (the
// page's own spelling, stored before the game was copied there) is that
// file: the page takes the file's spelling, so the check finds it and the
// game is given the name it has.
void takeTheFilesOwnSpelling(QLineEdit &box)
{
    const QString found = FileSystem::resolveCase(box.text());
    if (found != box.text() && FileSystem::exists(found))
        box.setText(found);
}

} // namespace

namespace filecoms {

void CheckConfigFiles(ProgramContext &ctx)
{
    if (ctx.state().firsttimeload)
        return;
    FrmDukeOptions &page = ctx.frmDukeOptions();
    if (!choosesAtStart(page.ConfigFile->text()))
        takeTheFilesOwnSpelling(*page.ConfigFile);
    takeTheFilesOwnSpelling(*page.GameCon);
    const QString config = page.ConfigFile->text();
    if (!choosesAtStart(config) && (config.isEmpty() || !FileSystem::exists(config))) {
        ctx.msgBox(QStringLiteral("The Duke Nukem Config File Specified in the Duke Options Page does not exist...\r\n"
                                  "\r\n"
                                  "If you are Loading a Map and a Custom Duke Options File is Selected in that\r\n"
                                  "Maps Properties Page, Check that it does not contain an Invalid Config File.\r\n"
                                  "If not, then Please Reselect a Valid File in the Duke Options Page."),
                   Msg::OkOnly, Msg::Exclamation, config.isNull() ? QStringLiteral("") : config);
        ctx.launchCycle().DukeFail = true;
    }
    const QString con = page.GameCon->text();
    if (con.isEmpty() || !FileSystem::exists(con)) {
        ctx.msgBox(
            QStringLiteral("The Duke Nukem Game.con File Specified in the Duke Options Page does not exist...\r\n"
                           "\r\n"
                           "If you are Loading a Map and a Custom Duke Options File is Selected in that \r\n"
                           "Maps Properties Page Check that it does not contain an Invalid Game.con File.\r\n"
                           "If not, then Please Reselect a Valid File in the Duke Options Page."),
            Msg::OkOnly, Msg::Exclamation, con + QStringLiteral(" Does not Exists."));
        ctx.launchCycle().DukeFail = true;
    }

    // A file that exists but that a DOS game cannot reach under a DOS name
    // would put a wrong name into the switches. Until the game folder is
    // known (the game options load before the program options), there is no
    // view to check against.
    const DosView view = ctx.dosView();
    if (view.hostGame || view.driveFolder(QLatin1Char('C')).isEmpty())
        return;
    for (const QString &file : {choosesAtStart(config) ? QString() : config, con}) {
        if (FileSystem::exists(file) && PathHelpers::GetShortPath(view, file).isEmpty()) {
            ctx.msgBox(DosView::noDosFormMessage(file), Msg::OkOnly, Msg::Exclamation, file);
            ctx.launchCycle().DukeFail = true;
        }
    }
}

} // namespace filecoms
