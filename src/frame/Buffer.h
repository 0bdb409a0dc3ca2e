#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The one-shot mode words a caller leaves in tmp1, tmp2, tmp5 or tmp6 for
// what it starts or sets, where they are read back and cleared.
namespace ModeWord {
// tmp1
// The program finder's walk goes on (set too before the game location's Default).
inline constexpr QLatin1String walkGoesOn{"0"};
inline constexpr QLatin1String walkStops{"1"}; // the walk stops at its next test
inline constexpr QLatin1String CAN{"CAN"};     // the program finder was left by Exit
inline constexpr QLatin1String Copy{"Copy"};   // the destination picker copies the selection
inline constexpr QLatin1String Move{"Move"};   // or moves it
inline constexpr QLatin1String text{"text"};   // the colour dialog opens on the text colours
// tmp2
inline constexpr QLatin1String finderExit{"1"};                                // the program finder was left by Exit
inline constexpr QLatin1String runduke{"runduke"};                             // a game launch is being prepared
inline constexpr QLatin1String skiptooltwice{"skiptooltwice"};                 // the toolbar order was just reset once
inline constexpr QLatin1String ignoremakecommandline{"ignoremakecommandline"}; // the switch build waits
// tmp5
inline constexpr QLatin1String DEF{"DEF"};     // the options page applies its defaults
inline constexpr QLatin1String RCSUL{"RCSUL"}; // the setup button's right click: the plain setup program
inline constexpr QLatin1String IgnoreNameExists{"IgnoreNameExists"}; // a rename writes the name box itself
// tmp6
inline constexpr QLatin1String Text1{"Text1"};             // tmp6 as a run starts
inline constexpr QLatin1String NORMALPROPS{"NORMALPROPS"}; // the properties dialog opened on a file
inline constexpr QLatin1String skipbu{"skipbu"};           // the backup window passes its copies over
} // namespace ModeWord

// The shared state holder: named text values that any window may read or
// write during a run. Nothing in it is stored between runs.
class Buffer {
public:
    // The program folder, without a trailing separator: writing a root keeps
    // it without its separator ("C:\" becomes "C:", "/" the empty text).
    const QString &lad() const { return m_lad; }
    void setLad(const QString &folder);

    QString WinDir;
    QString programversion = QStringLiteral("V1.40");
    QString Build = QStringLiteral("1030");
    QString osv;
    QString splitpos;
    QString posfav;
    QString sww1;                 // the map switch string
    QString sww2;                 // the episode switch string
    QString rec;                  // the record switch: " /r" or empty
    QString sb2;                  // record-next-game: "1" on, "0" off
    QString tbo, tbo2, sbo, sbo2; // toolbar order strings
    QString hl;
    QString scandate;
    QString shotscanFolder; // the folder of the screenshot file list
    QString sfvis;
    QString leet, lelt;
    QString choosecfg;

    // Fault state.
    QString errform, errsection, errno_, errcontinue, errdes;

    // One-shot mode words between a caller and what it starts (ModeWord).
    QString tmp1, tmp2, tmp5;
    QString tmp6 = ModeWord::Text1;

private:
    QString m_lad;
};
