// The configuration and CON file frame of the game options page, and its
// "Switches" button.

#include "frame/BatchFiles.h"
#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "gameoptions/FrmChooseDefault.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/SwitchStrings.h"
#include "gameoptions/SwitchesBatch.h"
#include "options/FrmOptions.h"
#include "platform/DosView.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QString versionRefusal(ProgramContext &ctx)
{
    return QStringLiteral("Function Not available With Your Version Of Duke Nukem... (Currently Set at ") +
           ctx.frmOptions().cvno->currentText() + QLatin1Char(')');
}

// The game folder joined with a file name the program names itself.
QString inGameFolder(ProgramContext &ctx, const QString &name)
{
    return FileSystem::resolveCase(PathRules::host().join(ctx.options().gameFolder(), name));
}

} // namespace

// The browse buttons of the configuration and CON file: only the Atomic
// version takes another file than its own.
void FrmDukeOptions::browseDataFile(QLineEdit *box, const QString &title, const QString &filter,
                                    const QString &location)
{
    int step = 1;
    try {
        FrmOptions &options = m_ctx.frmOptions();
        if (options.gameVersion() <= 3) {
            m_ctx.msgBox(versionRefusal(m_ctx), Msg::OkOnly, Msg::Exclamation, QStringLiteral("Unavailable"));
            return;
        }
        step = 2;
        FileRequest request;
        request.title = title;
        request.filter = filter;
        request.startFolder = options.gameFolder();
        const QString chosen = m_ctx.dialogs().openFile(request);
        step = 3;
        if (!chosen.isEmpty() && FileSystem::exists(chosen))
            box->setText(QFileInfo(chosen).absoluteFilePath());
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = location,
                                      .step = QString::number(step),
                                      .number = QString::number(e.number()),
                                      .mayContinue = QStringLiteral("1")});
    }
}

void FrmDukeOptions::command5_Click()
{
    browseDataFile(ConfigFile, QStringLiteral("Select Config File"),
                   QStringLiteral("Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*"),
                   QStringLiteral("FrmDukeoptions.command5.click"));
}

void FrmDukeOptions::Command15_Click()
{
    browseDataFile(GameCon, QStringLiteral("Select Game.con File"),
                   QStringLiteral("Con Files (*.con)|*.con|All Files (*.*)|*.*"), QStringLiteral("dopt1296"));
}

void FrmDukeOptions::Command16_Click()
{
    // Upper-casing the game folder, as older versions did, would name another
    // folder where letter case counts; the folder is used as stored.
    if (m_ctx.options().gameVersion() <= 3) {
        ConfigFile->setText(inGameFolder(m_ctx, QStringLiteral("DUKE3D.CFG")));
        return;
    }
    FrmChooseDefault &choose = frmChooseDefault();
    m_ctx.showModal(choose);
    if (m_ctx.programEnded() || !choose.confirmed())
        return;
    if (choose.Option1->isChecked())
        ConfigFile->setText(inGameFolder(m_ctx, QStringLiteral("DUKE3D.CFG")));
    else if (choose.Option2->isChecked())
        ConfigFile->setText(QLatin1String(SwitchBuilder::chooseAtStart));
}

void FrmDukeOptions::Command18_Click()
{
    GameCon->setText(inGameFolder(m_ctx, QStringLiteral("GAME.CON")));
    // The message names the file as the field holds it: an upper-cased host
    // path would name another file where letter case counts.
    m_ctx.msgBox(QStringLiteral("File Entered as ") + GameCon->text(), Msg::OkOnly, Msg::Information,
                 QStringLiteral("Defult Game.com File"));
}

void FrmDukeOptions::Command7_Click()
{
    int step = 11;
    try {
        FrmOptions &options = m_ctx.frmOptions();
        const QString pdf = options.gameProgram();
        if (pdf.size() < 4 || pdf.trimmed().isEmpty() || !FileSystem::exists(pdf)) {
            m_ctx.msgBox(QStringLiteral("You Must Select a Valid Duke3d.exe Location in the Program Options First..."),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error"));
            return;
        }
        step = 12;
        // The batch file runs in the game folder: the game program by the
        // name it has there, its DOS name for a DOS game. A name that the
        // batch file cannot hold as it is never reaches it.
        const DosView view = m_ctx.dosView();
        const QString shortProgram = PathHelpers::GetShortPath(view, pdf);
        if (shortProgram.isEmpty())
            throw StartRefused(ErrNo::PathFileAccess, DosView::noDosFormMessage(pdf));
        const QString program = view.hostGame ? options.shortpdf->text() : PathRules::windows().fileName(shortProgram);
        BatchFiles::require(program);
        step = 13;
        const QString batch = FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Data/Switches.bat")));
        Conv::writeLines8(batch, SwitchesBatch::lines(program));
        step = 6;
        const QString pd = options.gameFolder();
        if (!QFileInfo(pd).isDir())
            throw KivError(ErrNo::PathNotFound, QStringLiteral("The game folder does not exist."));
        step = 8;
        m_ctx.processes().startProgram(batch, {}, pd, WindowStyle::NormalFocus, QString());
    } catch (const StartRefused &refused) {
        // What is missing or wrong, rather than the plain failure below.
        m_ctx.msgBox(refused.description(), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(step));
    } catch (const KivError &) {
        m_ctx.msgBox(QStringLiteral("There as an Error Displaying The Switches..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(step));
    }
}
