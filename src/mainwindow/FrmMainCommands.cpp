// The commands of the menus, the context menu and the toolbars. Each item and
// button of the command table names one command, and every command runs here,
// so a menu item and its toolbar twin behave alike.
#include "mainwindow/FrmMain.h"

#include "filedata/Favorites.h"
#include "filedata/FrmAddFav.h"
#include "filedata/FrmAnfe.h"
#include "filedata/FrmBackup.h"
#include "filedata/RestoreDataFiles.h"
#include "files/CopyMoveCommands.h"
#include "files/FSearch.h"
#include "files/RenameCommands.h"
#include "frame/FrmAbout.h"
#include "frame/Help.h"
#include "frame/PathHelpers.h"
#include "frame/SettingsKeys.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "launcher/EditorLaunch.h"
#include "launcher/FrmLSHistory.h"
#include "launcher/Screenshots.h"
#include "launcher/SetupLaunch.h"
#include "launcher/TextLaunch.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/DeleteCommands.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QToolButton>

using CommandTable::Command;

void FrmMain::runCommand(Command command)
{
    if (m_ctx.programEnded())
        return;
    switch (command) {
    case Command::None:
        return;
    case Command::RecordMenu:
        SRecord();
        m_ctx.frmDukeOptions().MakeCommandLine();
        MakeLaunchString();
        return;
    case Command::RecordButton:
        SRecord();
        return;
    case Command::RefreshWindow:
        FormReset();
        return;
    case Command::SystemKeysOn:
        systemKeysCommand(false);
        return;
    case Command::SystemKeysOff:
        systemKeysCommand(true);
        return;
    case Command::CaptureToggle:
        captureToggle();
        return;
    case Command::ViewCapture:
        viewCaptureCommand();
        return;
    case Command::BackupData:
        backupDataCommand();
        return;
    case Command::RestoreData:
        filecoms::RestoreDataFiles(m_ctx);
        return;
    case Command::ConvertFavorites:
        Favorites::RunFavConvert(m_ctx);
        return;
    case Command::Rename:
    case Command::Copy:
    case Command::Move:
        fileOperation(command);
        return;
    case Command::Delete:
        deleteCommand();
        return;
    case Command::NewFolder:
        CopyMoveCommands::CreateFolderInTree(m_ctx);
        return;
    case Command::Exit:
        unloadMainWindow();
        return;
    case Command::AddFavorite:
        addFavoriteCommand();
        return;
    case Command::SearchForFiles:
        image0mouseup();
        return;
    case Command::EditBeforeLaunch:
        return; // the item's own check mark is the setting
    case Command::CopyNow:
        copyLaunchStringNow();
        return;
    case Command::CopyOff:
        setCopyMode(false);
        return;
    case Command::CopyWhenLoading:
        setCopyMode(true);
        return;
    case Command::EditDefsCon:
        TextLaunch::editGameFile(m_ctx, TextLaunch::GameFile::DefsCon);
        return;
    case Command::EditGameCon:
        TextLaunch::editGameFile(m_ctx, TextLaunch::GameFile::GameCon);
        return;
    case Command::EditUserCon:
        TextLaunch::editGameFile(m_ctx, TextLaunch::GameFile::UserCon);
        return;
    case Command::EditConfig:
        TextLaunch::editGameFile(m_ctx, TextLaunch::GameFile::Config);
        return;
    case Command::ToggleMainToolbar:
        toggleStored(mvlb);
        ArrangeToolbars();
        ResizeExpWindows();
        ResizeFavWindows();
        return;
    case Command::ToggleSmallToolbar:
        toggleStored(mvsb);
        ArrangeToolbars();
        ResizeExpWindows();
        ResizeFavWindows();
        ArrangeToolbars();
        return;
    case Command::ToggleStatusBar:
        statusBarCommand();
        return;
    case Command::SwitchView:
        switchViewMode();
        return;
    case Command::Properties:
        PreLoadProps();
        return;
    case Command::FolderScreenshots:
        vms_Click();
        return;
    case Command::LaunchHistory:
        SubMouseMove();
        // Centred on the main window at the size it was left at.
        m_ctx.frmLSHistory().move(frameGeometry().center() - m_ctx.frmLSHistory().rect().center());
        m_ctx.showModal(m_ctx.frmLSHistory());
        return;
    case Command::LoadUserMap:
        kindTestedLaunch({QStringLiteral(".MAP")}, QStringLiteral("  No Map File Is Selected...  "));
        return;
    case Command::LoadSavedGame:
        kindTestedLaunch({QStringLiteral(".SAV")}, QStringLiteral("No Saved Game File Is Selected..."));
        return;
    case Command::LoadGroupFile:
        kindTestedLaunch({QStringLiteral(".GRP")}, QStringLiteral("  No Group File Is Selected...  "));
        return;
    case Command::LoadDemo:
        kindTestedLaunch({QStringLiteral(".DMO")}, QStringLiteral(" You must select a Demo File... "));
        return;
    case Command::LoadScreenshot:
        kindTestedLaunch({QStringLiteral(".PCX"), QStringLiteral(".TGA")},
                         QStringLiteral("You must select a ScreenShot File"));
        return;
    case Command::MapIntoEditor:
        editMapCommand(true);
        return;
    case Command::TextViewer:
        textViewerCommand();
        return;
    case Command::Launch:
        launchCommand();
        return;
    case Command::LaunchHidingSearch:
        if (m_ctx.buffer().sfvis == QLatin1String("1"))
            m_ctx.fSearch().hide();
        launchCommand();
        return;
    case Command::PlainGame:
        plainGameCommand();
        return;
    case Command::MapEditor:
        loadedit();
        return;
    case Command::Setup:
        loadsetup();
        return;
    case Command::TextViewerAlone:
        TextLaunch::textViewerAlone(m_ctx);
        return;
    case Command::GameHelp:
        TextLaunch::gameHelp(m_ctx);
        return;
    case Command::ProgramOptions:
        programOptionsCommand();
        return;
    case Command::GameOptions:
        gameOptionsCommand(false);
        return;
    case Command::GameOptionsRefresh:
        gameOptionsCommand(true);
        return;
    case Command::TipsAtStartup:
        tipsAtStartupCommand();
        return;
    case Command::ToolbarTips:
        // Each button takes the new state when the mouse next passes over it.
        toggleStored(mnushowtooltips);
        return;
    case Command::PlayerName:
        playerNameCommand();
        return;
    case Command::WindowColours:
        colourCommand();
        return;
    case Command::IconSpacing:
        iconSpacingCommand();
        return;
    case Command::HelpIndex:
        Help::showHelpIndex(m_ctx);
        return;
    case Command::TroubleShooting:
        Help::showHelpPage(m_ctx, QStringLiteral("Help/Trouble.htm"));
        return;
    case Command::TipsAndTricks:
        Help::showHelpPage(m_ctx, QStringLiteral("Help/tips and Tricks.htm"));
        return;
    case Command::License:
        Help::showLicense(m_ctx);
        return;
    case Command::CheckForUpdate:
        SubUpdate();
        return;
    case Command::HomePage:
        Help::showWebPage(m_ctx, QStringLiteral("home"));
        return;
    case Command::DukeSite:
        Help::showWebPage(m_ctx, QStringLiteral("3drealmsdownload"));
        return;
    case Command::PortSite:
        Help::showWebPage(m_ctx, QStringLiteral("Port"));
        return;
    case Command::About:
        m_ctx.showModal(m_ctx.frmAbout());
        return;
    case Command::ViewTextFile:
        loadtext();
        return;
    case Command::ViewScreenshot:
        loadmap();
        return;
    case Command::EditMapNow:
        EditMap();
        return;
    case Command::EditMapChecked:
        editMapCommand(false);
        return;
    case Command::PropertiesRelease:
    case Command::MapsFolderRelease:
    case Command::SearchRelease:
    case Command::SetupRelease:
        buttonReleased(command, 1);
        return;
    }
}

void FrmMain::buttonReleased(Command command, int mouseButton)
{
    switch (command) {
    case Command::PropertiesRelease:
        if (mouseButton == 1)
            PreLoadProps();
        return;
    case Command::MapsFolderRelease:
        if (m_ctx.state().viewmode == QLatin1String("2"))
            return;
        buttonvalue = static_cast<qint16>(mouseButton);
        image9mouseup();
        return;
    case Command::SearchRelease:
        buttonvalue = static_cast<qint16>(mouseButton);
        image0mouseup();
        return;
    case Command::SetupRelease:
        // The right button starts the plain setup program without asking.
        if (mouseButton == 2)
            m_ctx.buffer().tmp5 = ModeWord::RCSUL;
        loadsetup();
        m_ctx.buffer().tmp5.clear();
        return;
    default:
        runCommand(command);
    }
}

void FrmMain::launchCommand()
{
    if (umfi->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("There is no Duke Nukem Map or File Selected..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Load Error"));
        return;
    }
    DoubleClick();
}

void FrmMain::kindTestedLaunch(const QStringList &kinds, const QString &message)
{
    if (!kinds.contains(PathHelpers::FileKind(umfi->text()))) {
        m_ctx.msgBox(message, Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
        return;
    }
    launchCommand();
}

void FrmMain::textViewerCommand()
{
    if (refusedInvalidEntry())
        return;
    loadtext();
}

void FrmMain::editMapCommand(bool kindTested)
{
    if (refusedInvalidEntry())
        return;
    if (kindTested && PathHelpers::FileKind(umfi->text()) != QLatin1String(".MAP")) {
        m_ctx.msgBox(QStringLiteral("You must select a Map File"), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("File Error"));
        return;
    }
    EditMap();
}

void FrmMain::plainGameCommand()
{
    prepareDefaultLaunch();
    loaddefaultduke();
}

void FrmMain::programOptionsCommand()
{
    SubMouseMove();
    OptionSetup();
    m_ctx.showModal(m_ctx.frmOptions());
}

void FrmMain::gameOptionsCommand(bool refreshList)
{
    SubMouseMove();
    FrmDukeOptions &page = m_ctx.frmDukeOptions();
    page.LoadDOFromReg();
    if (m_ctx.programEnded())
        return;
    m_ctx.showModal(page);
    if (refreshList && !m_ctx.programEnded())
        ListView1->RefreshView();
}

void FrmMain::fileOperation(Command command)
{
    const bool explorer = m_ctx.state().viewmode == QLatin1String("1");
    if (!explorer && m_ctx.state().viewmode != QLatin1String("2"))
        return;
    const bool items = (explorer ? ListView1 : FavFile1)->SelectedCount() >= 1;
    if (command == Command::Rename) {
        if (m_ctx.buffer().sfvis == QLatin1String("1"))
            m_ctx.fSearch().List1->setEnabled(true);
    }
    if (command == Command::Rename) {
        if (explorer)
            items ? RenameCommands::RenameFiles(m_ctx) : RenameCommands::RenameFolder(m_ctx);
        else
            items ? RenameCommands::RenameFavEntries(m_ctx) : RenameCommands::RenameFavFolder(m_ctx);
        return;
    }
    m_ctx.buffer().tmp1 = command == Command::Copy ? ModeWord::Copy : ModeWord::Move;
    if (explorer)
        items ? CopyMoveCommands::CopyMoveFiles(m_ctx) : CopyMoveCommands::CopyMoveFolder(m_ctx);
    else
        items ? CopyMoveCommands::CopyMoveFavEntries(m_ctx) : CopyMoveCommands::CopyMoveFavFolder(m_ctx);
}

void FrmMain::deleteCommand()
{
    const bool explorer = m_ctx.state().viewmode == QLatin1String("1");
    if (!explorer && m_ctx.state().viewmode != QLatin1String("2"))
        return;
    FileView *list = explorer ? ListView1 : FavFile1;
    if (list->SelectedCount() >= 1) {
        if (DeleteCommands::DeleteItems(m_ctx, *list,
                                        explorer ? DeleteCommands::Kind::Files : DeleteCommands::Kind::Entries)) {
            ls->setText(QString());
            umfi->setText(QString());
            umdf.clear();
        }
        return;
    }
    FolderView *tree = explorer ? FolderTree1 : FavTree1;
    if (tree->hasSelectedNode())
        DeleteCommands::DeleteFolder(m_ctx, tree->SelectedNodePath());
}

void FrmMain::addFavoriteCommand()
{
    if (m_ctx.state().viewmode == QLatin1String("1") && umfi->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("  You Must Select a File First...  "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Favorites Error"));
        return;
    }
    if (umfi->text().right(4).toLower() == QLatin1String(".kfe")) {
        m_ctx.msgBox(QStringLiteral("You Cannot Create a Favorites Entry using another Favorites Entry..."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Illegal Favorites Entry"));
        return;
    }
    if (m_ctx.state().viewmode == QLatin1String("1")) {
        FrmAddFav window(m_ctx);
        ChromeSupport::centreOnOwner(m_ctx, window);
        m_ctx.showModal(window);
    } else {
        FrmAnfe window(m_ctx);
        ChromeSupport::centreOnOwner(m_ctx, window);
        m_ctx.showModal(window);
    }
}

void FrmMain::systemKeysCommand(bool disable)
{
    // Where the system keys cannot be switched the items answer as they do on
    // the Windows versions that lack the switch.
    if (OSVersion() == QLatin1String("Windows 2000") || !m_ctx.system().canSwitchSystemKeys()) {
        m_ctx.msgBox(QStringLiteral("Not Available with Windows 2000/XP..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Disable Error"));
        return;
    }
    DisableCtrlAltDelete(disable);
}

void FrmMain::backupDataCommand()
{
    FrmBackup &backup = m_ctx.frmBackup();
    backup.getname();
    const QString name = backup.buname2;
    const QString folder = FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Data/") + name));
    if (QFileInfo(folder).isDir()) {
        const QString nl = QStringLiteral("\r\n");
        const Msg::Answer answer =
            m_ctx.msgBox(QStringLiteral("A Duke Nukem 3D Data Backup Already Exists at: ") + nl + name + nl + nl +
                             QStringLiteral("Make sure you are not overwriting the Existing ") + nl +
                             QStringLiteral("Backups  with Non-Original Data files..."),
                         Msg::YesNo, Msg::Exclamation, QStringLiteral("Backup Data Files"));
        if (answer != Msg::Yes)
            return;
    }
    m_ctx.showModal(backup);
}

void FrmMain::toggleStored(QAction *item)
{
    for (const CommandTable::StoredToggle &t : CommandTable::storedToggles())
        if (t.item == item->objectName())
            m_ctx.writeSetting(SettingsKeys::section, t.key, CommandTable::storedText(t, item->isChecked()));
}

void FrmMain::setStatusBarShown(bool shown)
{
    StatusBar1->setVisible(shown);
}

void FrmMain::loadtext()
{
    TextLaunch::loadtext(m_ctx);
}

void FrmMain::loadedit()
{
    EditorLaunch::loadedit(m_ctx);
}

void FrmMain::EditMap()
{
    EditorLaunch::EditMap(m_ctx);
}

void FrmMain::loadsetup()
{
    SetupLaunch::loadsetup(m_ctx);
}

void FrmMain::vms_Click()
{
    Screenshots::ShowFolderScreenshots(m_ctx);
}

void FrmMain::ViewCapture()
{
    Screenshots::ViewCapture(m_ctx);
}
