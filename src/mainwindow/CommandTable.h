#pragma once

#include "options/ToolbarCodes.h"

#include <QList>
#include <QString>

// The main window's commands as data: the menu tree with its captions,
// shortcuts and check marks, the context menu, the toolbar buttons and the
// menu toggles that are stored. Every item and button names one command;
// items and buttons that name the same command run the same handler.
namespace CommandTable {

enum class Command {
    None, // a menu or a separator
    // File menu
    RecordMenu,
    RefreshWindow,
    SystemKeysOn,
    SystemKeysOff,
    CaptureToggle,
    ViewCapture,
    BackupData,
    RestoreData,
    ConvertFavorites,
    Rename,
    Copy,
    Move,
    Delete,
    NewFolder,
    Exit,
    // Edit menu
    AddFavorite,
    SearchForFiles,
    EditBeforeLaunch,
    CopyNow,
    CopyOff,
    CopyWhenLoading,
    EditDefsCon,
    EditGameCon,
    EditUserCon,
    EditConfig,
    // View menu
    ToggleMainToolbar,
    ToggleSmallToolbar,
    ToggleStatusBar,
    SwitchView,
    Properties,
    FolderScreenshots,
    LaunchHistory,
    // Load menu
    LoadUserMap,
    LoadSavedGame,
    LoadGroupFile,
    MapIntoEditor,
    LoadDemo,
    LoadScreenshot,
    TextViewer,
    Launch,
    PlainGame,
    MapEditor,
    Setup,
    TextViewerAlone,
    GameHelp,
    // Settings menu
    ProgramOptions,
    GameOptions,
    TipsAtStartup,
    ToolbarTips,
    PlayerName,
    WindowColours,
    IconSpacing,
    // Help menu
    HelpIndex,
    TroubleShooting,
    TipsAndTricks,
    License,
    CheckForUpdate,
    HomePage,
    DukeSite,
    PortSite,
    About,
    // Context menu only
    LaunchHidingSearch,
    ViewTextFile,
    ViewScreenshot,
    EditMapNow,
    // Toolbar buttons only
    EditMapChecked,
    GameOptionsRefresh,
    RecordButton,
    PropertiesRelease,
    MapsFolderRelease,
    SearchRelease,
    SetupRelease,
};

// One entry of a menu: a menu, an item or a separator.
struct MenuEntry {
    QString name;     // the object name; empty for an unnamed separator
    QString parent;   // the menu that holds it; empty for the menu bar
    QString caption;  // empty for a separator
    QString shortcut; // as Qt writes key sequences ("Ctrl+F1", "F6", "Del")
    Command command = Command::None;
    bool menu = false;
    bool checkable = false;
    bool checkedAtStart = false;

    bool separator() const { return !menu && caption.isEmpty(); }
};

// The menu bar, menu after menu, each menu followed by its items in order.
const QList<MenuEntry> &menuBar();
// The context menu "rc" (never in the menu bar) and its items.
const QList<MenuEntry> &contextMenu();

// How a toolbar button acts: on its click, or on the release of any mouse
// button (the button released then matters).
enum class Trigger { Click, Release };

struct Button {
    QString name;
    ToolbarCodes::Bar bar;
    QChar code;
    QString tooltip; // the tip while toolbar tips are on
    QString caption; // the text a button shows beside or in place of its picture
    Command command;
    Trigger trigger = Trigger::Click;
};

// The 23 toolbar buttons, main toolbar first, each in code order.
const QList<Button> &buttons();

// A menu toggle kept in the settings section "Settings".
struct StoredToggle {
    QString item;
    QString key;
    bool trueFalse; // stored as "True"/"False"; otherwise as "1"/"0"
};
const QList<StoredToggle> &storedToggles();
// The stored text of a toggle's state.
QString storedText(const StoredToggle &toggle, bool on);

} // namespace CommandTable
