#pragma once

#include "frame/Buffer.h"
#include "frame/DependantLists.h"
#include "frame/LaunchCycle.h"
#include "frame/ProgramState.h"
#include "frame/WindowSet.h"
#include "platform/Dialogs.h"
#include "platform/DosView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class SettingsStore;
class FileOperations;
class ProcessStarter;
class SystemInfo;
class Desktop;
class ProgramExit;
class FileAssociations;
class QWidget;
class QScreen;
class KivError;

// The services one run of the program works with. main() passes the host's;
// a test passes fakes.
struct Services {
    SettingsStore &settings;
    Dialogs &dialogs;
    FileOperations &files;
    ProcessStarter &processes;
    SystemInfo &system;
    Desktop &desktop;
    ProgramExit &exit;
    // File-type associations; none known when not given.
    FileAssociations *associations = nullptr;
};

// What a fault handler records before it shows the fault dialog, built with
// designated initializers naming only what the handler knows:
//   ctx.reportFault({.location = "LOMA7581", .step = ..., .number = ..., .description = ...});
// A field left out stays null and leaves buffer's field as it was.
struct FaultReport {
    QString location;    // errform: the handler's location code
    QString step;        // errsection; null leaves the field as it was
    QString number;      // errno; null leaves the field as it was
    QString mayContinue; // errcontinue; null leaves the field as it was
    QString description; // errdes; null leaves the field as it was
    QStringList context; // ProStatus1 upwards
};

// A window's activation work: runs when the window becomes the program's
// active window (shown, or returned to from another window of the program).
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void activated() = 0;
};

// Everything one run owns: the services, buffer and every window. Windows
// reach each other and the services through it.
class ProgramContext {
public:
    // Makes the window set of a run (ProgramWindows::make in the program and
    // its tests).
    using WindowFactory = std::function<std::unique_ptr<WindowSet>(ProgramContext &)>;

    ProgramContext(const Services &services, const WindowFactory &makeWindows);
    ~ProgramContext();
    ProgramContext(const ProgramContext &) = delete;
    ProgramContext &operator=(const ProgramContext &) = delete;

    const Services &services() const { return m_services; }
    SettingsStore &settings() const { return m_services.settings; }
    Dialogs &dialogs() const { return m_services.dialogs; }
    FileOperations &files() const { return m_services.files; }
    ProcessStarter &processes() const { return m_services.processes; }
    SystemInfo &system() const { return m_services.system; }
    Desktop &desktop() const { return m_services.desktop; }
    FileAssociations &associations() const;
    Buffer &buffer() { return m_buffer; }
    // The program-wide variables (`Loading`, `Closing`, `firsttimeload`, ...).
    ProgramState &state() { return m_state; }
    // The flags of the game launch (`DukeLoading`, `DukeFail`, ...) and their
    // transitions.
    LaunchCycle &launchCycle() { return m_launchCycle; }

    // Windows that live for the whole run are made on first use (by the
    // composition root's window set, app/ProgramWindows).
    FrmMain &frmMain() { return m_windows->frmMain(); }
    FrmOptions &frmOptions() { return m_windows->frmOptions(); }
    FrmDukeOptions &frmDukeOptions() { return m_windows->frmDukeOptions(); }
    FrmCrashed &frmCrashed() { return m_windows->frmCrashed(); }
    FrmIconSpacing &frmIconSpacing() { return m_windows->frmIconSpacing(); }
    FrmPlayer &frmPlayer() { return m_windows->frmPlayer(); }
    FrmBackup &frmBackup() { return m_windows->frmBackup(); }
    FrmColor &frmColor() { return m_windows->frmColor(); }
    FrmPPattern &frmPPattern() { return m_windows->frmPPattern(); }
    FrmTips &frmTips() { return m_windows->frmTips(); }
    FrmLSHistory &frmLSHistory() { return m_windows->frmLSHistory(); }
    FrmDiag &frmDiag() { return m_windows->frmDiag(); }
    FrmProperties &frmProperties() { return m_windows->frmProperties(); }
    FSearch &fSearch() { return m_windows->fSearch(); }
    FSearch *fSearchLoaded() const { return m_windows->fSearchLoaded(); }
    void unloadFSearch() { m_windows->unloadFSearch(); }
    WinSeek &winSeek() { return m_windows->winSeek(); }
    void unloadWinSeek() { m_windows->unloadWinSeek(); }
    FrmRename &frmRename() { return m_windows->frmRename(); }
    // Windows the program unloads are made anew when next shown.
    FrmBugReport &frmBugReport() { return m_windows->frmBugReport(); }
    void unloadBugReport() { m_windows->unloadBugReport(); }
    FrmAbout &frmAbout() { return m_windows->frmAbout(); }
    void unloadAbout() { m_windows->unloadAbout(); }
    FrmRestore &frmRestore() { return m_windows->frmRestore(); }
    void unloadRestore() { m_windows->unloadRestore(); }
    FrmDemoDiag &frmDemoDiag() { return m_windows->frmDemoDiag(); }
    void unloadDemoDiag() { m_windows->unloadDemoDiag(); }
    FrmTreeDialog &frmTreeDialog() { return m_windows->frmTreeDialog(); }
    void unloadTreeDialog() { m_windows->unloadTreeDialog(); }

    // What other areas need of the main window and of the options page,
    // without their headers: the main window's procedures (frame/MainWindow.h),
    // its selection (mainwindow/MainSelection.h) and views
    // (mainwindow/MainViews.h), and the option values read everywhere
    // (frame/ProgramOptions.h).
    MainWindow &mainWindow() { return m_windows->mainWindow(); }
    MainSelection &selection() { return m_windows->selection(); }
    MainViews &views() { return m_windows->views(); }
    ProgramOptions &options() { return m_windows->options(); }

    // What the last dependant copy did, for the restore after the game.
    DependantLists &dependantLists() { return m_dependantLists; }

    // The program's title, shown by a message box given no title of its own.
    static QString programTitle() { return QStringLiteral("KIV For Duke Nukem 3D"); }

    // A message box; a null title shows the program's title.
    Msg::Answer msgBox(const QString &text, Msg::Buttons buttons = Msg::OkOnly, Msg::Icon icon = Msg::NoIcon,
                       const QString &title = QString(), int defaultButton = 1);

    // Settings under the application name ctx.state().RegName. A
    // write that fails shows the store's explanation before it throws on.
    QString readSetting(const QString &section, const QString &key, const QString &defaultValue);
    void writeSetting(const QString &section, const QString &key, const QString &value);
    // Tells the player why the settings store failed (the file and what to do).
    void tellSettingsFailure(const KivError &error);

    // Shows a window modally through the dialog layer, running its activation
    // work, and that of the window under it once it closes. A window that its
    // caller did not place opens in the middle of its owner; every window
    // opens whole on its owner's screen, however it was placed.
    void showModal(QWidget &window);
    // Puts a window in the middle of its owner (the program's active window),
    // whole on the owner's screen; with no shown owner the window stays where
    // it is.
    void centreOnOwner(QWidget &window) const;
    // Hides a window shown through showModal. Called from the window's own
    // activation work, it keeps the window from running at all.
    void closeModal(QWidget &window);
    // Marks a window as the program's active window (the main window when it
    // is first shown) and runs its activation work.
    void activate(QWidget &window);
    QWidget *activeWindow() const;

    // How DOS programs see the files now: C: the game folder `pd`, D: the
    // program folder `lad`, E: the root; a host game program (`pdf`) keeps
    // host paths. Callers hand it to PathHelpers::GetShortPath.
    DosView dosView();

    // The fault protocol: records the state and shows the fault dialog.
    void reportFault(const FaultReport &report);

    // Ends the program at once, through the one controlled exit.
    void endProgram();
    bool programEnded() const { return m_ended; }

    // A path under the program folder ("Help/index.htm" and the like).
    QString programPath(const QString &relative) const;

private:
    // The screen of the window's owner, when a shown one is active.
    const QScreen *ownerScreen(const QWidget &window) const;

    Services m_services;
    Buffer m_buffer;
    ProgramState m_state;
    LaunchCycle m_launchCycle;
    DependantLists m_dependantLists;
    bool m_ended = false;
    QList<QPointer<QWidget>> m_activeStack;
    QWidget *m_opening = nullptr; // the window whose activation showModal is running
    bool m_openingClosed = false;
    std::unique_ptr<WindowSet> m_windows;
};
