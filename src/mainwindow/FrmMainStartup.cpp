// The main window's start-up and shutdown: the load step, the first
// activation with its one-shot timer, and the unload step. Each step calls
// the pieces that decide it (frame/StartUp, options/FirstRun,
// frame/WindowSettings, mainwindow/FirstActivation, frame/ShutdownSave).

#include "mainwindow/FrmMain.h"

#include "filedata/FrmDependantsData.h"
#include "frame/Conversions.h"
#include "frame/SettingsKeys.h"
#include "frame/ShutdownSave.h"
#include "frame/StartDefaults.h"
#include "frame/StartUp.h"
#include "frame/Twips.h"
#include "frame/Updater.h"
#include "frame/WebPages.h"
#include "frame/WindowSettings.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FirstActivation.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmColor.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmPPattern.h"
#include "mainwindow/FrmTips.h"
#include "mainwindow/ToolbarWidgets.h"
#include "mainwindow/WindowLayout.h"
#include "options/FirstRun.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <optional>

namespace Step = WindowSettings::Step;

namespace {

// A value into a field, kept within what the field holds.
template <typename Field> void setField(Field &field, qint64 value)
{
    field = static_cast<Field>(
        std::clamp<qint64>(value, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

// A failure of the load step, carrying the step it happened in.
struct LoadFailure {
    int step;
};

} // namespace

// The load step: everything up to the first activation. A failure while the
// window settings are restored asks whether to reset them and ends the run;
// one anywhere else ends the load step quietly, and the window opens as far
// as it got.
void FrmMain::load()
{
    // A fault report names this build from the very first step.
    m_ctx.buffer().programversion = StartDefaults::versionText();
    m_ctx.buffer().Build = StartDefaults::buildText();
    connect(Timer2, &QTimer::timeout, this, &FrmMain::deferredStartUp, Qt::UniqueConnection);

    // Outside the window settings (steps 63 to 169) a failure ends the load
    // step quietly.
    try {
        // Step 10.
        FolderTree1->hide();
        ListView1->hide();
        pattern1->hide();
        SubGetSystemFolders();
        if (m_ctx.programEnded())
            return;
        SetDefaults();
        // Step 16.
        WebPages::GetWindowsVersion(m_ctx);
        SubInitialise();
        // Step 20.
        m_ctx.frmDukeOptions().LoadDOFromReg();
        if (m_ctx.programEnded())
            return;
        const std::optional<WindowSettings::Values> restored = restoreWindowSettings();
        if (!restored)
            return;
        // Steps 195 to 199.
        SetDefaults();
        loadcolors();
        DoColor();
        TickCheckBoxes();
        LoadToolbarOrder();
        if (m_ctx.programEnded())
            return;
        // Step 200 upper-cases the game program's path; this file system
        // tells case apart, so the path keeps its case.
        // Steps 210, 212, 242.
        ArrangeToolbars();
        DoPattern();
        SetLoadMenu();
        // Steps 254, 256.
        const int width = m_ctx.state().firstRunThisStart ? widthForToolbars(int(restored->left), int(restored->width))
                                                          : int(restored->width);
        setOuterGeometry(QRect(int(restored->left), int(restored->top), width, int(restored->height)));
        ResizeExpWindows();
    } catch (const KivError &) {
        // the window opens as far as the load step got
    }
}

// The first run's spacings put the last toolbar buttons past the edge of a
// window of the usual width: that one start opens the window wide enough to
// show every button whole, as far as the screen allows. Twips throughout.
int FrmMain::widthForToolbars(int left, int width) const
{
    int rightmost = 0;
    int margin = 0;
    for (const CommandTable::Button &b : CommandTable::buttons()) {
        const QToolButton *shown = button(b.name);
        const bool barShown = b.bar == ToolbarCodes::Bar::Main ? mvlb->isChecked() : mvsb->isChecked();
        if (!barShown || shown->isHidden())
            continue;
        const QPoint at = ToolbarPlacement::positionOf(shown);
        rightmost = std::max(rightmost, at.x() + Twips::fromPixels(shown->width()));
        margin = margin == 0 ? at.x() : std::min(margin, at.x());
    }
    const int wanted = WindowLayout::outerSize(QSize(rightmost + margin, 0)).width();
    return std::max(width, std::min(wanted, m_ctx.state().ScreenResWidth - left));
}

// Steps 63 to 181: the "Settings" values, each applied right after its
// test, the corrupt ones reported together, and the running version stored.
// Gives the values the load step goes on with, none when it ends here.
std::optional<WindowSettings::Values> FrmMain::restoreWindowSettings()
{
    const WindowSettings::Result r = WindowSettings::read(
        m_ctx.settings(), m_ctx.state().RegName, {m_ctx.state().ScreenResWidth, m_ctx.state().ScreenResHeight});
    const WindowSettings::Values &v = r.values;

    int step = Step::SplitBar;
    int failedStep = 0; // the step that ended the load step
    try {
        // The load step gets to a step only when nothing before it failed.
        const auto at = [&](int next) {
            step = next;
            if (!r.reached(next))
                throw LoadFailure{r.failedStep};
        };
        Buffer &buffer = m_ctx.buffer();
        at(Step::SplitBar);
        buffer.splitpos = v.splitpos;
        at(Step::PosFav);
        buffer.posfav = v.posfav;
        // The window's edges and size wait for step 254.
        at(Step::FileColumn0);
        m_ctx.state().FileColumn0 = v.FileColumn[0];
        at(Step::FileColumn1);
        m_ctx.state().FileColumn1 = v.FileColumn[1];
        at(Step::FileColumn2);
        m_ctx.state().FileColumn2 = v.FileColumn[2];
        at(Step::FileColumn3);
        m_ctx.state().FileColumn3 = v.FileColumn[3];

        at(Step::ApplyFileFilter);
        // The box's own reaction stores the choice and applies the filter;
        // while Loading it opens no dialog.
        pattern1->setCurrentIndex(v.fileFilter);
        loadoptionreg();
        if (m_ctx.programEnded())
            return std::nullopt;

        at(Step::ApplyStatusBar);
        vls->setChecked(v.viewStatusBar);
        at(Step::ApplyLaunchBar);
        mvlb->setChecked(v.showLaunchBar);
        at(Step::ApplySwitchBar);
        mvsb->setChecked(v.showSwitchBar);
        at(Step::ApplyIconSpace1);
        FrmIconSpacing &spacing = m_ctx.frmIconSpacing();
        spacing.UpDown1->setValue(v.iconSpace1);
        at(Step::ApplyIconSpace2);
        spacing.UpDown2->setValue(v.iconSpace2);
        at(Step::PassName);
        FrmPlayer &player = m_ctx.frmPlayer();
        player.newplayer->setChecked(v.passName);
        at(Step::DisplayToolTips);
        mnushowtooltips->setChecked(v.displayToolTips);
        at(Step::PlayerName);
        // A name the game's command line cannot carry (a store edited by
        // hand) is not taken.
        player.Text1->setText(FrmPlayer::passableName(v.playerName) ? v.playerName : QStringLiteral("Unnamed"));
        at(Step::ShowStartupTips);
        m_ctx.frmTips().chkLoadTipsAtStartup->setChecked(v.showStartupTips == 1);
        mnutipsstartup->setChecked(v.showStartupTips == 1);
    } catch (const LoadFailure &failure) {
        failedStep = failure.step;
    } catch (const KivError &) {
        failedStep = step;
    }
    if (failedStep != 0) {
        if (!WindowSettings::asksToReset(failedStep))
            return std::nullopt;
        WindowSettings::offerReset(m_ctx.dialogs(), m_ctx.settings(), m_ctx.state().RegName, failedStep);
        m_ctx.state().PremExit = true;
        unloadMainWindow();
        return std::nullopt;
    }

    WindowSettings::reportCorruption(m_ctx.dialogs(), r.code);
    try {
        // Nothing reads these back; a value already stored is not written
        // again, which spares a write of the settings file at every start.
        const std::pair<QString, QString> running[] = {
            {SettingsKeys::currentVersion.name, m_ctx.buffer().programversion},
            {SettingsKeys::currentBuild.name, m_ctx.buffer().Build}};
        for (const auto &[key, value] : running)
            if (m_ctx.readSetting(SettingsKeys::section, key, QString()) != value)
                m_ctx.writeSetting(SettingsKeys::section, key, value);
    } catch (const KivError &) {
        return std::nullopt;
    }
    return v;
}

void FrmMain::SubGetSystemFolders()
{
    FirstRun::SubGetSystemFolders(m_ctx);
}

// The start-up defaults of the main window and buffer, in table order.
void FrmMain::SubInitialise()
{
    Buffer &buffer = m_ctx.buffer();
    const StartDefaults::Values v = StartDefaults::values(buffer.lad(), StartUp::screenTwips(), OSVersion());

    m_ctx.state().Loading = v.Loading;
    posfav->hide();
    // Popup menus only; they never show in the menu bar.
    mnuoptionsd->menuAction()->setVisible(false);
    m_ctx.state().viewmode = v.viewmode;
    buffer.programversion = v.programversion;
    buffer.Build = v.Build;
    setField(m_ctx.state().ScreenResWidth, v.ScreenResWidth);
    setField(m_ctx.state().ScreenResHeight, v.ScreenResHeight);
    for (QWidget *line : {hl1, hl2, hl3, hl4})
        line->raise();
    pattern1->clear();
    pattern1->addItems(v.filterItems);
    pattern1->setCurrentIndex(-1);
    mnutypenormal->setChecked(true);
    // The page never gets narrower than its controls need.
    FrmOptions &options = m_ctx.frmOptions();
    options.setFixedWidth(std::max(options.width(), Twips::toPixels(v.optionsPageWidth)));
    buffer.rec = v.rec;
    buffer.sww1 = v.sww1;
    buffer.sww2 = v.sww2;
    buffer.sb2 = v.sb2;
    buffer.splitpos = v.splitpos;
    buffer.osv = v.osv;
    m_ctx.state().dumpfile1 = v.dumpfile1;
}

// The first activation ends the start-up; every activation lays the views
// out again.
void FrmMain::activated()
{
    int step = 3;
    try {
        QCoreApplication::processEvents();
        step = 10;
        if (m_ctx.state().Loading) {
            step = 12;
            image9mouseup();
            if (m_ctx.programEnded())
                return;
            step = 46;
            FirstActivation::setBlaster(m_ctx);
            step = 990;
            m_ctx.state().Loading = false;
            Timer2->start();
            pattern1->show();
            FolderTree1->show();
            ListView1->show();
        }
        step = 992;
        ResizeExpWindows();
        HideFavExtensions();
        SubFavColumns();
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("F1AC3291"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("0"),
                           .description = error.description()});
    }
}

// Timer2: once, half a second after the first activation.
void FrmMain::deferredStartUp()
{
    Timer2->stop();
    // A dependant log left by an earlier run: the game folder may still hold
    // another map's files, so it is offered before anything else (unless a
    // launch came first and looked itself).
    FrmDependantsData::offerAtStartUp(m_ctx);
    if (m_ctx.programEnded())
        return;
    const auto showTips = [this] {
        FrmTips &tips = m_ctx.frmTips();
        if (!tips.chkLoadTipsAtStartup->isChecked())
            return;
        ChromeSupport::centreOnOwner(m_ctx, tips);
        m_ctx.showModal(tips);
    };
    for (const FirstActivation::Task &task : FirstActivation::deferredTasks(m_ctx, showTips)) {
        task.run();
        if (m_ctx.programEnded())
            return;
    }
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    unloadMainWindow();
}

// The unload step: saves the window's state (nothing while starting or after
// a fault), runs the silent update check when it is due, and ends the run.
void FrmMain::unloadMainWindow()
{
    m_ctx.state().Closing = true;
    ShutdownSave::State state;
    state.Loading = m_ctx.state().Loading;
    state.PremExit = m_ctx.state().PremExit;
    state.minimised = isMinimized();
    for (int i = 0; i < 4; ++i) {
        // A list that never filled has no columns to measure.
        const int width = ListView1->ColumnWidth(i);
        if (width > 0)
            state.fileColumns[i] = width;
    }
    const QRect outer = outerGeometry();
    state.top = outer.top();
    state.left = outer.left();
    state.width = outer.width();
    state.height = outer.height();
    state.splitpos = m_ctx.buffer().splitpos;
    state.UpdateCheck = m_ctx.state().UpdateCheck;

    const ShutdownSave::Plan plan = ShutdownSave::plan(state);
    ShutdownSave::save(m_ctx.settings(), m_ctx.state().RegName, plan);
    if (plan.checkUpdate)
        Updater::CheckUpdate(m_ctx);
    m_ctx.endProgram();
}
