#include "frame/ProgramContext.h"

#include "frame/FrmCrashed.h"
#include "frame/ProgramOptions.h"
#include "platform/FileAssociations.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/WindowPlacement.h"

#include <QFileInfo>
#include <QScreen>
#include <QWidget>

ProgramContext::ProgramContext(const Services &services, const WindowFactory &makeWindows) : m_services(services)
{
    m_windows = makeWindows(*this);
    // DOS programs see the folders of the options as they are at each start.
    m_services.processes.setDosView([this] { return dosView(); });
}

ProgramContext::~ProgramContext()
{
    m_services.processes.setDosView({});
    // The composition root destroys the windows in its fixed order.
    m_windows.reset();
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
    if (const ProgramOptions *options = m_windows->optionsIfMade()) {
        view.gameFolder = options->gameFolder();
        view.hostGame = isHostProgram(options->gameProgram());
    }
    return view;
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
    return m_services.settings.read(state().RegName, section, key, defaultValue);
}

void ProgramContext::writeSetting(const QString &section, const QString &key, const QString &value)
{
    try {
        m_services.settings.write(state().RegName, section, key, value);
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

void ProgramContext::centreOnOwner(QWidget &window) const
{
    const QWidget *owner = activeWindow();
    if (!owner || owner == &window || !owner->isVisible())
        return;
    // A window not yet shown has not taken its laid-out size.
    if (!window.isVisible())
        window.adjustSize();
    window.move(owner->frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
    WindowPlacement::keepWhole(window, owner->screen());
}

const QScreen *ProgramContext::ownerScreen(const QWidget &window) const
{
    const QWidget *owner = activeWindow();
    return owner && owner != &window && owner->isVisible() ? owner->screen() : nullptr;
}

void ProgramContext::showModal(QWidget &window)
{
    QPointer<QWidget> guard(&window);
    const bool popup = window.windowType() == Qt::Popup;
    // Taken before the window becomes the active one.
    const QScreen *const screen = ownerScreen(window);
    // Placed here at each opening, as long as no caller places it.
    const bool placedHere = !window.testAttribute(Qt::WA_Moved) && !popup;
    if (placedHere)
        centreOnOwner(window);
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
    if (guard && !closedAtOnce) {
        // Wherever it was put, by this context, its caller or its own
        // activation work, it opens whole on the screen.
        if (!popup)
            WindowPlacement::keepWhole(*guard, screen);
        m_services.dialogs.runModal(window);
    }
    if (guard && placedHere)
        guard->setAttribute(Qt::WA_Moved, false);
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
