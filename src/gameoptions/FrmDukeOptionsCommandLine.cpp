// The game's switch strings, built from the live option controls:
// FrmDukeOptions::MakeCommandLine.

#include "frame/BlasterBatch.h"
#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/ProgramContext.h"
#include "gameoptions/ConfigFiles.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "gameoptions/SwitchStrings.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using OptionControls::ticked;

} // namespace

void FrmDukeOptions::MakeCommandLine()
{
    FrmMain &main = m_ctx.frmMain();
    if (m_ctx.state().Closing)
        return;
    FrmOptions &options = m_ctx.frmOptions();
    // At start-up the game options load (and a corrupt set is reset) before
    // the program options name the game folder: there is nothing to build
    // for yet, and a warning that the location is not valid would be wrong.
    // The strings are built once a file is selected.
    if (m_ctx.state().Loading && options.gameFolder().isEmpty())
        return;
    Buffer &buffer = m_ctx.buffer();
    int step = 316;
    try {
        setBlasterOnce(step);

        step = 326;
        const QString pd = options.gameFolder();
        if (!FileSystem::exists(pd) || options.shortpdf->text().trimmed().isEmpty()) {
            m_ctx.msgBox(QStringLiteral("The Duke Nukem Location in the Program Options Page is not Valid..."),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("Folder Error"));
            return;
        }

        step = 1;
        filecoms::CheckConfigFiles(m_ctx);
        SwitchInputs in = switchInputs(pd);
        SwitchBuilder::readGameFolder(in, m_ctx.dosView());
        step = 17;
        const SwitchStrings built = SwitchBuilder::build(in);

        step = 81;
        buffer.sww1 = built.sww1;
        buffer.sww2 = built.sww2;
        m_ctx.state().CaptureFilename.clear();
        if (main.mnucaptureload->isChecked())
            m_ctx.state().CaptureFilename = QStringLiteral(" >Capture.txt");
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("DOMC3431"),
                                      .step = QString::number(step),
                                      .number = QString::number(e.number())});
    }
}

// Once per run, and before anything can stop the build.
void FrmDukeOptions::setBlasterOnce(int &step)
{
    FrmOptions &options = m_ctx.frmOptions();
    if (m_ctx.state().DoneSetBlaster || !ticked(options.ChkSetBlaster))
        return;
    try {
        BlasterBatch::writeAndStart(m_ctx.processes(), m_ctx.buffer().lad(), options.TxtSetBlaster->text());
    } catch (const StartRefused &refused) {
        // No DOS runner, or a line the batch file cannot hold: the player is
        // told what is missing once, and the build goes on.
        m_ctx.state().DoneSetBlaster = true;
        m_ctx.msgBox(refused.description(), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(refused.number()));
    }
    step = 325;
    m_ctx.state().DoneSetBlaster = true;
}

SwitchInputs FrmDukeOptions::switchInputs(const QString &pd)
{
    SwitchInputs in;
    in.pd = pd;
    in.cvno = m_ctx.options().gameVersion();
    in.ConfigFile = ConfigFile->text();
    in.GameCon = GameCon->text();
    in.enemy = ticked(enemy);
    in.dse = ticked(dse);
    in.dgm = ticked(dgm);
    in.Optdefault = Optdefault->isChecked();
    in.leet = leet->text();
    in.lelt = lelt->text();
    in.mpdm = mpdm->isChecked();
    in.mpco = mpco->isChecked();
    in.mpol = mpol->isChecked();
    in.mprs = mprs->currentIndex();
    in.skillc = skillc->currentIndex();
    in.skillcde = skillcde->currentIndex();
    in.wo = wo->text();
    in.asww1 = asww1->text();
    in.chkfake = ticked(chkfake);
    in.chkai = ticked(chkai);
    in.txtfake = txtfake->text();
    in.chkskipmem = ticked(chkskipmem);
    in.Chknetmode = ticked(Chknetmode);
    in.Cmbnetmode = Cmbnetmode->currentIndex();
    in.Chkpktlevel = ticked(Chkpktlevel);
    in.Cmbpktlevel = Cmbpktlevel->currentIndex();
    in.Chkslow = ticked(Chkslow);
    in.Chknet = ticked(Chknet);
    FrmPlayer &player = m_ctx.frmPlayer();
    in.newplayer = ticked(player.newplayer);
    in.Text1 = player.Text1->text();
    return in;
}
