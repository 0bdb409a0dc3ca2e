#pragma once

#include <QList>
#include <QSet>

// The host's processes as /proc lists them: what a started program became
// (the DOS runner starts DOSBox below itself) and whether it still runs.
namespace ProcessTable {

struct Entry {
    qint64 pid = 0;
    char state = 0; // 'R', 'S', ...; 'Z' for one that ended and is not reaped
    qint64 parent = 0;
    qint64 group = 0;
};

// One process, or false when it is gone.
bool read(qint64 pid, Entry &entry);
// Every process there is now.
QList<Entry> all();
// The process and every process below it.
QSet<qint64> tree(qint64 root);
// Whether the process runs (one that ended and is not reaped has ended).
bool running(qint64 pid);

} // namespace ProcessTable
