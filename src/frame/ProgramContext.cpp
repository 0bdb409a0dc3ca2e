#include "frame/ProgramContext.h"

#include "filedata/FrmBackup.h"
#include "filedata/FrmProperties.h"
#include "files/FSearch.h"
#include "frame/FrmAbout.h"
#include "frame/FrmBugReport.h"
#include "frame/FrmCrashed.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "mainwindow/FrmDiag.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileAssociations.h"
#include "platform/PathRules.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"

ProgramContext::ProgramContext(const Services &services) : m_services(services)
{
}

ProgramContext::~ProgramContext()
{
    // Windows go before the main window that the others refer to.
    m_frmBugReport.reset();
    m_frmAbout.reset();
    m_frmCrashed.reset();
    m_frmBackup.reset();
    m_fSearch.reset();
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
    m_services.settings.write(frmMain().RegName, section, key, value);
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
    activate(window);
    if (m_ended)
        return;
    if (guard)
        m_services.dialogs.runModal(window);
    m_activeStack.removeAll(guard);
    m_activeStack.removeAll(QPointer<QWidget>());
    if (m_ended)
        return;
    if (QWidget *under = activeWindow())
        if (auto *hook = dynamic_cast<Activatable *>(under))
            hook->activated();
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
