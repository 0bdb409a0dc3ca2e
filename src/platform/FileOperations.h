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

    // Ask before replacing an existing target unless askBeforeReplacing is false.
    virtual FileOpOutcome copy(const QList<Transfer> &items, bool askBeforeReplacing = true) = 0;
    virtual FileOpOutcome move(const QList<Transfer> &items, bool askBeforeReplacing = true) = 0;
    virtual FileOpOutcome rename(const QString &from, const QString &to, bool askBeforeReplacing = true) = 0;
    // Moves the paths to the desktop's trash.
    virtual FileOpOutcome remove(const QStringList &paths) = 0;

    // Each source into a folder, keeping its name.
    QList<Transfer> intoFolder(const QStringList &sources, const QString &folder) const;
};

// The host's file operations on the real file system. Questions go through
// the dialog layer.
class HostFileOperations : public FileOperations {
public:
    explicit HostFileOperations(Dialogs &dialogs) : m_dialogs(dialogs) {}

    FileOpOutcome copy(const QList<Transfer> &items, bool askBeforeReplacing = true) override;
    FileOpOutcome move(const QList<Transfer> &items, bool askBeforeReplacing = true) override;
    FileOpOutcome rename(const QString &from, const QString &to, bool askBeforeReplacing = true) override;
    FileOpOutcome remove(const QStringList &paths) override;

private:
    FileOpOutcome transfer(const QList<Transfer> &items, bool askBeforeReplacing, bool moving);
    FileOpOutcome check(const QList<Transfer> &items, bool askBeforeReplacing);

    Dialogs &m_dialogs;
};
