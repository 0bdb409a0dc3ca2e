#pragma once

#include "platform/FileOperations.h"

#include <QString>

class ProgramContext;

// A file copied into the game folder for a launch (a group file, a demo, a
// saved game). A game-folder file of that name is replaced only after the
// player's Yes, and backed up first into the dependant backup folder, where
// no older backup is ever written over: when one is there, the game-folder
// file is replaced only if that backup holds its bytes; otherwise a demo's
// or a saved game's older backup goes to the desktop's trash to make room,
// and for a group file nothing is copied. A file is never copied onto
// itself, nor over a file of the same bytes.
namespace GameFolderCopy {

struct Request {
    QString source;
    QString target;     // in the game folder, its letter case resolved
    QString title;      // of the questions and messages
    bool asked = false; // the launch asked its own replace question and had its Yes
    // A demo or a saved game: nothing puts its backup back after the game, so
    // an older backup of other bytes goes to the trash rather than stopping
    // every later launch of that name.
    bool olderBackupToTrash = false;
};

enum class Result {
    Copied,   // the source is at the target
    Same,     // nothing to copy: the target is the source, or holds its bytes
    Declined, // the player keeps the game folder's file
    Stopped,  // the game-folder file could not be backed up: told, nothing copied
    Failed    // the copy failed (the caller tells): the game folder is as it was
};

struct Outcome {
    Result result = Result::Same;
    QString backup;          // where the replaced game-folder file is kept; empty when none was replaced
    bool backupMade = false; // made by this copy, else an older backup of the same bytes
    FileOpOutcome copy;      // the copy's own outcome
};

Outcome intoGame(ProgramContext &ctx, const Request &request);

// Puts a replaced game-folder file back at the target from its backup, once
// the copy there has gone: a backup this launch made is moved back, an older
// one is copied (it stays for whatever else names it). A failure leaves the
// backup where it is.
FileOpOutcome putBack(ProgramContext &ctx, const QString &backup, bool backupMade, const QString &target);

} // namespace GameFolderCopy
