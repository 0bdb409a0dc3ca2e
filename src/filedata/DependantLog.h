#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One file the dependant log names: a game file backed up (its bare name) or
// a dependant copied into the game folder (its source path), with the size
// recorded for it, as the log holds it.
struct LoggedFile {
    QString name;
    QString size;

    bool operator==(const LoggedFile &) const = default;
};

// The dependant log "Depend.dat": what a dependant copy did, written before a
// launch and read back when the restore after the game never ran.
//
//   KIV Dependant Files Coping
//   <the file launched>
//   <date and time>
//   " "
//   << Files Backed-up to <program folder>/Depends/
//   <name> <size>       one pair of lines per game file backed up
//   ""
//   << Files Copied to The Duke Nukem Folder:
//   <source> <size>     one pair per dependant copied
//   << FINISHED
//   [<< EXIT AFTER LAUNCH]
//   [EXIT AFTER LAUNCH]
struct DependantLog {
    QString played;   // the map or group file launched
    QString playedOn; // the date and time of the copy
    QList<LoggedFile> backups;
    QList<LoggedFile> copies;
    bool exitAfterLaunch = false; // the program ended right after the start
    bool pauseAfter = false;      // the batch launch pauses after the game

    bool operator==(const DependantLog &) const = default;

    // The log's lines, without their line ends.
    QStringList lines(const QString &programFolder) const;

    // The copied dependant whose game-folder file has this name, or -1.
    qsizetype copyNamed(const QString &name) const;
    qsizetype backupNamed(const QString &name) const;

    // What the dependant log dialog makes of a log.
    struct Reading;

    // Reads the log a line at a time (a path may hold a comma), leading
    // blanks skipped and enclosing double quotes dropped. A log that lacks a
    // heading or its end, or that names a backup or copy which is not a
    // plain file name, fails at the step where that shows.
    static Reading read(const QString &text, const QString &programFolder);

    // The explanation for a log left by a program that ended right after the
    // launch, and for one left by a failure.
    static QString exitedExplanation();
    static QString failedExplanation();
};

struct DependantLog::Reading {
    bool ok = false;
    int failedStep = 0; // the step the reading failed at
    QString played;     // the launched file, as far as it was read
    QString explanation;
    QStringList rows; // the report, one row each
    DependantLog log;
};
