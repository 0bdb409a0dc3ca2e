#pragma once

#include "platform/Dialogs.h"
#include "platform/FileJournal.h"
#include "platform/FileOperations.h"

#include <QHash>
#include <functional>
#include <optional>

struct FileOpWatch;

// One copy or move of the file layer, from its first change to its end, in
// three phases under one journal:
//   copying  each item is copied under a side name beside its target (a move
//            within one file system copies nothing), and the copies are put
//            on disk together, once for the whole operation;
//   placing  each item takes its target's name, a replaced target waiting
//            aside;
//   placed   what waits aside goes, and so do the sources of moves that had
//            to copy.
// A whole operation (copy(), move(), rename()) goes whole or not at all: one
// item that fails, is declined or is cancelled takes every item back. In a
// run each item goes or fails on its own, as if it were an operation of its
// own, and Cancel keeps the items before the one under way.
class FilePlacement {
public:
    enum class Policy { Whole, EachItem };

    struct Item {
        Transfer transfer;
        bool askBeforeReplacing = true;
        bool checked = false;   // checked and asked about before the operation (a whole one)
        bool replacing = false; // its target may be replaced without asking
    };

    struct Context {
        QString journalFolder;
        Dialogs &dialogs;
        FileOpWatch *watch = nullptr;       // none: unwatched, on the calling thread
        FileOpProgress *progress = nullptr; // told of each failed item of a run
        std::function<void(const char *)> reached;
    };

    FilePlacement(Policy policy, bool moving, Context context);

    // Whole: the operation's one outcome; EachItem: one for each item.
    QList<FileOpOutcome> run(const QList<Item> &items);

    // What the checks learnt of the folders, which the items of a run share.
    class KnownFolders {
    public:
        bool isFolder(const QString &folder);
        bool writable(const QString &folder);
        // The folder's file system (links followed); 0 when it cannot be read.
        quint64 device(const QString &folder);

    private:
        QHash<QString, bool> m_isFolder;
        QHash<QString, bool> m_writable;
        QHash<QString, quint64> m_device;
    };

    // What refuses an item before anything is done to it: no source, no
    // target folder, a folder into itself, an item into its own place, a move
    // out of a folder that cannot be written.
    static std::optional<FileOpOutcome> refusal(const Transfer &item, bool moving, KnownFolders &folders);
    static MessageRequest replaceQuestion(const Transfer &item);

    // Finishes or takes back an operation that a kill interrupted, from its
    // journal; false when something cannot be put right now.
    static bool recover(const FileJournal &journal);

private:
    enum class State { Waiting, Ready, Placed, Dropped, Ended };
    struct Entry {
        Item item;
        JournalStep step;
        qint64 bytes = 0;
        State state = State::Waiting;
        bool asideMade = false;  // its target was moved aside
        bool placedHere = false; // it took its target's name
        FileOpOutcome outcome;
    };
    // Thrown inside an item's work when it ends other than placed.
    struct ItemEnd {
        FileOpOutcome outcome;
    };
    // Thrown when a whole operation ends early.
    struct Abort {
        FileOpOutcome outcome;
    };

    void prepare(const QList<Item> &items);
    bool renameable(const QString &from, const QString &toFolder);
    void startJournal();
    void writeJournal(FileJournal::Phase phase);
    void copyAll();
    void copyOne(Entry &e);
    void checkAndAsk(Entry &e);
    void syncCopies();
    void placeAll();
    void placeOne(Entry &e);
    bool takeName(Entry &e);
    bool unplaceHere(Entry &e);
    void confirmReplace(Entry &e);
    void moveAside(Entry &e);
    void copyForMove(Entry &e);
    void commit();
    void finishAll();
    bool finishPlaced(const Entry &e) const;
    void endJournal();
    QList<FileOpOutcome> takeBackAll(const FileOpOutcome &outcome);
    QList<FileOpOutcome> failedWhole(const FileOpOutcome &outcome);

    void end(Entry &e, State state, const FileOpOutcome &outcome);
    void dropCopy(Entry &e);
    void drop(Entry &e, const FileOpOutcome &outcome);
    void tell(const Entry &e);
    Msg::Answer ask(const MessageRequest &question);
    void reached(const char *point);
    QList<FileOpOutcome> outcomes() const;

    Policy m_policy;
    bool m_moving;
    Context m_ctx;
    QList<Entry> m_entries;
    FileJournal m_journal;
    KnownFolders m_folders;
    bool m_syncEach = false;       // a single file: it goes on disk by itself
    bool m_stopped = false;        // cancelled while copying: no further item starts
    bool m_placingStopped = false; // cancelled while placing: no further item is placed
    bool m_broken = false;         // an item could not be taken back: the journal stays for the next start
};
