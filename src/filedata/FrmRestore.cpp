#include "filedata/FrmRestore.h"

#include "filedata/DependantRestore.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "mainwindow/ChromeSupport.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/SystemInfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

FrmRestore::FrmRestore(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmRestore"));
    setWindowTitle(QStringLiteral(" Dependant Files Restore"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(32));
    Label1 = new QLabel(QStringLiteral("These Following Files Were Copied over to the Duke Nukem 3D Folder Prior to "
                                       "loading the Previous Game."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // No buddy, so the ampersand shows as it is.
    Label2 = new QLabel(QStringLiteral("Do you want to Remove the Copied Files & Restore any Originals?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1 = new QPushButton(QStringLiteral("&Yes"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command2 = new QPushButton(QStringLiteral("&No"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    for (QPushButton *button : {Command1, Command2})
        button->setMinimumSize(Twips::toPixels(990), Twips::toPixels(390));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Picture1, 0, 0, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1, 1, 4);
    layout->addWidget(List1, 1, 0, 1, 5);
    layout->addWidget(Label2, 2, 0, 1, 5);
    layout->addWidget(Command1, 3, 1);
    layout->addWidget(Command2, 3, 3);
    layout->setColumnStretch(0, 0);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(4, 1);
    layout->addWidget(StatusBar1, 4, 0, 1, 5);
    layout->setContentsMargins(Twips::toPixels(75), Twips::toPixels(75), Twips::toPixels(75), 0);
    adjustSize();
    setFixedSize(size().expandedTo(QSize(Twips::toPixels(4815), Twips::toPixels(3915) - Twips::toPixels(390))));

    connect(Command1, &QPushButton::clicked, this, &FrmRestore::yes);
    connect(Command2, &QPushButton::clicked, this, &FrmRestore::no);
}

FrmRestore::Answer FrmRestore::offer(ProgramContext &ctx, const QString &gameFile)
{
    const DependantLists &lists = ctx.dependantLists();
    // Backups alone mean nothing was copied over them: there is nothing to take out.
    if (lists.LstFilesCopied.isEmpty() && !lists.LstFilesBackedup.isEmpty())
        return NotShown;
    QPointer<FrmRestore> window = &ctx.frmRestore();
    window->m_answer = NotShown;
    window->gameFile = gameFile;
    // Over the window it is shown from, or over the main window when that one
    // has gone (the wait for the game hides itself first).
    const QWidget *owner = ctx.activeWindow();
    if (owner && owner->isVisible()) {
        ChromeSupport::centreOnOwner(ctx, *window);
    } else {
        window->adjustSize();
        window->move(ctx.mainWindow().widget().frameGeometry().center() - window->rect().center());
    }
    ctx.showModal(*window);
    if (!window)
        return NotShown;
    const Answer answer = window->m_answer;
    if (answer != NotShown)
        ctx.unloadRestore();
    return answer;
}

void FrmRestore::activated()
{
    const DependantLists &lists = m_ctx.dependantLists();
    List1->clear();
    setWindowTitle(QStringLiteral("Waiting for ") + gameFile + QStringLiteral(" Game to Finish"));
    List1->addItem(QStringLiteral("Existing Files Backed up:"));
    List1->addItems(lists.LstFilesBackedup.isEmpty() ? QStringList{QStringLiteral("None")} : lists.LstFilesBackedup);
    List1->addItem(QString());
    List1->addItem(QStringLiteral("Files Copied to The Duke Nukem Folder:"));
    List1->addItems(lists.LstFilesCopied.isEmpty() ? QStringList{QStringLiteral("None")} : lists.LstFilesCopied);
}

void FrmRestore::SubRestore()
{
    const Dependants::RestoreReport report = Dependants::SubRestore(
        m_ctx.dependantLists(), m_ctx.options().gameFolder(), m_ctx.buffer().lad(), m_ctx.state().dumpfile1,
        m_ctx.files(), [this](const QString &text) { StatusBar1->showMessage(text); });
    for (const MessageRequest &warning : report.warnings)
        m_ctx.msgBox(warning.text, warning.buttons, warning.icon, warning.title, warning.defaultButton);
}

void FrmRestore::yes()
{
    SubRestore();
    m_answer = Yes;
    hide();
}

void FrmRestore::no()
{
    MessageRequest warning;
    if (!Dependants::forgetListed(m_ctx.dependantLists(), m_ctx.state().dumpfile1, m_ctx.buffer().lad(), warning,
                                  QStringLiteral("File Error ") + Conv::numText(105) + QLatin1Char(':') +
                                      Conv::numText(ErrNo::PermissionDenied))) {
        m_ctx.msgBox(warning.text, warning.buttons, warning.icon, warning.title);
        return; // the dialog stays, with its lists
    }
    List1->clear();
    m_ctx.dependantLists().clear();
    m_answer = No;
    hide();
}

namespace Dependants {

DependantInputs inputs(ProgramContext &ctx, const QStringList &entries, const QString &target,
                       const QString &launchedPath)
{
    const FrmOptions &options = ctx.frmOptions();
    DependantInputs in;
    in.entries = entries;
    in.target = target;
    in.gameFolder = options.gameFolder();
    in.programFolder = ctx.buffer().lad();
    in.logPath = ctx.state().dumpfile1;
    in.launchedPath = launchedPath;
    in.gameProgram = options.PF->text();
    in.exitAfterLaunch = OptionControls::ticked(options.exital);
    in.batchLaunch = OptionControls::ticked(options.usp);
    in.pauseAfter = options.cpdl->isEnabled() && OptionControls::ticked(options.cpdl);
    in.now = ctx.system().now();
    return in;
}

LaunchCopy CopyDependants(ProgramContext &ctx, const DependantInputs &in)
{
    LaunchCopy result;
    result.outcome = CopyDependants(in, ctx.dependantLists(), ctx.dialogs(), ctx.files());
    // The restore comes before the fault report, which ends the program:
    // nothing may stay displaced in the game folder.
    if (result.outcome.restoreOffered) {
        ctx.msgBox(QStringLiteral("KIV will now restore the Dependant Files already Backed up..."), Msg::OkOnly,
                   Msg::Information, QStringLiteral("Dependant Files"));
        result.restore = FrmRestore::offer(ctx, PathHelpers::GetFileName(in.launchedPath));
    }
    if (const auto &fault = result.outcome.fault)
        ctx.reportFault({.location = QStringLiteral("FCDE7351"),
                         .step = fault->step,
                         .number = QString::number(fault->number),
                         .mayContinue = QStringLiteral("1"),
                         .description = fault->description,
                         .context = fault->context});
    return result;
}

} // namespace Dependants
