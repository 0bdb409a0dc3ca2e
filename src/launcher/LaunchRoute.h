#pragma once

#include <QString>

struct LaunchCycle;

// The launch's decisions over its inputs: where the selected file goes by its
// kind, whether it lies in the game folder, the refusals, and when the
// launch flags move. The window code keeps the questions, the copies and the
// start.
namespace LaunchRoute {

// What a launch works from: the selection, the options and what the disk
// holds, gathered from the controls at one moment (GameLaunch gathers them
// once, and again after a step that moves the selection or changes them).
struct Inputs {
    // The selection and the launch string (main window).
    QString umfi;      // the file's name
    QString umdi;      // its folder
    QString umdf;      // its full path
    QString shortumdf; // the short forms the game is given
    QString shortumfi;
    QString ls; // the launch string

    // The program options.
    QString gameFolder;      // pd
    QString gameProgram;     // pdf
    int gameVersion = -1;    // cvno's row: 4 is the Atomic edition
    QString gameVersionText; // and its text
    QString noflb;
    QString pictureViewer;          // pvdf
    QString pictureViewerFolder;    // pvd
    bool groupLoadNotice = false;   // chkGroupLoad
    bool countLoads = false;        // emp
    bool svga = false;              // ChkSVGA
    bool disableSystemKeys = false; // dskeys1
    bool shellBatch = false;        // usp
    bool exitAfterLaunch = false;   // exital

    // The map's properties and the main window's menu.
    bool copyDependants = false;   // chkdfe of the properties dialog
    int optionSet = 0;             // cmbdoptions' row: 0 is none
    bool editLaunchString = false; // mnueditls
    bool copyWhenLoading = false;  // MnuCopyLoading

    // What the disk holds at that moment.
    bool selectionExists = false;
    bool gameFolderIsFolder = false;
    bool gameProgramExists = false;
    bool noflbExists = false;
    bool pictureViewerExists = false;
    // Where the selection goes in the game folder (an existing file of that
    // name in another letter case is the one the game finds), and whether a
    // plain file is there already.
    QString copyTarget;
    bool copyTargetIsFile = false;
    bool copyTargetTaken = false; // a plain file, not hidden
    // Canonical paths, empty for a path that does not exist: one folder has
    // many spellings, and the host tells letter case apart.
    QString canonicalGameFolder;
    QString canonicalSelectionFolder;
    QString canonicalSelection;
    QString canonicalCopyTarget;
    // The folder a group file copied for the launch came from
    // (OriginalGroupFileLocation), canonical.
    QString canonicalGroupSource;
};

enum class Kind { Map, Demo, SavedGame, GroupFile, Program, Picture, Other };

// The kind by the name's last four characters, in any case.
Kind kindOf(const QString &fileName);
// Those four characters in upper case (".MAP"), as the fault reports name them.
QString kindText(const QString &fileName);

enum class Refusal {
    None,
    NothingSelected,   // "There is no File Selected..."
    SelectionGone,     // "That Folder/File no longer exists..."
    GameFolderInvalid, // "The Duke Nukem Path Location ... is not Valid..."
};

struct Route {
    Refusal refusal = Refusal::None;
    Kind kind = Kind::Other;
    bool inGameFolder = false;
    // The game starts on the file (a map, demo, saved game or group file):
    // the launch looks for a dependant log an earlier run left first.
    bool startsGame = false;
};

// The launch of the selected file: the first refusal that holds, else the
// kind's road and whether the file lies in the game folder already.
Route route(const Inputs &in);

// The file is the game folder's own: its folder is the game folder, or the
// file itself is where it would be copied to.
bool inGameFolder(const Inputs &in);

// Demos and saved games ask first below the Atomic edition.
bool asksVersion(const Inputs &in);
// A saved game is named GAME0.SAV to GAME9.SAV (any case) for the game to
// find it by its slot.
bool savedGameNamed(const QString &fileName);
// The name the launch string hands the game, which must exist in the game's
// view of the files; empty when it has none (the launch is refused). A saved
// game is named by its slot alone.
QString nameForGame(const Inputs &in, Kind kind);

// The preparation's refusal: no game program (a blank box counts as none).
bool preparationFindsProgram(const Inputs &in);
// The start's own check of the game program.
bool startFindsProgram(const Inputs &in);
// The SVGA warning: SVGA asked for and NOLFB.COM missing.
bool warnsSvga(const Inputs &in);
// The properties' load count, for a map or group file that is the selection.
bool countsLoad(const Inputs &in, bool selectedFile);
// The dependant copy, for a map or group file that is the selection.
bool copiesDependants(const Inputs &in, bool selectedFile);
// The map's own option set goes onto the game options after the start.
bool loadsOptionSet(const Inputs &in);

// After the game, or when a launch ends before it: a group file copied for
// the launch is offered for removal while the copy is there and came from
// another folder than the game folder. The copy is named by the selection:
// without a name (a restore emptied it) the target would be the game folder
// itself, and nothing is offered.
bool offersGroupRemoval(const Inputs &in, const LaunchCycle &cycle);

// The flags: a preparation that failed or whose dependant copy refused is
// abandoned; a game starts only from a preparation still loading and not
// failed.
bool abandons(const LaunchCycle &cycle);
bool starts(const LaunchCycle &cycle);

} // namespace LaunchRoute
