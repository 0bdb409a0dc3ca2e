#include "mainwindow/CommandTable.h"

#include "frame/SettingsKeys.h"

namespace CommandTable {

namespace {

using C = Command;

MenuEntry menu(const char *name, const char *parent, const char *caption)
{
    MenuEntry e;
    e.name = QLatin1String(name);
    e.parent = QLatin1String(parent);
    e.caption = QLatin1String(caption);
    e.menu = true;
    return e;
}

MenuEntry item(const char *name, const char *parent, const char *caption, Command command, const char *shortcut = "")
{
    MenuEntry e;
    e.name = QLatin1String(name);
    e.parent = QLatin1String(parent);
    e.caption = QLatin1String(caption);
    e.shortcut = QLatin1String(shortcut);
    e.command = command;
    return e;
}

MenuEntry toggle(const char *name, const char *parent, const char *caption, Command command, bool checked,
                 const char *shortcut = "")
{
    MenuEntry e = item(name, parent, caption, command, shortcut);
    e.checkable = true;
    e.checkedAtStart = checked;
    return e;
}

MenuEntry separator(const char *parent, const char *name = "")
{
    MenuEntry e;
    e.name = QLatin1String(name);
    e.parent = QLatin1String(parent);
    return e;
}

} // namespace

const QList<MenuEntry> &menuBar()
{
    static const QList<MenuEntry> entries{
        menu("mfile", "", "&File "),
        toggle("record", "mfile", "&Record Next Game", C::RecordMenu, false, "Ctrl+R"),
        item("mnurefreshwindow", "mfile", "Refresh KIV Window", C::RefreshWindow),
        menu("sk", "mfile", "System &Keys"),
        item("ekn", "sk", "Enable System Keys Now", C::SystemKeysOn),
        item("dkn", "sk", "Disable System Keys Now", C::SystemKeysOff),
        menu("mnucload", "mfile", "Capture Duke Load Screen"),
        toggle("mnucaptureload", "mnucload", "Capture Load Screen to File (On/Off)", C::CaptureToggle, false),
        item("mnuviewcapture", "mnucload", "View Last Captured Load Screen", C::ViewCapture),
        menu("mbu", "mfile", "&Data Files"),
        item("mnubackupdata", "mbu", "Backup Duke3D Data Files", C::BackupData),
        item("redf", "mbu", "&Restore Duke3D Data Files", C::RestoreData),
        item("MnuConvertFavs", "mbu", "Convert Favorites Data File", C::ConvertFavorites),
        separator("mfile"),
        item("renamefile", "mfile", "Re&name File/Folder", C::Rename, "Ctrl+N"),
        item("copyfile", "mfile", "&Copy File to...", C::Copy),
        item("movefile", "mfile", "&Move File to...", C::Move),
        item("delfile", "mfile", "&Delete File/Folder", C::Delete, "Del"),
        item("mnocreatenewfolder", "mfile", "Create New Folder", C::NewFolder),
        separator("mfile"),
        item("mexit", "mfile", "E&xit", C::Exit, "F12"),

        menu("mnuedit", "", "&Edit "),
        item("mnuaddfav", "mnuedit", "&Add Favorites Entry", C::AddFavorite, "Ctrl+A"),
        item("mnusearch2", "mnuedit", "&Search For Files", C::SearchForFiles),
        toggle("mnueditls", "mnuedit", "Edit String before loading", C::EditBeforeLaunch, false, "Ctrl+E"),
        menu("MnuCopyLSClip", "mnuedit", "Copy Launch String to Clipboard"),
        item("MnuCopyNow", "MnuCopyLSClip", "Now", C::CopyNow),
        separator("MnuCopyLSClip"),
        toggle("MnuCopyOff", "MnuCopyLSClip", "No Copy", C::CopyOff, true),
        toggle("MnuCopyLoading", "MnuCopyLSClip", "When Loading Duke3D", C::CopyWhenLoading, false),
        separator("mnuedit"),
        item("edef", "mnuedit", "Edit &Defs.con File", C::EditDefsCon),
        item("egc", "mnuedit", "Edit &Game.con File", C::EditGameCon),
        item("euc", "mnuedit", "Edit &User.con File", C::EditUserCon),
        item("mnueditconfig", "mnuedit", "Edit &Duke3D.cfg File", C::EditConfig),

        menu("mview", "", "&View "),
        toggle("mvlb", "mview", "Main &ToolBar", C::ToggleMainToolbar, true, "Shift+F1"),
        toggle("mvsb", "mview", "&Small Toolbar", C::ToggleSmallToolbar, true, "Shift+F2"),
        toggle("vls", "mview", "Status &Bar", C::ToggleStatusBar, true, "Shift+F3"),
        separator("mview"),
        item("mnusearch", "mview", "&Switch View Mode", C::SwitchView, "F6"),
        item("mvmp", "mview", "Map/File Properties", C::Properties, "Ctrl+P"),
        item("vms2", "mview", "Folders Screen Shots", C::FolderScreenshots),
        item("mnulsh", "mview", "Launch String &History", C::LaunchHistory),

        menu("mload", "", "&Load "),
        item("dn3d", "mload", "&User Map", C::LoadUserMap),
        item("sgid", "mload", "&Saved Game", C::LoadSavedGame),
        item("gfid", "mload", "&Group File", C::LoadGroupFile),
        item("emap", "mload", "Map Into &Editor", C::MapIntoEditor),
        item("ode", "mload", "&Duke3D Demo", C::LoadDemo),
        item("osc", "mload", "Screen&Shot", C::LoadScreenshot),
        item("ot", "mload", "&Text File", C::TextViewer),
        item("opr", "mload", "&Selected File", C::Launch),
        separator("mload", "sep793"),
        item("loadduke", "mload", "&Duke Nukem 3D", C::PlainGame, "Ctrl+F1"),
        item("oedit", "mload", "Map &Editor", C::MapEditor, "Ctrl+F2"),
        item("mloadsetup", "mload", "&Setup.exe", C::Setup, "Ctrl+F3"),
        item("ltx", "mload", "&Text Viewer", C::TextViewerAlone, "Ctrl+F4"),
        item("d3h", "mload", "Duke3D&Help.exe", C::GameHelp, "Ctrl+F5"),

        menu("mSettings", "", "&Settings"),
        item("moptions", "mSettings", "&Program Options", C::ProgramOptions, "F8"),
        item("toolbar", "mSettings", "&Duke Nukem Options", C::GameOptions, "F9"),
        separator("mSettings"),
        toggle("mnutipsstartup", "mSettings", "Display Tips During Startup", C::TipsAtStartup, true),
        toggle("mnushowtooltips", "mSettings", "Display ToolBar Tips Over Mouse", C::ToolbarTips, true),
        separator("mSettings"),
        item("cplayer", "mSettings", "Change &Player Name", C::PlayerName, "F7"),
        item("textcolor", "mSettings", "Set KIV Window Colors", C::WindowColours),
        item("iconspace", "mSettings", "&Change Icon Spacing", C::IconSpacing),

        menu("mhelp", "", "&Help"),
        item("mcontents", "mhelp", "Help &Contents", C::HelpIndex, "F1"),
        item("MnuTShoot", "mhelp", "Trouble Shooting", C::TroubleShooting),
        item("tat", "mhelp", "&Tips and Tricks", C::TipsAndTricks),
        item("mnulicense", "mhelp", "License Details", C::License),
        separator("mhelp"),
        item("MnuUpdate", "mhelp", "Check for KIV Update", C::CheckForUpdate),
        item("homepage", "mhelp", "&Vantrel Software Homepage", C::HomePage),
        item("dn3dsite", "mhelp", "&Official Duke Nukem Site", C::DukeSite),
        item("MnuPort", "mhelp", "Tavin`s Duke Nukem Port", C::PortSite),
        separator("mhelp"),
        item("mabout", "mhelp", "&About", C::About),
    };
    return entries;
}

const QList<MenuEntry> &contextMenu()
{
    static const QList<MenuEntry> entries{
        menu("rc", "", "RightClick"),
        item("mnuop", "rc", "&Open File", C::Launch),
        item("rcvmp", "rc", "Map/File &Properties", C::Properties),
        item("rclid", "rc", "&Load into Duke3D", C::LaunchHidingSearch),
        item("rcvtf", "rc", "&View Text File", C::ViewTextFile),
        item("group", "rc", "Load &Group File Into Duke3d", C::Launch),
        item("rcvss", "rc", "&View ScreenShot", C::ViewScreenshot),
        item("mnu2viewss", "rc", "View Maps ScreenShots", C::FolderScreenshots),
        item("rcem", "rc", "Load into Map &Editor", C::EditMapNow),
        item("rcpd", "rc", "Play &Demo", C::Launch),
        item("sgame", "rc", "Open Saved Ga&me", C::Launch),
        separator("rc", "sss"),
        item("rcrm", "rc", "Rename File(s)", C::Rename),
        item("rcdelm", "rc", "Delete File(s)", C::Delete),
        item("rccmt", "rc", "Copy File(s) to...", C::Copy),
        item("rcmmt", "rc", "Move File(s) to...", C::Move),
    };
    return entries;
}

const QList<Button> &buttons()
{
    using B = ToolbarCodes::Bar;
    using T = Trigger;
    static const QList<Button> table{
        {"Image1", B::Main, '1', "Open Program Options Page", "Options", C::ProgramOptions},
        {"Image2", B::Main, '2', "View Selected File In Text Viewer", "Text", C::TextViewer},
        {"Image3", B::Main, '3', "View Map/Group/File Properties", "Props", C::PropertiesRelease, T::Release},
        {"Image4", B::Main, '4', "Launch Selected File", "Launch", C::Launch},
        {"Image5", B::Main, '5', "Show Help", "Help", C::HelpIndex},
        {"Image6", B::Main, '6', "Load Selected Map Into Map Editor", "Edit", C::EditMapChecked},
        {"Image7", B::Main, '7', "Open Duke Nukem Options Page", "Game", C::GameOptionsRefresh},
        {"Image8", B::Main, '8', "Switch Between `Favorites` and `Explorer` Modes.", "Mode", C::SwitchView},
        {"Image9", B::Main, '9', "Left Click - Display Maps Folder : Right Click - Display Duke Nukem Folder", "Maps",
         C::MapsFolderRelease, T::Release},
        {"Image0", B::Main, '0', "Left Click - KIV Search Page. | Right Click - Windows Search Page.", "Search",
         C::SearchRelease, T::Release},
        {"Image10", B::Main, 'A', "Display Color Settings Page", "Colors", C::WindowColours},
        {"image11", B::Main, 'B', "List the Previous Launch Strings", "History", C::LaunchHistory},
        {"sw1", B::Small, '1', "Load Duke Nukem with the Default Episodes", "Duke3D", C::PlainGame},
        {"sw2", B::Small, '2', "Load Setup.exe.", "Setup", C::SetupRelease, T::Release},
        {"sw3", B::Small, '3', "Record Next Game to a Demo (On/Off)", "Record", C::RecordButton},
        {"sw4", B::Small, '4', "Enter Name For Dukematches/Co-op Games.", "Name", C::PlayerName},
        {"sw5", B::Small, '5', "Rename a File or Folder.", "Rename", C::Rename},
        {"sw6", B::Small, '6', "Copy a File or Folder to Another Location", "Copy", C::Copy},
        {"sw7", B::Small, '7', "Move a File(s)/folder to a New Location.", "Move", C::Move},
        {"sw8", B::Small, '8', "Delete Selected File(s)/Folder", "Delete", C::Delete},
        {"sw9", B::Small, '9', "Add a Favorites Entry", "Add Fav", C::AddFavorite},
        {"sw10", B::Small, '0', "Create a New Folder", "New Folder", C::NewFolder},
        {"sw11", B::Small, 'A', "Load The Map Editor", "Editor", C::MapEditor},
    };
    return table;
}

const QList<StoredToggle> &storedToggles()
{
    static const QList<StoredToggle> toggles{
        {QStringLiteral("mvlb"), SettingsKeys::showLaunchBar.name, true},
        {QStringLiteral("mvsb"), SettingsKeys::showSwitchBar.name, true},
        {QStringLiteral("vls"), SettingsKeys::viewStatusBar.name, true},
        {QStringLiteral("mnushowtooltips"), SettingsKeys::displayToolTips.name, true},
        {QStringLiteral("mnutipsstartup"), SettingsKeys::showStartupTips.name, false},
    };
    return toggles;
}

QString storedText(const StoredToggle &toggle, bool on)
{
    if (toggle.trueFalse)
        return on ? QStringLiteral("True") : QStringLiteral("False");
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace CommandTable
