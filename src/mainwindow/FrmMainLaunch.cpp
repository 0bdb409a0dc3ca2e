// The main window's launch procedures: forwards to the launcher and the
// per-file data, which do the work over the program context.
#include "mainwindow/FrmMain.h"

#include "filedata/Favorites.h"
#include "filedata/FrmProperties.h"
#include "filedata/MapProperties.h"
#include "gameoptions/FrmPlayer.h"
#include "gameoptions/OptionSets.h"
#include "launcher/GameLaunch.h"

#include <QComboBox>

void FrmMain::loadmap()
{
    GameLaunch::loadmap(m_ctx);
}

void FrmMain::loaddefaultduke()
{
    GameLaunch::loaddefaultduke(m_ctx);
}

void FrmMain::LoadDukeSetup()
{
    GameLaunch::LoadDukeSetup(m_ctx);
}

void FrmMain::SubDukeNotFound()
{
    GameLaunch::SubDukeNotFound(m_ctx);
}

void FrmMain::JustRan()
{
    GameLaunch::JustRan(m_ctx);
}

void FrmMain::DisableCtrlAltDelete(bool bIsDisabled)
{
    GameLaunch::DisableCtrlAltDelete(m_ctx, bIsDisabled);
}

void FrmMain::SRecord()
{
    GameLaunch::SRecord(m_ctx);
}

void FrmMain::ReadFavEntry(const QString &entryPath)
{
    Favorites::ReadFavEntry(m_ctx, entryPath);
}

void FrmMain::loadpropsreg()
{
    MapProperties::loadpropsreg(m_ctx);
}

void FrmMain::loadprops()
{
    MapProperties::loadprops(m_ctx);
}

void FrmMain::IncreaseLoad()
{
    MapProperties::IncreaseLoad(m_ctx);
}

// The option set the properties choose for the selected map or group file.
void FrmMain::mapdoptions()
{
    OptionSets::mapdoptions(m_ctx, m_ctx.frmProperties().cmbdoptions->currentIndex());
}

void FrmMain::playerNameCommand()
{
    m_ctx.frmPlayer().ChangePlayerName();
}
