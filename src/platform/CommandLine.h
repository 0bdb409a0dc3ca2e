#pragma once

#include <QString>
#include <QStringList>

// A command line as the program writes it, split by the Windows rules.
struct ParsedCommandLine {
    QString program;
    QStringList arguments;
    QString outputFile; // from a trailing " >file"; empty when none
    // The text after the program name up to the redirect, without the blanks
    // that end it: what a DOS program receives as its command tail.
    QString tail;
};

namespace CommandLine {

// Splits a command line: the program name runs to the first blank or, when
// quoted, to the closing quote; the arguments follow the Windows quoting
// rules (backslashes before a quote, doubled quotes). A trailing ">file"
// outside quotes names the file that receives standard output.
ParsedCommandLine split(const QString &commandLine);

// One argument quoted so that split() gives it back unchanged.
QString quote(const QString &argument);

// Program and arguments joined into one command line.
QString join(const QString &program, const QStringList &arguments);

// Whether a program name is a DOS program: .EXE, .COM or .BAT, in any case.
bool isDosProgramName(const QString &program);

} // namespace CommandLine
