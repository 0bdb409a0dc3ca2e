#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class Dialogs;
struct FileOpWatch;

// One item of a copy, move or rename: the source and its full target path.
struct Transfer {
    QString from;
    QString to;
    // The bytes its copy writes, when the caller has counted them already
    // (countWatched); -1: a watched operation counts them itself.
    qint64 bytes = -1;
};

// One item of a run, which goes, is declined or fails on its own.
struct RunItem {
    Transfer transfer;
    bool askBeforeReplacing = true;
};

struct FileOpOutcome {
    enum Result { Done, Declined, Failed, Cancelled };
    Result result = Done;
    int errorNumber = 0; // set when Failed
    QString message;     // what failed and what to do, when Failed

    bool done() const { return result == Done; }

    static FileOpOutcome failure(int number, const QString &message) { return {Failed, number, message}; }
    static FileOpOutcome ended(Result result) { return {result, 0, {}}; }
};

// How far a watched operation is.
struct FileOpState {
    QString current;         // the source file being copied; empty while the files are counted
    qint64 done = 0;         // the bytes copied so far
    qint64 total = 0;        // of the bytes in all (those counted so far, while they are counted)
    qsizetype itemsDone = 0; // the items that have ended
    qsizetype items = 0;     // of the operation's items
};

// Told how a long operation goes, and asked whether it may go on.
class FileOpProgress {
public:
    virtual ~FileOpProgress() = default;
    // Called on the thread that started the operation every few
    // milliseconds while it runs, a Cancel's taking back included. False
    // cancels it.
    virtual bool going(const FileOpState &state) = 0;
    // An item of a run failed (and is as it was, unless the message says
    // what it left): called on the thread that started the run, which goes
    // on once this returns.
    virtual void itemFailed(const Transfer &item, const FileOpOutcome &outcome)
    {
        Q_UNUSED(item);
        Q_UNUSED(outcome);
    }
};

// Copies, moves, renames and deletions of the player's files, as the desktop
// shell does them. A failed or declined operation leaves every file as it was.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Ask before replacing an existing target unless askBeforeReplacing is
    // false. Two items of one target count as replacing: the later one wins
    // and the earlier one is left where it is.
    virtual FileOpOutcome copy(const QList<Transfer> &items, bool askBeforeReplacing = true) = 0;
    virtual FileOpOutcome move(const QList<Transfer> &items, bool askBeforeReplacing = true) = 0;
    virtual FileOpOutcome rename(const QString &from, const QString &to, bool askBeforeReplacing = true) = 0;
    // Moves the paths to the desktop's trash.
    virtual FileOpOutcome remove(const QStringList &paths) = 0;

    // As copy() and move(), telling the progress how the work goes while it
    // runs. A cancelled operation takes back whatever it placed, so every
    // file is as it was, and ends Cancelled. Questions come first, on the
    // calling thread.
    virtual FileOpOutcome copyWatched(const QList<Transfer> &items, bool askBeforeReplacing, FileOpProgress &progress)
    {
        Q_UNUSED(progress);
        return copy(items, askBeforeReplacing);
    }
    virtual FileOpOutcome moveWatched(const QList<Transfer> &items, bool askBeforeReplacing, FileOpProgress &progress)
    {
        Q_UNUSED(progress);
        return move(items, askBeforeReplacing);
    }

    // Copies or moves each item as an operation of its own would, as one
    // piece of work: the items in order, each checked and asked about just
    // before it goes, the run going on past an item that fails (the
    // progress hears of it first) or is declined. A Cancel takes back the
    // item under way and keeps those before it. One outcome for each item;
    // those a Cancel left undone are Cancelled.
    virtual QList<FileOpOutcome> runWatched(const QList<RunItem> &items, bool moving, FileOpProgress &progress);

    // As remove(), telling the progress while it runs; a Cancel puts back
    // what went and ends Cancelled.
    virtual FileOpOutcome removeWatched(const QStringList &paths, FileOpProgress &progress)
    {
        Q_UNUSED(progress);
        return remove(paths);
    }

    // The bytes that a copy of each path writes (every file under a folder,
    // links not followed), counted while the progress is told how far the
    // count is; a Cancel ends the count, the paths not counted giving 0.
    virtual QList<qint64> countWatched(const QStringList &paths, FileOpProgress &progress);

    // Runs a look at the files, which changes none, while the progress is
    // told every few milliseconds; a Cancel sets `stop`, which the job tests
    // between its files. Here it runs in place.
    using Look = std::function<void(const std::atomic<bool> &stop)>;
    virtual void lookWatched(const Look &job, FileOpProgress &progress);

    // Finishes or takes back the operations that a crash interrupted, so
    // that every file is as before or as intended and no side file is left.
    // Gives one line for each operation it could not put right.
    virtual QStringList recoverInterrupted() { return {}; }

    // Makes a new, empty folder; fails when anything has the name.
    virtual FileOpOutcome createFolder(const QString &path);

    // Each source into a folder, keeping its name.
    QList<Transfer> intoFolder(const QStringList &sources, const QString &folder) const;
};

// The host's file operations on the real file system. Questions go through
// the dialog layer. Each copy or move keeps a small journal in the journal
// folder while it runs, from which recoverInterrupted() puts right what a
// crash left.
class HostFileOperations : public FileOperations {
public:
    // The journal folder is the program's choice: main() puts it beside the
    // settings file ("Operations"); a test gives its own.
    HostFileOperations(Dialogs &dialogs, QString journalFolder);

    const QString &journalFolder() const { return m_journalFolder; }

    FileOpOutcome copy(const QList<Transfer> &items, bool askBeforeReplacing = true) override;
    FileOpOutcome move(const QList<Transfer> &items, bool askBeforeReplacing = true) override;
    FileOpOutcome rename(const QString &from, const QString &to, bool askBeforeReplacing = true) override;
    FileOpOutcome remove(const QStringList &paths) override;
    QStringList recoverInterrupted() override;
    // The files are copied on a thread of their own while this thread tells
    // the progress how far they are, every few milliseconds.
    FileOpOutcome copyWatched(const QList<Transfer> &items, bool askBeforeReplacing, FileOpProgress &progress) override;
    FileOpOutcome moveWatched(const QList<Transfer> &items, bool askBeforeReplacing, FileOpProgress &progress) override;
    // One thread and one journal for the whole run; the copies are put on
    // disk together before the first item takes its target's name.
    QList<FileOpOutcome> runWatched(const QList<RunItem> &items, bool moving, FileOpProgress &progress) override;
    // On a thread of its own; a Cancel puts back what went.
    FileOpOutcome removeWatched(const QStringList &paths, FileOpProgress &progress) override;
    // Counted on a thread of its own, so that a folder of thousands of files
    // never stalls the calling thread's window.
    QList<qint64> countWatched(const QStringList &paths, FileOpProgress &progress) override;
    // On a thread of its own too; it reaches "looked" there when it ends.
    void lookWatched(const Look &job, FileOpProgress &progress) override;

protected:
    // Called at the named points of an operation ("journal", "copied" after
    // each item's copy, "synced" once the copies of several are on disk,
    // "aside", "placed" after each item placed,
    // "committed", "source-removed", "file-copied" after each file of a
    // watched copy, "trashed" after each path of a watched removal, "looked"
    // at the end of a look); a test ends the process there to see what the
    // next start recovers. In a watched operation it is called on the
    // operation's own thread.
    virtual void reached(const char *point) { Q_UNUSED(point); }

private:
    FileOpOutcome transfer(const QList<Transfer> &items, bool askBeforeReplacing, bool moving,
                           FileOpProgress *progress = nullptr);
    FileOpOutcome trash(const QStringList &paths, FileOpWatch *watch);

    Dialogs &m_dialogs;
    QString m_journalFolder;
};
