#pragma once

#include <QString>
#include <optional>

// The player modes a map's or group file's text file ("<name>.txt" beside
// it) tells: alone, DukeMatch, cooperative. Each mode is looked for in the
// first item (the property files' reading: items end at commas and line
// ends) that begins with its keyword, among the file's first items, and is
// decided by the first answer word in it from a fixed position on.
struct PlayerModes {
    std::optional<bool> singlePlayer; // nothing when it could not be decided
    std::optional<bool> dukeMatch;
    std::optional<bool> cooperative;

    static PlayerModes detect(const QString &text);

    // The message that names the modes that could not be decided; empty
    // when every mode was.
    QString undecidedMessage() const;

    // The text file of a selected map or group file, looked up without
    // regard to case: its path less its last four characters, plus ".txt".
    static QString textFile(const QString &selectedPath);
    // The name a missing text file is shown by: the file name less its last
    // four characters, plus ".txt".
    static QString shownName(const QString &fileName);
};
