#include "filedata/FrmDependantsData.h"

#include "filedata/DependantRestore.h"
#include "filedata/Dependants.h"
#include "filedata/FrmDependExists.h"
#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramState.h"
#include "frame/Twips.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString crlf = QStringLiteral("\r\n");

void tell(ProgramContext &ctx, const MessageRequest &message)
{
    ctx.msgBox(message.text, message.buttons, message.icon, message.title, message.defaultButton);
}

// The log as it stands; a null array when there is none or it cannot be read.
QByteArray logBytes(const QString &path)
{
    QFile log(path);
    if (!QFileInfo(path).isFile() || !log.open(QIODevice::ReadOnly))
        return QByteArray();
    return log.readAll();
}

} // namespace

FrmDependantsData::FrmDependantsData(ProgramContext &ctx) : m_ctx(ctx), m_logPath(ctx.state().dumpfile1)
{
    setObjectName(QStringLiteral("FrmDependantsData"));
    setWindowTitle(QStringLiteral("Restore Dependant Files"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Label1 = named(new QLabel(this), "Label1");
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(Twips::toPixels(915));
    Label2 = named(new QLabel(QStringLiteral("Dependant Files from Game:"), this), "Label2");
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    List1 = named(new QListWidget(this), "List1");
    List1->setMinimumSize(Twips::toPixels(5490), Twips::toPixels(2790));
    Label2->setBuddy(List1);
    Label3 =
        named(new QLabel(QStringLiteral("Do You wish to Remove these Copied Files and Restore any Originals?\""), this),
              "Label3");
    Label3->setWordWrap(true);
    Command3 = named(new QPushButton(QStringLiteral("&View Data"), this), "Command3");
    Command1 = named(new QPushButton(QStringLiteral("&Yes"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("&No"), this), "Command2");
    for (QPushButton *button : {Command3, Command1, Command2}) {
        button->setMinimumSize(Twips::toPixels(990), Twips::toPixels(390));
        button->setAutoDefault(false);
    }
    // Enter takes the safe way: the game folder as it was.
    Command1->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 4);
    layout->addWidget(Label2, 1, 0, 1, 4);
    layout->addWidget(List1, 2, 0, 1, 4);
    layout->addWidget(Label3, 3, 0, 1, 4);
    layout->addWidget(Command3, 4, 0);
    layout->setColumnStretch(1, 1);
    layout->addWidget(Command1, 4, 2);
    layout->addWidget(Command2, 4, 3);

    connect(Command1, &QPushButton::clicked, this, &FrmDependantsData::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmDependantsData::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmDependantsData::Command3_Click);
}

FrmDependantsData::Outcome FrmDependantsData::offer(ProgramContext &ctx)
{
    const QString logPath = ctx.state().dumpfile1;
    if (logPath.isEmpty() || !QFileInfo(logPath).exists())
        return NoLog;
    FrmDependantsData window(ctx);
    if (!window.SubDoList())
        return Unreadable;
    window.adjustSize();
    const QWidget &main = ctx.mainWindow().widget();
    if (main.isVisible())
        window.move(main.frameGeometry().center() - window.rect().center());
    ctx.showModal(window);
    // What the log named is settled: the work lists named the same.
    if (window.m_outcome == Restored || window.m_outcome == Discarded)
        ctx.dependantLists().clear();
    if (window.m_answered)
        ctx.state().LeftLogAnswered = logBytes(logPath);
    return window.m_outcome;
}

FrmDependantsData::Outcome FrmDependantsData::offerBeforeLaunch(ProgramContext &ctx)
{
    ProgramState &state = ctx.state();
    state.LeftLogLooked = true;
    if (!state.LeftLogAnswered.isNull() && logBytes(state.dumpfile1) == state.LeftLogAnswered)
        return Answered;
    return offer(ctx);
}

FrmDependantsData::Outcome FrmDependantsData::offerAtStartUp(ProgramContext &ctx)
{
    if (ctx.state().LeftLogLooked)
        return NoLog;
    ctx.state().LeftLogLooked = true;
    return offer(ctx);
}

bool FrmDependantsData::SubDoList()
{
    List1->clear();
    QString text;
    try {
        text = Conv::readDataText(m_logPath);
    } catch (const KivError &) {
        unreadable(1, QString());
        return false;
    }
    const DependantLog::Reading reading = DependantLog::read(text, m_ctx.buffer().lad());
    if (!reading.ok) {
        unreadable(reading.failedStep, reading.played);
        return false;
    }
    Label1->setText(reading.explanation);
    List1->addItems(reading.rows);
    log = reading.log;
    return true;
}

// A log that cannot be read is told and kept aside, never deleted: what it
// names may still be displaced. The backup files dialog then lets the player
// put the backed-up game files back by hand.
void FrmDependantsData::unreadable(int step, const QString &played)
{
    hide();
    const QString kept = QFileInfo(m_logPath).exists() ? Dependants::keepLogAside(m_logPath, m_ctx.files()) : QString();
    QString text = QStringLiteral("The Dependant Files Copied over From the Following Game:") + crlf + played + crlf +
                   QStringLiteral("Were Possibly not Restored due to Errors in the Data File.");
    if (!kept.isEmpty())
        text += crlf + crlf + QStringLiteral("The Data File is kept as:") + crlf + kept;
    m_ctx.msgBox(text, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Dependant Files Error ") + Conv::numText(step));
    FrmDependExists::offer(m_ctx);
}

void FrmDependantsData::Command1_Click()
{
    const Dependants::RestoreReport report = Dependants::restoreFromLog(
        log, m_ctx.options().gameFolder(), m_ctx.buffer().lad(), m_logPath, m_ctx.dialogs(), m_ctx.files());
    for (const MessageRequest &warning : report.warnings)
        tell(m_ctx, warning);
    m_outcome = report.complete ? Restored : Unanswered;
    m_answered = true;
    hide();
}

void FrmDependantsData::Command2_Click()
{
    MessageRequest warning;
    if (!Dependants::removeLog(m_logPath, warning,
                               QStringLiteral("File Error ") + Conv::numText(110) + QLatin1Char(':') +
                                   Conv::numText(ErrNo::PermissionDenied))) {
        tell(m_ctx, warning);
        m_outcome = Unanswered;
    } else {
        m_outcome = Discarded;
    }
    m_answered = true;
    hide();
}

void FrmDependantsData::Command3_Click()
{
    const QString viewer = m_ctx.frmOptions().npdf->text();
    if (viewer.trimmed().isEmpty() || !PathHelpers::FileExists(viewer)) {
        m_ctx.msgBox(QStringLiteral("Cannot Find the Text viewer Specified in the program Options Page..."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
        return;
    }
    try {
        m_ctx.processes().startProgram(viewer, {m_logPath}, m_ctx.buffer().lad(), WindowStyle::NormalFocus);
    } catch (const KivError &error) {
        // A start the player can mend (a DOS viewer without DOSBox) says why.
        const bool refused = dynamic_cast<const StartRefused *>(&error) != nullptr;
        m_ctx.msgBox(refused ? error.description() : QStringLiteral("Error Opening Data File..."), Msg::OkOnly,
                     Msg::Exclamation, QStringLiteral("File Error ") + Conv::numText(error.number()));
    }
}
