#include "launcher/TextLaunch.h"

#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "launcher/CompanionLines.h"
#include "launcher/CompanionStart.h"
#include "launcher/FrmLSHistory.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace TextLaunch {

namespace {

QString inGameFolder(ProgramContext &ctx, const QString &name)
{
    return FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), name));
}

struct GameFileItem {
    QString name;
    QString missing;
    QString location;
    bool plainFailure; // a failing start gives a plain message with the error's description
    QString failure;   // that message's text
};

GameFileItem itemOf(GameFile file)
{
    switch (file) {
    case GameFile::DefsCon:
        return {QStringLiteral("Defs.con"), QStringLiteral("Cannot Find The Defs.con File..."),
                QStringLiteral("F1ED8640"), true, QStringLiteral("Cannot Load The Defs Con File... ")};
    case GameFile::GameCon:
        return {QStringLiteral("Game.con"), QStringLiteral("Cannot Find The Game.con File..."),
                QStringLiteral("F1EG9547"), true, QStringLiteral("Cannot Load Game.con file... ")};
    case GameFile::UserCon:
        return {QStringLiteral("User.con"), QStringLiteral("Cannot Find The User.con File..."),
                QStringLiteral("F1EU4279"), false, QString()};
    case GameFile::Config:
        break;
    }
    return {QStringLiteral("Duke3d.cfg"), QStringLiteral("Cannot Find The Duke3d.cfg File..."),
            QStringLiteral("F1EC2651"), false, QString()};
}

// The viewer on one file: ls shows the command line while it starts and
// gets its earlier text back afterwards; a failure leaves the line there.
void viewGameFile(ProgramContext &ctx, const QString &file)
{
    MainSelection &main = ctx.selection();
    const QString viewer = ctx.frmOptions().npdf->text();
    const QString before = main.ls->text();
    const QString line = CompanionLines::viewerLine(viewer, file);
    main.ls->setText(line);
    ctx.frmLSHistory().addtolist();
    CompanionStart::start(ctx, line, {viewer, line, {file}, true}, QString());
    main.ls->setText(before);
}

void tellGameFileFailure(ProgramContext &ctx, const GameFileItem &item, const KivError &error)
{
    if (item.plainFailure) {
        ctx.msgBox(item.failure + error.description());
        return;
    }
    if (error.number() == ErrNo::PathNotFound || error.number() == ErrNo::FileNotFound ||
        dynamic_cast<const StartRefused *>(&error)) {
        ctx.msgBox(QStringLiteral("Cannot Load Text Viewer... Please Check the Location in the 'Program Options' Page"),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Loading Error"));
        return;
    }
    ctx.reportFault({.location = item.location,
                     .step = QStringLiteral("5"),
                     .number = QString::number(error.number()),
                     .mayContinue = QStringLiteral("1"),
                     .description = error.description()});
}

} // namespace

void loadtext(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    const FrmOptions &options = ctx.frmOptions();
    int step = 1;
    QString remembered;
    try {
        if (main.umfi->text().isEmpty()) {
            ctx.msgBox(QStringLiteral("You must select a File to View..."), Msg::OkOnly, Msg::Exclamation,
                       QStringLiteral("View Error"));
            return;
        }
        step = 2;
        const QString viewer = options.npdf->text();
        if (viewer.trimmed().isEmpty() || !PathHelpers::FileExists(viewer)) {
            ctx.msgBox(QStringLiteral("Cannot Find the text viewer... Check the Location in the Program options."),
                       Msg::OkOnly, Msg::Exclamation, viewer);
            return;
        }
        step = 3;
        const QString line = CompanionLines::viewerLine(viewer, main.umdf);
        main.ls->setText(line);
        step = 4;
        if (CompanionStart::editBeforeLaunch(ctx) &&
            CompanionStart::EditLaunchString(ctx) == CompanionStart::Edit::Cancelled)
            return;
        step = 5;
        ctx.frmLSHistory().addtolist();
        step = 6;
        remembered = QDir::currentPath();
        try {
            CompanionStart::makeCurrent(options.npd->text());
            CompanionStart::start(ctx, main.ls->text(), {viewer, line, {main.umdf}, true}, options.npd->text());
        } catch (const KivError &error) {
            ctx.msgBox(QStringLiteral("There was an Error Viewing The Text... ") + error.description(), Msg::OkOnly,
                       Msg::Exclamation, viewer);
            return;
        }
        step = 8;
        QDir::setCurrent(remembered); // a failure here is passed over
    } catch (const KivError &error) {
        ctx.reportFault({.location = QStringLiteral("LOTX4923"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .mayContinue = QStringLiteral("1"),
                         .description = error.description(),
                         .context = {remembered, main.ls->text(), options.npdf->text()}});
    }
}

void editGameFile(ProgramContext &ctx, GameFile which)
{
    const GameFileItem item = itemOf(which);
    const QString file = inGameFolder(ctx, item.name);
    if (!PathHelpers::FileExists(file))
        ctx.msgBox(item.missing, Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
    if (!PathHelpers::FileExists(ctx.frmOptions().npdf->text())) {
        ctx.msgBox(QStringLiteral("Cannot Load Text Viewer... Please Enter the Location in the 'Program Options' Page"),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Loading Error"));
        return;
    }
    try {
        viewGameFile(ctx, file);
    } catch (const KivError &error) {
        tellGameFileFailure(ctx, item, error);
    }
}

void textViewerAlone(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    const QString viewer = ctx.frmOptions().npdf->text();
    int step = 1;
    try {
        const QString before = main.ls->text();
        main.ls->setText(viewer);
        step = 2;
        ctx.frmLSHistory().addtolist();
        step = 3;
        if (viewer.trimmed().isEmpty() || !QFileInfo(viewer).isFile())
            throw KivError(ErrNo::FileNotFound, QStringLiteral("Cannot find the program %1.").arg(viewer));
        CompanionStart::start(ctx, viewer, CompanionStart::pathPlan(viewer), QString());
        step = 4;
        main.ls->setText(before);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("An Error occured loading The Text Viewer..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(step) + QLatin1Char(':') + Conv::numText(error.number()));
    }
}

void gameHelp(ProgramContext &ctx)
{
    MainSelection &main = ctx.selection();
    int step = 1;
    try {
        const QString help = inGameFolder(ctx, QStringLiteral("DN3DHELP.EXE"));
        step = 2;
        if (!PathHelpers::FileExists(help)) {
            ctx.msgBox(QStringLiteral("Cannot Find Duke3Dd Help File... Make Sure it is in The Duke Nukem Folder."),
                       Msg::OkOnly, Msg::Exclamation, QStringLiteral("Loading Error"));
            return;
        }
        // A DOS program: its name must be one DOS reaches, said before anything changes.
        const DosView view = CompanionStart::viewFor(ctx, help);
        if (!view.hostGame && view.dosForm(help).isEmpty()) {
            ctx.msgBox(DosView::noDosFormMessage(help), Msg::OkOnly, Msg::Exclamation, QStringLiteral("Loading Error"));
            return;
        }
        const QString before = main.ls->text();
        main.ls->setText(help);
        ctx.frmLSHistory().addtolist();
        CompanionStart::makeCurrent(ctx.options().gameFolder());
        step = 3;
        try {
            CompanionStart::start(ctx, help, CompanionStart::pathPlan(help), ctx.options().gameFolder());
        } catch (const KivError &error) {
            ctx.msgBox(QStringLiteral("Cannot Load Duke Nukem Help... ") + error.description());
            return;
        }
        main.ls->setText(before);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("Cannot Load The Duke3D Help File... "), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Loading Error ") + Conv::numText(step) + QLatin1Char(':') +
                       Conv::numText(error.number()));
    }
}

} // namespace TextLaunch
