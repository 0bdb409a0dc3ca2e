#include "frame/ProgramContext.h"

#include "filedata/FrmBackup.h"
#include "filedata/FrmProperties.h"
#include "filedata/FrmRestore.h"
#include "files/FSearch.h"
#include "files/FrmRename.h"
#include "files/FrmTreeDialog.h"
#include "frame/FrmAbout.h"
#include "frame/FrmBugReport.h"
#include "frame/FrmCrashed.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "launcher/FrmDemoDiag.h"
#include "launcher/FrmLSHistory.h"
#include "mainwindow/FrmColor.h"
#include "mainwindow/FrmDiag.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmPPattern.h"
#include "mainwindow/FrmTips.h"
#include "options/FrmOptions.h"
#include "platform/FileAssociations.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"

#include <QFileInfo>
#include <QLineEdit>

ProgramContext::ProgramContext(const Services &services) : m_services(services)
{
    // DOS programs see the folders of the options as they are at each start.
    m_services.processes.setDosView([this] { return dosView(); });
}

ProgramContext::~ProgramContext()
{
    m_services.processes.setDosView({});
    // Windows go before the main window that the others refer to.
    m_frmBugReport.reset();
    m_frmAbout.reset();
    m_frmCrashed.reset();
    m_frmBackup.reset();
    m_frmColor.reset();
    m_frmPPattern.reset();
    m_frmTips.reset();
    m_frmRestore.reset();
    m_frmLSHistory.reset();
    m_frmDemoDiag.reset();
    m_fSearch.reset();
    m_frmRename.reset();
    m_frmTreeDialog.reset();
    m_frmProperties.reset();
    m_frmDiag.reset();
    m_frmPlayer.reset();
    m_frmOptions.reset();
    m_frmDukeOptions.reset();
    m_frmIconSpacing.reset();
    m_frmMain.reset();
}

FileAssociations &ProgramContext::associations() const
{
    static NoFileAssociations none;
    return m_services.associations ? *m_services.associations : none;
}

DosView ProgramContext::dosView()
{
    DosView view;
    // Before start-up has fixed the program folder: the program file's.
    view.programFolder = m_buffer.lad().isEmpty() ? QFileInfo(system().programFile()).absolutePath() : m_buffer.lad();
    // Before the options page is made there is no game folder yet; asking
    // for the view does not make it.
    if (m_frmOptions) {
        view.gameFolder = m_frmOptions->pd->text();
        view.hostGame = isHostProgram(m_frmOptions->pdf->text());
    }
    return view;
}

FrmMain &ProgramContext::frmMain()
{
    if (!m_frmMain)
        m_frmMain = std::make_unique<FrmMain>(*this);
    return *m_frmMain;
}

FrmOptions &ProgramContext::frmOptions()
{
    if (!m_frmOptions)
        m_frmOptions = std::make_unique<FrmOptions>(*this);
    return *m_frmOptions;
}

FrmDukeOptions &ProgramContext::frmDukeOptions()
{
    if (!m_frmDukeOptions)
        m_frmDukeOptions = std::make_unique<FrmDukeOptions>(*this);
    return *m_frmDukeOptions;
}

FrmCrashed &ProgramContext::frmCrashed()
{
    if (!m_frmCrashed)
        m_frmCrashed = std::make_unique<FrmCrashed>(*this);
    return *m_frmCrashed;
}

FrmIconSpacing &ProgramContext::frmIconSpacing()
{
    if (!m_frmIconSpacing)
        m_frmIconSpacing = std::make_unique<FrmIconSpacing>(*this);
    return *m_frmIconSpacing;
}

FrmPlayer &ProgramContext::frmPlayer()
{
    if (!m_frmPlayer)
        m_frmPlayer = std::make_unique<FrmPlayer>(*this);
    return *m_frmPlayer;
}

FrmBackup &ProgramContext::frmBackup()
{
    if (!m_frmBackup)
        m_frmBackup = std::make_unique<FrmBackup>(*this);
    return *m_frmBackup;
}

FrmColor &ProgramContext::frmColor()
{
    if (!m_frmColor)
        m_frmColor = std::make_unique<FrmColor>(*this);
    return *m_frmColor;
}

FrmPPattern &ProgramContext::frmPPattern()
{
    if (!m_frmPPattern)
        m_frmPPattern = std::make_unique<FrmPPattern>(*this);
    return *m_frmPPattern;
}

FrmTips &ProgramContext::frmTips()
{
    if (!m_frmTips)
        m_frmTips = std::make_unique<FrmTips>(*this);
    return *m_frmTips;
}

FrmLSHistory &ProgramContext::frmLSHistory()
{
    if (!m_frmLSHistory)
        m_frmLSHistory = std::make_unique<FrmLSHistory>(*this);
    return *m_frmLSHistory;
}

FrmRestore &ProgramContext::frmRestore()
{
    if (!m_frmRestore)
        m_frmRestore = std::make_unique<FrmRestore>(*this);
    return *m_frmRestore;
}

void ProgramContext::unloadRestore()
{
    if (m_frmRestore) {
        m_frmRestore->hide();
        m_frmRestore.release()->deleteLater();
    }
}

FrmDemoDiag &ProgramContext::frmDemoDiag()
{
    if (!m_frmDemoDiag)
        m_frmDemoDiag = std::make_unique<FrmDemoDiag>(*this);
    return *m_frmDemoDiag;
}

void ProgramContext::unloadDemoDiag()
{
    if (m_frmDemoDiag) {
        m_frmDemoDiag->hide();
        m_frmDemoDiag.release()->deleteLater();
    }
}

DependantLists &ProgramContext::dependantLists()
{
    if (!m_dependantLists)
        m_dependantLists = std::make_unique<DependantLists>();
    return *m_dependantLists;
}

FrmDiag &ProgramContext::frmDiag()
{
    if (!m_frmDiag)
        m_frmDiag = std::make_unique<FrmDiag>(*this);
    return *m_frmDiag;
}

FrmProperties &ProgramContext::frmProperties()
{
    if (!m_frmProperties)
        m_frmProperties = std::make_unique<FrmProperties>(*this);
    return *m_frmProperties;
}

FSearch &ProgramContext::fSearch()
{
    if (!m_fSearch)
        m_fSearch = std::make_unique<FSearch>(*this);
    return *m_fSearch;
}

FrmRename &ProgramContext::frmRename()
{
    if (!m_frmRename)
        m_frmRename = std::make_unique<FrmRename>(*this);
    return *m_frmRename;
}

FrmTreeDialog &ProgramContext::frmTreeDialog()
{
    if (!m_frmTreeDialog)
        m_frmTreeDialog = std::make_unique<FrmTreeDialog>(*this);
    return *m_frmTreeDialog;
}

void ProgramContext::unloadTreeDialog()
{
    if (m_frmTreeDialog) {
        m_frmTreeDialog->hide();
        m_frmTreeDialog.reset();
    }
}

FrmBugReport &ProgramContext::frmBugReport()
{
    if (!m_frmBugReport)
        m_frmBugReport = std::make_unique<FrmBugReport>(*this);
    return *m_frmBugReport;
}

void ProgramContext::unloadBugReport()
{
    // It may be unloading itself from one of its own buttons.
    if (m_frmBugReport) {
        m_frmBugReport->hide();
        m_frmBugReport.release()->deleteLater();
    }
}

FrmAbout &ProgramContext::frmAbout()
{
    if (!m_frmAbout)
        m_frmAbout = std::make_unique<FrmAbout>(*this);
    return *m_frmAbout;
}

void ProgramContext::unloadAbout()
{
    if (m_frmAbout) {
        m_frmAbout->hide();
        m_frmAbout.release()->deleteLater();
    }
}

Msg::Answer ProgramContext::msgBox(const QString &text, Msg::Buttons buttons, Msg::Icon icon, const QString &title,
                                   int defaultButton)
{
    MessageRequest request;
    request.text = text;
    request.title = title.isNull() ? programTitle() : title;
    request.buttons = buttons;
    request.icon = icon;
    request.defaultButton = defaultButton;
    return m_services.dialogs.message(request);
}

QString ProgramContext::readSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    return m_services.settings.read(frmMain().RegName, section, key, defaultValue);
}

void ProgramContext::writeSetting(const QString &section, const QString &key, const QString &value)
{
    try {
        m_services.settings.write(frmMain().RegName, section, key, value);
    } catch (const KivError &error) {
        tellSettingsFailure(error);
        throw ToldError(error.number(), error.description());
    }
}

void ProgramContext::tellSettingsFailure(const KivError &error)
{
    msgBox(error.description(), Msg::OkOnly, Msg::Exclamation, QStringLiteral("Settings Error"));
}

void ProgramContext::activate(QWidget &window)
{
    m_activeStack.removeAll(QPointer<QWidget>(&window));
    m_activeStack.append(&window);
    if (auto *hook = dynamic_cast<Activatable *>(&window))
        hook->activated();
}

QWidget *ProgramContext::activeWindow() const
{
    for (auto it = m_activeStack.crbegin(); it != m_activeStack.crend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

void ProgramContext::showModal(QWidget &window)
{
    QPointer<QWidget> guard(&window);
    QWidget *const outerOpening = m_opening;
    const bool outerClosed = m_openingClosed;
    m_opening = &window;
    m_openingClosed = false;
    activate(window);
    const bool closedAtOnce = m_openingClosed;
    m_opening = outerOpening;
    m_openingClosed = outerClosed;
    if (m_ended)
        return;
    if (guard && !closedAtOnce)
        m_services.dialogs.runModal(window);
    m_activeStack.removeAll(guard);
    m_activeStack.removeAll(QPointer<QWidget>());
    if (m_ended)
        return;
    if (QWidget *under = activeWindow())
        if (auto *hook = dynamic_cast<Activatable *>(under))
            hook->activated();
}

void ProgramContext::closeModal(QWidget &window)
{
    if (m_opening == &window)
        m_openingClosed = true;
    window.hide();
}

void ProgramContext::reportFault(const FaultReport &report)
{
    m_buffer.errform = report.location;
    if (!report.step.isNull())
        m_buffer.errsection = report.step;
    if (!report.number.isNull())
        m_buffer.errno_ = report.number;
    if (!report.mayContinue.isNull())
        m_buffer.errcontinue = report.mayContinue;
    if (!report.description.isNull())
        m_buffer.errdes = report.description;
    FrmCrashed &crashed = frmCrashed();
    for (int i = 0; i < report.context.size() && i < 9; ++i)
        crashed.ProStatus[i] = report.context.at(i);
    showModal(crashed);
}

void ProgramContext::endProgram()
{
    m_ended = true;
    m_services.exit.endProgram(0);
}

QString ProgramContext::programPath(const QString &relative) const
{
    QString path = m_buffer.lad();
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path = PathRules::host().join(path, part);
    return path;
}
