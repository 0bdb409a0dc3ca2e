#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

// The properties dialog's Add: which entry a picked file becomes in the
// dependant list, and why one is refused.
namespace DependantEntries {

// Add keeps the list at 99 entries at most.
constexpr int maxEntries = 99;

// The entry of a picked file: its bare name when it lies in the map's own
// folder (where the dependant copy looks for a bare name), else its path.
QString entryFor(const QString &path, const QString &mapFolder);

enum class Refusal {
    None,
    Lost,       // the path holds what no property file keeps (Conv::lostPathCharacters): the whole Add stops
    GameFolder, // a file of the game folder itself (by its real path): the whole Add stops
    Missing,    // nothing there any more: the whole Add stops
    Folder,     // a folder is no dependant: the whole Add stops
    Comma,      // the stored list splits its items at commas: the whole Add stops
    Duplicate   // listed already, in any letter case: the next picked file goes on
};

Refusal check(const QString &path, const QString &entry, const QStringList &list, const QString &gameFolder);

// The message of a refusal.
MessageRequest message(Refusal refusal, const QString &path, const QString &entry);
// The message of a full list.
MessageRequest fullMessage();

} // namespace DependantEntries
