#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Dialogs.h"

class FileOperations;

// The restore of the game's data files from a backup set: the set of the
// game version and edition chosen in the program options, under the program
// folder's "Data", copied back into the game folder file by file, each
// after the player's Yes.
namespace DataFileRestore {

struct Inputs {
    int versionRow = -1;    // cvno: 0 to 4, -1 for none
    bool full = false;      // regfull
    bool shareware = false; // regsw
    QString gameFolder;     // pd
    QString programFolder;  // lad
};

// One of the five data files, in the order they are restored.
struct DataFile {
    QString name;     // as a new file in the game folder is named
    QString question; // asked before it is restored
    QString shown;    // in the not-found list and in messages
};
const QList<DataFile> &dataFiles();

// The set's name ("V14Full" and the like), or the message that stops the
// restore: no edition chosen (error 740, asked first), no version (702).
struct SetName {
    QString name;
    std::optional<MessageRequest> refusal;
};
SetName setName(int versionRow, bool full, bool shareware);
// The set's folder, found without regard to case.
QString setFolder(const QString &programFolder, const QString &name);

// The summary at the end: the files the set lacks, then the files that
// could not be restored; or the completion notice.
MessageRequest summary(const QStringList &notFound, const QStringList &failed);

// RestoreDataFiles: the whole command, questions and messages through the
// dialog layer, each copy through the file layer and checked. A game file
// whose attributes cannot be reset is asked about with Retry and Cancel, and
// Cancel skips it.
void RestoreDataFiles(const Inputs &in, Dialogs &dialogs, FileOperations &files);

} // namespace DataFileRestore
