#pragma once

#include "frame/SettingsSections.h"

#include <QList>

// The keys of the section "Program Options", in the order Ok writes them,
// each with the value the loader takes when it is missing, and the options
// page's control that holds it.
namespace ProgramOptionKeys {

inline const QString &section = SettingsSections::programOptions;

// General settings.
inline const SettingKey exitAfterLaunch{QStringLiteral("Exit after launch"), QStringLiteral("0")}; // exital
// The game folder as Ok last saw it; nothing reads it (the folder comes from
// "Duke3D Full").
inline const SettingKey duke3DDir{QStringLiteral("Duke3D Dir"), QString()};                            // pd
inline const SettingKey version{QStringLiteral("Version"), QStringLiteral("0")};                       // cvno
inline const SettingKey passSwitch{QStringLiteral("Pass Switch"), QStringLiteral("1")};                // pass
inline const SettingKey mapProperties{QStringLiteral("Map Properties"), QStringLiteral("1")};          // emp
inline const SettingKey detectScreenShots{QStringLiteral("Detect Screen Shots"), QStringLiteral("1")}; // det
// The system-key boxes: Ok writes and the loader reads these spellings; each
// box also stores its own value at once, spelled as keykillOptionByBox. The
// store matches names without regard to letter case, so both spellings are
// one key; the file keeps whichever came first (a box ticked on the first
// run's page, before its first Ok, writes the box's), so both stay as they
// were written.
inline const SettingKey keykillOption{QStringLiteral("Keykill Option"), QStringLiteral("0")};            // dskeys1
inline const SettingKey keykillOptionBuild{QStringLiteral("Keykill Option Build"), QStringLiteral("0")}; // dskeys2
inline const QString keykillOptionByBox = QStringLiteral("KeyKill Option");
inline const QString keykillOptionBuildByBox = QStringLiteral("KeyKill Option Build");
inline const SettingKey enableSvgaMode{QStringLiteral("Enable SVGA Mode"), QStringLiteral("0")}; // ChkSVGA
inline const SettingKey updateCheck{QStringLiteral("Update Check"), QStringLiteral("1")};        // ChKCheckUpdate
// 1, 2 or 3: b1, b2, b3.
inline const SettingKey displayBorder{QStringLiteral("Display Border"), QStringLiteral("2")};
// 1 regfull, 0 regsw.
inline const SettingKey registration{QStringLiteral("Registration"), QStringLiteral("1")};

// File locations.
inline const SettingKey duke3DFull{QStringLiteral("Duke3D Full"), QString()};        // pdf
inline const SettingKey editorFull{QStringLiteral("Editor Full"), QString()};        // medf
inline const SettingKey pcxViewerFull{QStringLiteral("PCX Viewer Full"), QString()}; // pvdf
inline const SettingKey mapsDir{QStringLiteral("Maps Dir"), QString()};              // md
inline const SettingKey viewFull{QStringLiteral("View Full"), QString()};            // npdf
// Missing: the program folder's "Favorites" folder.
inline const SettingKey kivFavFile{QStringLiteral("KIV Fav File"), QString()}; // TxtFavFileToUse
inline const SettingKey browser{QStringLiteral("Browser"), QString()};         // TxtBrowser

// Advanced.
inline const SettingKey loadDemoDialog{QStringLiteral("Load Demo Dialog"), QStringLiteral("0")}; // sld
inline const SettingKey editMapDialog{QStringLiteral("Edit Map Dialog"), QStringLiteral("0")};   // sem
inline const SettingKey showPropertiesNotEnabled{QStringLiteral("Show Properties Not Enabled"),
                                                 QStringLiteral("1")};                                   // smpne
inline const SettingKey switchAfterName{QStringLiteral("Switch After Name"), QString()};                 // saf
inline const SettingKey switchBeforeName{QStringLiteral("Switch Before Name"), QString()};               // sbf
inline const SettingKey buildOpeningScreen{QStringLiteral("Build Opening Screen"), QStringLiteral("1")}; // sbos
inline const SettingKey shellSetup{QStringLiteral("Shell Setup"), QStringLiteral("1")};            // ChkShellSetup
inline const SettingKey useShellProgram{QStringLiteral("Use Shell Program"), QStringLiteral("0")}; // usp
inline const SettingKey pauseAfter{QStringLiteral("Pause After"), QStringLiteral("1")};            // cpdl
inline const SettingKey reopenKiv{QStringLiteral("Reopen KIV"), QStringLiteral("1")};              // reopenkiv
inline const SettingKey editorShellProgram{QStringLiteral("Editor Shell Program"), QStringLiteral("0")}; // uspflme
inline const SettingKey batchFilePause{QStringLiteral("Batch File Pause"), QStringLiteral("1")};         // batchpause
inline const SettingKey userMapCommand{QStringLiteral("User Map Command"), QStringLiteral(" -MAP")};     // cmd
inline const SettingKey loadGroup{QStringLiteral("Load Group"), QStringLiteral("1")};                    // chkGroupLoad

// Sound and screen.
inline const SettingKey setBlasterEnable{QStringLiteral("SetBlaster Enable"), QStringLiteral("0")}; // ChkSetBlaster
inline const SettingKey setblasterCommand{QStringLiteral("Setblaster Command"), QString()};         // TxtSetBlaster
// ChkSVGA's second key: the loader reads it after "Enable SVGA Mode", so it decides.
inline const SettingKey svgaSupport{QStringLiteral("SVGA Support"), QStringLiteral("0")};

// The toolbar orders (buffer.tbo, tbo2, sbo, sbo2), written after the mark
// "Form" that nothing reads.
inline const SettingKey form{QStringLiteral("Form"), QString()};
inline const SettingKey toolBarOrder{QStringLiteral("ToolBar Order"), QStringLiteral("42368971A0B5")};
inline const SettingKey toolBarOrder2{QStringLiteral("ToolBar Order2"), QString()};
inline const SettingKey switchBarOrder{QStringLiteral("SwitchBar Order"), QStringLiteral("12345678A90")};
inline const SettingKey switchBarOrder2{QStringLiteral("SwitchBar Order2"), QString()};

// Every key, in the order above.
inline const QList<const SettingKey *> all{&exitAfterLaunch,
                                           &duke3DDir,
                                           &version,
                                           &passSwitch,
                                           &mapProperties,
                                           &detectScreenShots,
                                           &keykillOption,
                                           &keykillOptionBuild,
                                           &enableSvgaMode,
                                           &updateCheck,
                                           &displayBorder,
                                           &registration,
                                           &duke3DFull,
                                           &editorFull,
                                           &pcxViewerFull,
                                           &mapsDir,
                                           &viewFull,
                                           &kivFavFile,
                                           &browser,
                                           &loadDemoDialog,
                                           &editMapDialog,
                                           &showPropertiesNotEnabled,
                                           &switchAfterName,
                                           &switchBeforeName,
                                           &buildOpeningScreen,
                                           &shellSetup,
                                           &useShellProgram,
                                           &pauseAfter,
                                           &reopenKiv,
                                           &editorShellProgram,
                                           &batchFilePause,
                                           &userMapCommand,
                                           &loadGroup,
                                           &setBlasterEnable,
                                           &setblasterCommand,
                                           &svgaSupport,
                                           &form,
                                           &toolBarOrder,
                                           &toolBarOrder2,
                                           &switchBarOrder,
                                           &switchBarOrder2};

} // namespace ProgramOptionKeys
