#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the options page tells from the game's own files: its version, its
// edition, the batch file that shows the version screen, and the program of
// an association's open command.
namespace GameVersion {

enum class Edition { Shareware, Full, Unknown };

// The edition from the size in bytes of the group file; a missing file
// (size below 0) and sizes outside both ranges are Unknown.
Edition editionFromSize(qint64 size);

// How much of the game's configuration file the program reads: its first 100
// items (the version) and four searches of 100 items each (the sound card)
// lie well within it, and a huge file or a device cannot hold the window.
constexpr qint64 configReadLimit = 64 * 1024;

// The version text of the configuration file: the first of its first 100
// items that holds "SETUPVERSION = " (in any case) at its first, second or
// third character gives the three characters that begin one character after
// that prefix, without surrounding blanks. None when no such item comes
// before the 100th item or the end of the text.
std::optional<QString> versionTextFromConfig(const QString &configText);

// The version list's index for a version text: "1.0" 0 ... "1.3" 3, "1.4" and
// "1.5" 4; -1 for anything else.
int versionIndex(const QString &versionText);

// The three lines of showver.bat: into the game folder, the program with /j,
// and a pause. The folder is quoted, except in its DOS form ("C:"), which
// holds no blank and which DOS's CD would not take in quotes.
QStringList showVersionBatch(const QString &gameFolder, const QString &programName, bool dosForms = false);

// The program path of an open command. A command whose first word is an
// absolute host path gives that word. Otherwise the path runs from the first
// character (or after a double quote among the first eight characters) to the
// first ".exe" in any case; Viewer keeps as many characters after ".exe" as
// the path's start position (the closing quote and the blank after a quoted
// path), Browser stops at ".exe". A null text when there is no ".exe".
enum class CommandForm { Viewer, Browser };
QString programOfOpenCommand(const QString &command, CommandForm form);

} // namespace GameVersion
