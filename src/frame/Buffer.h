#pragma once

#include <QString>
#include <QStringList>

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
    QString sww1; // the map switch string
    QString sww2; // the episode switch string
    QString rec;  // the record switch: " /r" or empty
    QString sb2;  // record-next-game: "1" on, "0" off
    QString tbo, tbo2, sbo, sbo2; // toolbar order strings
    QString hl;
    QString scandate;
    QString shotscanFolder; // the folder of the screenshot file list
    QString sfvis;
    QString leet, lelt;
    QString choosecfg;

    // Fault state.
    QString errform, errsection, errno_, errcontinue, errdes;

    // One-shot mode words between a caller and what it starts.
    QString tmp1, tmp2, tmp5;
    QString tmp6 = QStringLiteral("Text1");

private:
    QString m_lad;
};
