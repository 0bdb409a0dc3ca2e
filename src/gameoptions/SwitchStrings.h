#pragma once

#include <QString>

struct DosView;

// What the game's switch strings are made from: the game options page, the
// program options and the player-name dialog, copied out of their controls
// (the members carry the controls' names), plus what the game folder holds.
struct SwitchInputs {
    // Program options.
    QString pd;    // the game folder
    int cvno = -1; // the game version index; 4 is "V1.4/1.5 (Atomic)"

    // The game folder as it is now.
    int cfgFiles = 0;      // its ordinary files whose names end in "CFG"
    QString configShort;   // the short form of ConfigFile; empty when missing or not 8.3
    QString gameConShort;  // the short form of GameCon; empty when missing or not 8.3
    bool hostGame = false; // the short forms are host paths, not DOS forms

    // Game options page.
    QString ConfigFile;
    QString GameCon;
    bool enemy = false, dse = false, dgm = false;
    bool Optdefault = true;
    QString leet, lelt;
    bool mpdm = false, mpco = false, mpol = false;
    int mprs = 0;
    int skillc = 0;
    int skillcde = 0;
    QString wo;
    QString asww1;
    bool chkfake = false, chkai = false;
    QString txtfake;
    bool chkskipmem = false;
    bool Chknetmode = false;
    int Cmbnetmode = 0;
    bool Chkpktlevel = false;
    int Cmbpktlevel = 0;
    bool Chkslow = false, Chknet = false;

    // Player-name dialog.
    bool newplayer = false;
    QString Text1;
};

// The two switch strings: every switch in them begins with one blank.
struct SwitchStrings {
    QString sww1; // for a selected file (user map, demo, saved game, group file)
    QString sww2; // for the plain game on its own episodes
};

namespace SwitchBuilder {

// The weapon order the game uses when it is given none.
inline constexpr const char *defaultWeaponOrder = "3425689071";
// The configuration value that leaves the choice to the game's start.
inline constexpr const char *chooseAtStart = "Choose During Game Start";

// Fills in what the game folder holds: the count of configuration files and
// the short forms of the configuration and CON files in the view the game
// program has of them (DOS forms for a DOS game).
void readGameFolder(SwitchInputs &inputs, const DosView &view);

// The number of ordinary (not hidden) files in the folder whose names end in
// "CFG" in any letter case.
int countConfigFiles(const QString &folder);

SwitchStrings build(const SwitchInputs &inputs);

} // namespace SwitchBuilder
