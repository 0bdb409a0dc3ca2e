#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Dialogs;

// One item of a copy, move or rename: the source and its full target path.
struct Transfer {
    QString from;
    QString to;
};

struct FileOpOutcome {
    enum Result { Done, Declined, Failed };
    Result result = Done;
    int errorNumber = 0; // set when Failed
    QString message;     // what failed and what to do, when Failed

    bool done() const { return result == Done; }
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

    // Finishes or takes back the operations that a crash interrupted, so
    // that every file is as before or as intended and no side file is left.
    // Gives one line for each operation it could not put right.
    virtual QStringList recoverInterrupted() { return {}; }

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

protected:
    // Called at the named points of an operation ("journal", "aside",
    // "copied", "placed", "committed", "source-removed"); a test ends the
    // process there to see what the next start recovers.
    virtual void reached(const char *point) { Q_UNUSED(point); }

private:
    FileOpOutcome transfer(const QList<Transfer> &items, bool askBeforeReplacing, bool moving);
    FileOpOutcome check(const QList<Transfer> &items, bool askBeforeReplacing, bool moving, QList<Transfer> &kept);

    Dialogs &m_dialogs;
    QString m_journalFolder;
};
