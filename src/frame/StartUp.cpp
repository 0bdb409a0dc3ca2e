#include "frame/StartUp.h"

#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/StartDefaults.h"
#include "frame/Twips.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/DosView.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <algorithm>
#include <limits>

namespace StartUp {

namespace {

// A value into a field of the main window, kept within what the field holds.
template <typename Field> void setField(Field &field, qint64 value)
{
    field = static_cast<Field>(
        std::clamp<qint64>(value, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

} // namespace

QSize screenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize pixels = screen->virtualSize();
    return {Twips::fromPixels(pixels.width()), Twips::fromPixels(pixels.height())};
}

bool findFolders(ProgramContext &ctx)
{
    Buffer &buffer = ctx.buffer();
    ctx.state().RegName = QStringLiteral("KIV");
    // Paths are as long as the system makes them: no buffer cuts them short.
    buffer.setLad(PathHelpers::GetFolder(ctx.system().programFile().trimmed()));
    // noflb stays a host path (the options page checks it on disk); what a
    // batch file runs is its DOS form, GetShortPath(ctx.dosView(), noflb).
    ctx.state().noflb = PathHelpers::GetShortPath(DosView::host(), buffer.lad()) + QStringLiteral("/NOLFB.COM");
    buffer.WinDir = ctx.system().windowsFolder();
    if (!buffer.WinDir.trimmed().isEmpty())
        return true;

    ctx.msgBox(QStringLiteral("Cannot Detemine The Windows Folder..."), Msg::OkOnly, Msg::Critical,
               QStringLiteral("Folder Detect Error"));
    InputRequest request;
    request.prompt = QStringLiteral("You Must Manually Enter the Path to your Windows Folder (ex. C:\\Windows)");
    request.title = ProgramContext::programTitle();
    const QString answer = ctx.dialogs().input(request);
    if (answer.trimmed().isEmpty() || !QFileInfo(answer.trimmed()).isDir()) {
        ctx.msgBox(QStringLiteral("That Path is Invalid..."), Msg::OkOnly, Msg::Critical,
                   QStringLiteral("Unrecoverable Problem"));
        ctx.state().PremExit = true;
        ctx.endProgram();
        return false;
    }
    buffer.WinDir = answer;
    return true;
}

void SubInitialise(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    Buffer &buffer = ctx.buffer();
    const StartDefaults::Values v = StartDefaults::values(buffer.lad(), screenTwips(), main.OSVersion());

    ctx.state().Loading = v.Loading;
    main.posfav->hide();
    // Popup menus only; they never show in the menu bar.
    main.mnuoptionsd->menuAction()->setVisible(false);
    ctx.state().viewmode = v.viewmode;
    buffer.programversion = v.programversion;
    buffer.Build = v.Build;
    setField(ctx.state().ScreenResWidth, v.ScreenResWidth);
    setField(ctx.state().ScreenResHeight, v.ScreenResHeight);
    for (QWidget *line : {main.hl1, main.hl2, main.hl3, main.hl4})
        line->raise();
    main.pattern1->clear();
    main.pattern1->addItems(v.filterItems);
    main.pattern1->setCurrentIndex(-1);
    main.mnutypenormal->setChecked(true);
    // The page never gets narrower than its controls need.
    FrmOptions &options = ctx.frmOptions();
    options.setFixedWidth(std::max(options.width(), Twips::toPixels(v.optionsPageWidth)));
    buffer.rec = v.rec;
    buffer.sww1 = v.sww1;
    buffer.sww2 = v.sww2;
    buffer.sb2 = v.sb2;
    buffer.splitpos = v.splitpos;
    buffer.osv = v.osv;
    ctx.state().dumpfile1 = v.dumpfile1;
}

} // namespace StartUp
