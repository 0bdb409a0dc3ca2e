// The game options page's "Save" and "Load" buttons: they open the saved
// option sets dialog in its two modes.

#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmLoadConfig.h"
#include "platform/FileSystem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void FrmDukeOptions::saveOptionSet()
{
    const QString config = ConfigFile->text();
    if (config.trimmed().isEmpty() || !FileSystem::exists(config)) {
        m_ctx.msgBox(QStringLiteral("You Must Enter a Valid Duke3D Config File (*.cfg) First..."), Msg::OkOnly,
                     Msg::Exclamation, QStringLiteral("Options Error"));
        return;
    }
    const QString con = GameCon->text();
    if (con.trimmed().isEmpty() || !FileSystem::exists(con)) {
        m_ctx.msgBox(QStringLiteral("You Must Enter a Valid Game.Con File (*.con) First..."), Msg::OkOnly,
                     Msg::Exclamation, QStringLiteral("Options Error"));
        return;
    }
    MakeCommandLine();
    if (m_ctx.programEnded())
        return;
    m_ctx.buffer().tmp1.clear();
    FrmLoadConfig &dialog = frmLoadConfig();
    dialog.setWindowTitle(QStringLiteral("Save Configuration"));
    dialog.save->setText(QStringLiteral("&Save"));
    dialog.Label1->setText(QStringLiteral("Select a Desired Slot And Enter a Description:"));
    dialog.Text1->show();
    dialog.Command3->show();
    m_ctx.showModal(dialog);
}

void FrmDukeOptions::loadOptionSet()
{
    MakeCommandLine();
    if (m_ctx.programEnded())
        return;
    FrmLoadConfig &dialog = frmLoadConfig();
    dialog.setWindowTitle(QStringLiteral("Load Configuration"));
    dialog.save->setText(QStringLiteral("&Load"));
    dialog.Label1->setText(QStringLiteral("Select The Desired Settings File To Load:"));
    dialog.Text1->hide();
    dialog.Command3->hide();
    m_ctx.showModal(dialog);
}

FrmLoadConfig &FrmDukeOptions::frmLoadConfig()
{
    if (!m_loadConfig)
        m_loadConfig = new FrmLoadConfig(m_ctx, this);
    return *m_loadConfig;
}
