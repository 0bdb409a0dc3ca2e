#include "frame/Help.h"

#include "frame/FrmAbout.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/Updater.h"
#include "frame/WebPages.h"
#include "mainwindow/FrmMain.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"

#include <QAction>
#include <QMenu>

namespace Help {

namespace {

QAction *item(QMenu &menu, QAction *&member, const char *name, const QString &caption)
{
    member = menu.addAction(caption);
    member->setObjectName(QLatin1String(name));
    return member;
}

} // namespace

void buildHelpMenu(ProgramContext &ctx, FrmMain &main, QMenu &menu)
{
    menu.setObjectName(QStringLiteral("mhelp"));
    item(menu, main.mcontents, "mcontents", QStringLiteral("Help &Contents"))->setShortcut(QKeySequence(Qt::Key_F1));
    item(menu, main.MnuTShoot, "MnuTShoot", QStringLiteral("Trouble Shooting"));
    item(menu, main.tat, "tat", QStringLiteral("&Tips and Tricks"));
    item(menu, main.mnulicense, "mnulicense", QStringLiteral("License Details"));
    menu.addSeparator();
    item(menu, main.MnuUpdate, "MnuUpdate", QStringLiteral("Check for KIV Update"));
    item(menu, main.homepage, "homepage", QStringLiteral("&Vantrel Software Homepage"));
    item(menu, main.dn3dsite, "dn3dsite", QStringLiteral("&Official Duke Nukem Site"));
    item(menu, main.MnuPort, "MnuPort", QStringLiteral("Tavin`s Duke Nukem Port"));
    menu.addSeparator();
    item(menu, main.mabout, "mabout", QStringLiteral("&About"));

    ProgramContext *c = &ctx;
    QObject::connect(main.mcontents, &QAction::triggered, &main, [c] { showHelpIndex(*c); });
    QObject::connect(main.MnuTShoot, &QAction::triggered, &main,
                     [c] { showHelpPage(*c, QStringLiteral("Help/Trouble.htm")); });
    QObject::connect(main.tat, &QAction::triggered, &main,
                     [c] { showHelpPage(*c, QStringLiteral("Help/tips and Tricks.htm")); });
    QObject::connect(main.mnulicense, &QAction::triggered, &main, [c] { showLicense(*c); });
    QObject::connect(main.MnuUpdate, &QAction::triggered, &main, [c] { SubUpdate(*c); });
    QObject::connect(main.homepage, &QAction::triggered, &main, [c] { showWebPage(*c, QStringLiteral("home")); });
    QObject::connect(main.dn3dsite, &QAction::triggered, &main,
                     [c] { showWebPage(*c, QStringLiteral("3drealmsdownload")); });
    QObject::connect(main.MnuPort, &QAction::triggered, &main, [c] { showWebPage(*c, QStringLiteral("Port")); });
    QObject::connect(main.mabout, &QAction::triggered, &main, [c] { c->showModal(c->frmAbout()); });
}

QString helpPage(ProgramContext &ctx, const QString &relative)
{
    return FileSystem::resolveCase(ctx.programPath(relative));
}

void showHelpIndex(ProgramContext &ctx)
{
    const QString page = helpPage(ctx, QStringLiteral("Help/index.htm"));
    if (!PathHelpers::FileExists(page)) {
        ctx.msgBox(QStringLiteral("The Main Help File does not Exist...") + QStringLiteral("\r\n\r\n") + page,
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Help Error"));
        return;
    }
    WebPages::OpenInBrowser(ctx, page);
}

void showHelpPage(ProgramContext &ctx, const QString &relative)
{
    // OpenInBrowser says itself when the page is missing.
    WebPages::OpenInBrowser(ctx, helpPage(ctx, relative));
}

void showLicense(ProgramContext &ctx)
{
    const QString page = helpPage(ctx, QStringLiteral("Help/License.htm"));
    if (!PathHelpers::FileExists(page)) {
        ctx.msgBox(QStringLiteral("Cannot Find The License File...") + QStringLiteral("\r\n") + page, Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("File Not Found"));
        return;
    }
    ctx.desktop().openFile(page);
}

void showWebPage(ProgramContext &ctx, const QString &keyword)
{
    FrmMain &main = ctx.frmMain();
    main.InternetSite = keyword;
    main.Internet();
}

void SubUpdate(ProgramContext &ctx)
{
    const QString updater = Updater::updaterPath(ctx);
    if (!PathHelpers::FileExists(updater)) {
        ctx.msgBox(QStringLiteral("Cannot Find Update.exe in the KIV Folder... ") + QStringLiteral("\r\n") +
                       QStringLiteral("You may have to Reinstall KIV. "),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Missing"));
        return;
    }
    try {
        ctx.processes().startProgram(updater, {}, QString(), WindowStyle::NormalFocus);
    } catch (const KivError &) {
        // A start the system refuses is not reported.
    }
}

} // namespace Help
