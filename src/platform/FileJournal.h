#pragma once

#include <QList>
#include <QString>

class QDir;

// One item of a copy or move as its journal records it, with every name it
// may leave behind.
struct JournalStep {
    QString from;
    QString to;
    QString aside; // where a replaced target waits until the end
    QString part;  // where a copy is made before it takes the target's name
    // Placed from its part (a copy, or a move to another file system); else
    // a move that renames the source. Journals of the first layout set it
    // only once the item was in place.
    bool copied = false;
    bool targetExisted = false; // a target was there when the item was looked at
    bool dropped = false;       // left out of the operation after its copy was made
};

// The journal of one file operation (`<id>.journal` in the journal folder):
// on disk before the first change and again at each phase, so that the next
// start can finish or take back what a kill interrupted. A flock on
// `<id>.lock` tells a running operation from an interrupted one.
//
// Phases: "copying" (copies are made under their side names; nothing the
// player sees has changed), "placing" (the items take their targets' names)
// and "placed" (every item is in place; what is left aside goes). Journals
// of the first layout (no "layout" key) knew only "placing" and "placed".
class FileJournal {
public:
    enum class Phase { Copying, Placing, Placed };

    QString path;
    bool moving = false;
    Phase phase = Phase::Placing;
    int layout = 2;
    QList<JournalStep> steps;

    // A new journal in the folder, locked; false (and nothing made) when the
    // lock cannot be taken.
    bool create(const QString &folder);
    // Writes it whole and puts it on disk; throws KivError when it cannot.
    void write() const;
    // Reads the journal at the path; false when it cannot be read.
    bool read(const QString &journalPath);
    // Takes the lock of the journal at `path`; false when a running
    // operation holds it.
    bool lock();
    // The operation is over: the journal and its lock go.
    void close();
    // Lets the lock go and keeps the journal for the next start.
    void keep();

    // Removes the locks without their journal that no running operation
    // holds: a kill while a journal was first written, or between removing a
    // journal and its lock, leaves one.
    static void removeLoneLocks(const QDir &folder);

private:
    QString lockPath() const;
    int m_lock = -1;
};
