#include "frame/FrmCrashed.h"

#include "BuildSettings.h"
#include "frame/Conversions.h"
#include "frame/FaultCode.h"
#include "frame/FrmBugReport.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/SettingsSections.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString crlf = QStringLiteral("\r\n");

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

FrmCrashed::FrmCrashed(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmCrashed"));
    setWindowTitle(QStringLiteral("KIV Program Fault"));
    // A fixed frame without close box or system menu: only the buttons leave it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setMouseTracking(true);

    Image1 = label(this, "Image1", QString());
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    Image1->setAlignment(Qt::AlignTop);
    Label3 = label(this, "Label3", QStringLiteral("The Program has Encountered an Error... "));
    QFont headline = Label3->font();
    headline.setBold(true);
    Label3->setFont(headline);
    Label1 = label(this, "Label1",
                   QStringLiteral("Click 'Ok' to Contine or 'Report' to Send the Bug Details to the Developers..."));
    Label1->setWordWrap(true);
    Label2 = label(this, "Label2", QStringLiteral("Error Details:"));
    lbled = label(this, "lbled", QString());
    lbled->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbled->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    Command6 = button(this, "Command6", QStringLiteral("Reset"));
    Command5 = button(this, "Command5", QStringLiteral("&Report"));
    Command2 = button(this, "Command2", QStringLiteral("E&xit"));
    Command1 = button(this, "Command1", QStringLiteral("&Ok"));
    for (QPushButton *b : {Command6, Command5, Command1})
        b->setAutoDefault(false);
    Command2->setDefault(true);

    auto *text = new QVBoxLayout;
    text->addWidget(Label3);
    text->addWidget(Label1);
    auto *details = new QHBoxLayout;
    details->addWidget(Label2);
    details->addWidget(lbled);
    details->addStretch();
    text->addLayout(details);
    auto *top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command6, Command5, Command2, Command1})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(420);

    connect(Command1, &QPushButton::clicked, this, &FrmCrashed::okClicked);
    connect(Command2, &QPushButton::clicked, this, &FrmCrashed::exitClicked);
    connect(Command5, &QPushButton::clicked, this, &FrmCrashed::reportClicked);
    connect(Command6, &QPushButton::clicked, this, &FrmCrashed::subreset);
}

QString FrmCrashed::startupFailureText()
{
    return QStringList{QStringLiteral("The Program is experiencing an error while loading..."),
                       QString(),
                       QStringLiteral("If the problem re-occurs after rebooting your System,"),
                       QStringLiteral("you may need to use the `Reset` Button in the Crash Page."),
                       QString(),
                       QStringLiteral("You can also Visit ") + QStringLiteral(KIV_MAKER_HOST) +
                           QStringLiteral(" to Download "),
                       QStringLiteral("an Updated Version of KIV which may have this Bug fixed.")}
        .join(crlf);
}

// Each time the dialog becomes active (again after the report preview, too)
// the run is marked as ending early and the fault is shown and logged.
void FrmCrashed::activated()
{
    m_ctx.state().PremExit = true;
    logFault();
}

void FrmCrashed::logFault()
{
    const Buffer &buffer = m_ctx.buffer();
    int step = 1;
    try {
        const QString code = Fault::code(buffer.errform, buffer.errsection, buffer.errno_);
        step = 3;
        lbled->setText(code);
        lbled->adjustSize();
        step = 5;
        const QString log = FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Error.log")));
        step = 6;
        const bool exists = PathHelpers::FileExists(log);
        step = 7;
        if (exists && !Fault::logHasRoom(FileSystem::fileSize(log)))
            return;
        step = 150;
        Conv::appendLine8(log, Fault::logLine(code, m_ctx.system().now()));
        step = 200;
    } catch (const KivError &error) {
        m_ctx.msgBox(QStringLiteral("FATAL ERROR LO") + Conv::numText(step) + QLatin1Char(':') +
                     Conv::numText(error.number()));
        m_ctx.mainWindow().unloadMainWindow();
        hide();
        if (!m_ctx.programEnded())
            m_ctx.endProgram();
    }
}

void FrmCrashed::okClicked()
{
    if (m_ctx.state().Loading)
        m_ctx.msgBox(startupFailureText(), Msg::OkOnly, Msg::Information, QStringLiteral("Cannot load."));
    else
        m_ctx.state().PremExit = true;
    hide();
    m_ctx.endProgram();
}

void FrmCrashed::exitClicked()
{
    hide();
    // PremExit is set, so the main window's unload step saves nothing.
    m_ctx.mainWindow().unloadMainWindow();
}

void FrmCrashed::reportClicked()
{
    // The preview returns here; this dialog's activation then logs again.
    m_ctx.showModal(m_ctx.frmBugReport());
}

void FrmCrashed::subreset()
{
    const QString warning = QStringLiteral("       ! ! ! ! ! ! ! ! ! !     WARNING     ! ! ! ! ! ! ! ! ! ! ");
    const QString text = QStringLiteral("   This Will Reset *ALL* Program Settings to the Default") + crlf +
                         QStringLiteral("   And Then Exit... Only Continue if a Major Problem is ") + crlf +
                         QStringLiteral("   Preventing the Program from Functioning Correctly.") + crlf;
    if (m_ctx.msgBox(text, Msg::OkCancel, Msg::Exclamation, warning, 2) != Msg::Ok)
        return;
    const Msg::Answer answer =
        m_ctx.msgBox(QStringLiteral("Do you want to Delete any Saved Duke Options Settings as well?"), Msg::YesNoCancel,
                     Msg::Information, QStringLiteral("Confirmation"));
    if (answer == Msg::Cancel)
        return;

    // The settings name is fixed before anything reads the store; a fault
    // before that still resets the program's own application.
    QString app = m_ctx.state().RegName;
    if (app.isEmpty())
        app = QStringLiteral("KIV");
    SettingsStore &store = m_ctx.settings();
    if (answer == Msg::Yes) {
        try {
            store.deleteApplication(app);
        } catch (const KivError &) {
            // The whole reset is best effort; the program ends all the same.
        }
    } else {
        // An absent section is already deleted; only a store that cannot be
        // written stops the reset.
        for (const QString &section :
             {SettingsSections::settings, SettingsSections::programOptions, SettingsSections::dukeOptions}) {
            try {
                store.deleteSection(app, section);
            } catch (const KivError &error) {
                m_ctx.tellSettingsFailure(error);
                m_ctx.msgBox(QStringLiteral("Cannot Delete Registry Settings..."), Msg::OkOnly, Msg::Critical,
                             QStringLiteral("Fatal error -") + Conv::numText(error.number()));
                return;
            }
        }
    }
    hide();
    m_ctx.endProgram();
}

void FrmCrashed::genreport()
{
    FrmBugReport &preview = m_ctx.frmBugReport();
    const Buffer &buffer = m_ctx.buffer();
    QStringList status;
    for (const QString &value : ProStatus)
        status << value;
    preview.setReportText(Fault::reportText(buffer.programversion, buffer.Build, lbled->text(),
                                            preview.ChkIncludeStatus->isChecked(), status));
}

void FrmCrashed::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    m_ctx.mainWindow().SubMouseMove();
}
