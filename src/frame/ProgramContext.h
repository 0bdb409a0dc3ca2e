#pragma once

#include "frame/Buffer.h"
#include "platform/Dialogs.h"
#include "platform/DosView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class SettingsStore;
class FileOperations;
class ProcessStarter;
class SystemInfo;
class Desktop;
class ProgramExit;
class FileAssociations;
class QWidget;
class KivError;

class FrmMain;
class FrmOptions;
class FrmDukeOptions;
class FrmCrashed;
class FrmBugReport;
class FrmAbout;
class FrmIconSpacing;
class FrmPlayer;
class FrmBackup;
class FrmColor;
class FrmPPattern;
class FrmTips;
class FrmRestore;
class FrmLSHistory;
class FrmDemoDiag;
struct DependantLists;
class FrmDiag;
class FrmProperties;
class FSearch;
class FrmRename;
class FrmTreeDialog;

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

// What a fault handler records before it shows the fault dialog.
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
    explicit ProgramContext(const Services &services);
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

    // Windows that live for the whole run are made on first use.
    FrmMain &frmMain();
    FrmOptions &frmOptions();
    FrmDukeOptions &frmDukeOptions();
    FrmCrashed &frmCrashed();
    FrmIconSpacing &frmIconSpacing();
    FrmPlayer &frmPlayer();
    FrmBackup &frmBackup();
    FrmColor &frmColor();
    FrmPPattern &frmPPattern();
    FrmTips &frmTips();
    FrmLSHistory &frmLSHistory();
    FrmDiag &frmDiag();
    FrmProperties &frmProperties();
    FSearch &fSearch();
    FrmRename &frmRename();
    // Windows the program unloads are made anew when next shown.
    FrmBugReport &frmBugReport();
    void unloadBugReport();
    FrmAbout &frmAbout();
    void unloadAbout();
    FrmRestore &frmRestore();
    void unloadRestore();
    FrmDemoDiag &frmDemoDiag();
    void unloadDemoDiag();
    FrmTreeDialog &frmTreeDialog();
    void unloadTreeDialog();

    // What the last dependant copy did, for the restore after the game.
    DependantLists &dependantLists();

    // The program's title, shown by a message box given no title of its own.
    static QString programTitle() { return QStringLiteral("KIV For Duke Nukem 3D"); }

    // A message box; a null title shows the program's title.
    Msg::Answer msgBox(const QString &text, Msg::Buttons buttons = Msg::OkOnly, Msg::Icon icon = Msg::NoIcon,
                       const QString &title = QString(), int defaultButton = 1);

    // Settings under the application name RegName of the main window. A
    // write that fails shows the store's explanation before it throws on.
    QString readSetting(const QString &section, const QString &key, const QString &defaultValue);
    void writeSetting(const QString &section, const QString &key, const QString &value);
    // Tells the player why the settings store failed (the file and what to do).
    void tellSettingsFailure(const KivError &error);

    // Shows a window modally through the dialog layer, running its activation
    // work, and that of the window under it once it closes.
    void showModal(QWidget &window);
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
    Services m_services;
    Buffer m_buffer;
    bool m_ended = false;
    QList<QPointer<QWidget>> m_activeStack;
    QWidget *m_opening = nullptr; // the window whose activation showModal is running
    bool m_openingClosed = false;

    std::unique_ptr<FrmMain> m_frmMain;
    std::unique_ptr<FrmOptions> m_frmOptions;
    std::unique_ptr<FrmDukeOptions> m_frmDukeOptions;
    std::unique_ptr<FrmCrashed> m_frmCrashed;
    std::unique_ptr<FrmBugReport> m_frmBugReport;
    std::unique_ptr<FrmAbout> m_frmAbout;
    std::unique_ptr<FrmIconSpacing> m_frmIconSpacing;
    std::unique_ptr<FrmPlayer> m_frmPlayer;
    std::unique_ptr<FrmBackup> m_frmBackup;
    std::unique_ptr<FrmColor> m_frmColor;
    std::unique_ptr<FrmPPattern> m_frmPPattern;
    std::unique_ptr<FrmTips> m_frmTips;
    std::unique_ptr<FrmRestore> m_frmRestore;
    std::unique_ptr<FrmLSHistory> m_frmLSHistory;
    std::unique_ptr<FrmDemoDiag> m_frmDemoDiag;
    std::unique_ptr<DependantLists> m_dependantLists;
    std::unique_ptr<FrmDiag> m_frmDiag;
    std::unique_ptr<FrmProperties> m_frmProperties;
    std::unique_ptr<FSearch> m_fSearch;
    std::unique_ptr<FrmRename> m_frmRename;
    std::unique_ptr<FrmTreeDialog> m_frmTreeDialog;
};
