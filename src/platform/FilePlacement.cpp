#include "platform/FilePlacement.h"

#include "platform/FileCopy.h"
#include "platform/FileOpWatch.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace FileCopy;

namespace {

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Whether a kill left the step in its target's place. Until the journal
// says the operation is placed, the copy of a ready item is under its side
// name until it takes the target's name, and a moved source is where it was
// until it is at its target; a target that was there is moved aside first.
bool tookItsPlace(const JournalStep &s)
{
    const bool left = s.copied ? !present(s.part) : !present(s.from);
    return left && present(s.to) && (!s.targetExisted || present(s.aside));
}

// Takes back what the step placed, keeping the copy it was placed from
// under its side name. Safe to repeat.
bool unplace(const JournalStep &s)
{
    bool ok = true;
    if (tookItsPlace(s))
        ok = renameEntry(s.to, s.copied ? s.part : s.from);
    if (ok && !s.aside.isEmpty() && present(s.aside) && !present(s.to))
        ok = renameEntry(s.aside, s.to);
    return ok;
}

bool removePart(const JournalStep &s)
{
    return s.part.isEmpty() || !present(s.part) || removeTree(s.part);
}

bool takeBack(const JournalStep &s)
{
    return unplace(s) && removePart(s);
}

// Clears up after an item that is in place: the replaced target and, for a
// move that had to copy, the source. A dropped item was taken back before
// the journal said so, and only its copy is left to go.
bool finishStep(const JournalStep &s, bool moving)
{
    if (s.dropped)
        return removePart(s);
    bool ok = true;
    if (!s.aside.isEmpty() && present(s.aside))
        ok = removeTree(s.aside) && ok;
    ok = removePart(s) && ok;
    if (moving && s.copied && present(s.from) && present(s.to))
        ok = removeTree(s.from) && ok;
    return ok;
}

// Journals of the first layout placed one item after another, each copied
// just before it took its target's name, and told a target that was there
// from one the operation placed by what they recorded beforehand.
bool takeBackFirstLayout(const JournalStep &s, bool moving)
{
    bool ok = removePart(s);
    const bool asideThere = !s.aside.isEmpty() && present(s.aside);
    if (present(s.to) && (!s.targetExisted || asideThere)) {
        if (moving && !present(s.from))
            ok = renameEntry(s.to, s.from) && ok;
        else
            ok = removeTree(s.to) && ok;
    }
    if (asideThere && !present(s.to))
        ok = renameEntry(s.aside, s.to) && ok;
    return ok;
}

// What the player sees left behind by an item in place.
QString leftOver(const JournalStep &s, bool moving)
{
    return moving && s.copied && present(s.from) ? s.from : QStringLiteral("the old %1").arg(s.to);
}

FileOpOutcome leftOverOutcome(const QStringList &left)
{
    return FileOpOutcome::failure(ErrNo::PermissionDenied,
                                  QStringLiteral("Every file is in its new place, but %1 cannot be removed.")
                                      .arg(left.join(QStringLiteral(", "))));
}

FileOpOutcome failureOf(const KivError &error)
{
    return FileOpOutcome::failure(error.number(), error.description());
}

} // namespace

FilePlacement::FilePlacement(Policy policy, bool moving, Context context)
    : m_policy(policy), m_moving(moving), m_ctx(std::move(context))
{
}

bool FilePlacement::KnownFolders::isFolder(const QString &folder)
{
    const auto known = m_isFolder.constFind(folder);
    if (known != m_isFolder.cend())
        return *known;
    return *m_isFolder.insert(folder, QFileInfo(folder).isDir());
}

quint64 FilePlacement::KnownFolders::device(const QString &folder)
{
    const auto known = m_device.constFind(folder);
    if (known != m_device.cend())
        return *known;
    struct stat info;
    const bool read = ::stat(QFile::encodeName(folder).constData(), &info) == 0;
    return *m_device.insert(folder, read ? quint64(info.st_dev) : 0);
}

// Whether the entry can be renamed into the folder: both on one file system.
bool FilePlacement::renameable(const QString &from, const QString &toFolder)
{
    const quint64 folder = m_folders.device(toFolder);
    return folder != 0 && FileSystem::look(from).device == folder;
}

bool FilePlacement::KnownFolders::writable(const QString &folder)
{
    const auto known = m_writable.constFind(folder);
    if (known != m_writable.cend())
        return *known;
    return *m_writable.insert(folder, ::access(QFile::encodeName(folder).constData(), W_OK) == 0);
}

std::optional<FileOpOutcome> FilePlacement::refusal(const Transfer &item, bool moving, KnownFolders &folders)
{
    const FileSystem::EntryLook source = FileSystem::look(item.from);
    if (!source.present)
        return FileOpOutcome::failure(ErrNo::FileNotFound, QStringLiteral("Cannot find %1.").arg(item.from));
    const QString targetFolder = folderOf(item.to);
    if (!folders.isFolder(targetFolder))
        return FileOpOutcome::failure(ErrNo::PathNotFound,
                                      QStringLiteral("The folder %1 does not exist.").arg(targetFolder));
    if (source.folder &&
        (isInside(item.to, item.from) || isInside(canonicalTarget(item.to), FileSystem::canonical(item.from))))
        return FileOpOutcome::failure(
            ErrNo::PathFileAccess,
            QStringLiteral("Cannot put the folder %1 into itself or into one of its own folders.").arg(item.from));
    if (cleanAbsolute(item.to) == cleanAbsolute(item.from))
        return FileOpOutcome::failure(ErrNo::PathFileAccess,
                                      QStringLiteral("%1 cannot take the place of itself.").arg(item.from));
    if (moving && !folders.writable(folderOf(item.from)))
        return FileOpOutcome::failure(ErrNo::PermissionDenied,
                                      QStringLiteral("Cannot move %1: its folder cannot be written.").arg(item.from));
    return std::nullopt;
}

MessageRequest FilePlacement::replaceQuestion(const Transfer &item)
{
    return messageRequest(QStringLiteral("%1 already exists.\r\n\r\nDo you want to replace it with %2?")
                              .arg(QDir::toNativeSeparators(item.to), QDir::toNativeSeparators(item.from)),
                          QStringLiteral("Confirm File Replace"), Msg::YesNo, Msg::Question);
}

QList<FileOpOutcome> FilePlacement::run(const QList<Item> &items)
{
    prepare(items);
    try {
        startJournal();
    } catch (const KivError &error) {
        m_journal.close();
        return failedWhole(failureOf(error));
    }
    try {
        copyAll();
        syncCopies();
        writeJournal(FileJournal::Phase::Placing);
        placeAll();
        if (m_broken) {
            m_journal.keep();
            return outcomes();
        }
        commit();
    } catch (const Abort &abort) {
        return takeBackAll(abort.outcome);
    } catch (const KivError &error) {
        return takeBackAll(failureOf(error));
    }
    finishAll();
    endJournal();
    return outcomes();
}

void FilePlacement::prepare(const QList<Item> &items)
{
    qint64 total = 0;
    // The side names of one run differ by their number; another run's differ
    // by its random first number.
    quint32 number = QRandomGenerator::system()->generate();
    m_entries.reserve(items.size());
    for (const Item &item : items) {
        Entry e;
        e.item = item;
        JournalStep &s = e.step;
        s.from = item.transfer.from;
        s.to = item.transfer.to;
        s.part = sideName(s.to, "part", number);
        s.aside = sideName(s.to, "old", number++);
        s.copied = !m_moving || !renameable(s.from, folderOf(s.to));
        // A run looks at each target as it comes to the item.
        if (item.checked)
            s.targetExisted = present(s.to);
        if (s.copied)
            e.bytes = item.transfer.bytes >= 0 ? item.transfer.bytes : m_ctx.watch ? FileSystem::treeBytes(s.from) : 0;
        total += e.bytes;
        m_entries.append(e);
    }
    m_syncEach = items.size() == 1 && !isFolder(items.first().transfer.from);
    if (m_ctx.watch) {
        m_ctx.watch->total = total;
        m_ctx.watch->items = m_entries.size();
    }
}

void FilePlacement::startJournal()
{
    if (!QDir().mkpath(m_ctx.journalFolder))
        throw KivError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot create the folder %1 that keeps the journal of file operations. Check "
                                      "that it can be written.")
                           .arg(m_ctx.journalFolder));
    if (!m_journal.create(m_ctx.journalFolder))
        throw KivError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot lock the journal of file operations in %1. Check that the folder can "
                                      "be written.")
                           .arg(m_ctx.journalFolder));
    m_journal.moving = m_moving;
    writeJournal(FileJournal::Phase::Copying);
    reached("journal");
}

void FilePlacement::writeJournal(FileJournal::Phase phase)
{
    m_journal.phase = phase;
    m_journal.steps.clear();
    m_journal.steps.reserve(m_entries.size());
    for (Entry &e : m_entries) {
        e.step.dropped = e.state == State::Ended || e.state == State::Dropped;
        m_journal.steps.append(e.step);
    }
    m_journal.write();
}

// The items' copies under their side names, in order; each checked and asked
// about first in a run.
void FilePlacement::copyAll()
{
    for (Entry &e : m_entries) {
        if (m_stopped) {
            end(e, State::Ended, FileOpOutcome::ended(FileOpOutcome::Cancelled));
            continue;
        }
        try {
            copyOne(e);
        } catch (const FileCopy::Cancelled &) {
            m_stopped = true;
            dropCopy(e);
            end(e, State::Ended, FileOpOutcome::ended(FileOpOutcome::Cancelled));
        } catch (const KivError &error) {
            dropCopy(e);
            end(e, State::Ended, failureOf(error));
        } catch (const ItemEnd &ended) {
            dropCopy(e);
            end(e, State::Ended, ended.outcome);
        }
    }
}

void FilePlacement::copyOne(Entry &e)
{
    goOn(m_ctx.watch);
    if (!e.item.checked)
        checkAndAsk(e);
    if (e.step.copied) {
        copyTree(e.step.from, {e.step.part, e.step.to}, m_ctx.watch, m_syncEach);
        // The item is under way until it is whole: a Cancel now takes it back.
        goOn(m_ctx.watch);
        reached("copied");
    }
    e.state = State::Ready;
}

void FilePlacement::checkAndAsk(Entry &e)
{
    if (const auto refused = refusal(e.item.transfer, m_moving, m_folders))
        throw ItemEnd{*refused};
    e.step.targetExisted = present(e.step.to);
    if (!e.step.targetExisted)
        return;
    if (e.item.askBeforeReplacing && ask(replaceQuestion(e.item.transfer)) != Msg::Yes)
        throw ItemEnd{FileOpOutcome::ended(FileOpOutcome::Declined)};
    e.item.replacing = true;
}

// One wait for every copy of the operation to be on disk, for each file
// system that holds copies, before any takes its target's name.
void FilePlacement::syncCopies()
{
    if (m_syncEach)
        return;
    QSet<QString> folders;
    for (const Entry &e : std::as_const(m_entries))
        if (e.state == State::Ready && e.step.copied)
            folders.insert(folderOf(e.step.part));
    QHash<quint64, QString> folderOnDevice;
    for (const QString &folder : std::as_const(folders))
        folderOnDevice.insert(m_folders.device(folder), folder);
    for (const QString &folder : std::as_const(folderOnDevice))
        syncFileSystemOf({folder, folder});
    reached("synced");
    // A Cancel while the copies went on disk takes back the last of them: it
    // was under way until then.
    if (m_ctx.watch && m_ctx.watch->cancelled && !m_stopped) {
        m_stopped = true;
        for (auto e = m_entries.rbegin(); e != m_entries.rend(); ++e)
            if (e->state == State::Ready) {
                dropCopy(*e);
                end(*e, State::Ended, FileOpOutcome::ended(FileOpOutcome::Cancelled));
                break;
            }
    }
}

void FilePlacement::placeAll()
{
    for (Entry &e : m_entries) {
        if (e.state != State::Ready)
            continue;
        if (m_placingStopped || m_broken) {
            drop(e, FileOpOutcome::ended(FileOpOutcome::Cancelled));
            continue;
        }
        try {
            placeOne(e);
            e.state = State::Placed;
            if (m_ctx.watch)
                ++m_ctx.watch->itemsDone;
        } catch (const FileCopy::Cancelled &) {
            m_placingStopped = true;
            drop(e, FileOpOutcome::ended(FileOpOutcome::Cancelled));
        } catch (const KivError &error) {
            drop(e, failureOf(error));
        } catch (const ItemEnd &ended) {
            drop(e, ended.outcome);
        }
    }
}

void FilePlacement::placeOne(Entry &e)
{
    // A Cancel already answered took back the item under way then; the
    // copies made before it are placed.
    if (!m_stopped)
        goOn(m_ctx.watch);
    const JournalStep &s = e.step;
    if (m_ctx.watch)
        m_ctx.watch->setCurrent(s.from);
    // Most targets are free, and the item takes its name at once.
    if (takeName(e))
        return;
    if (errno == EEXIST) {
        confirmReplace(e);
        moveAside(e);
        if (takeName(e))
            return;
    }
    if (!s.copied && errno == EXDEV) {
        copyForMove(e);
        confirmReplace(e);
        moveAside(e);
        if (takeName(e))
            return;
    }
    if (s.copied)
        throwErrno(errno, QStringLiteral("Cannot create %1").arg(s.to));
    throwErrno(errno, QStringLiteral("Cannot move %1 to %2").arg(s.from, s.to));
}

// The item takes its target's name, never replacing anything.
bool FilePlacement::takeName(Entry &e)
{
    const JournalStep &s = e.step;
    if (!renameEntry(s.copied ? s.part : s.from, s.to))
        return false;
    e.placedHere = true;
    reached("placed");
    return true;
}

// A target that came since the item was asked about is asked about again.
void FilePlacement::confirmReplace(Entry &e)
{
    if (e.item.replacing || !present(e.step.to))
        return;
    if (e.item.askBeforeReplacing && ask(replaceQuestion(e.item.transfer)) != Msg::Yes)
        throw ItemEnd{FileOpOutcome::ended(FileOpOutcome::Declined)};
    e.item.replacing = true;
}

// Takes back what this run did to the item, from what it knows it did
// rather than from what is there: its copy stays under its side name.
bool FilePlacement::unplaceHere(Entry &e)
{
    const JournalStep &s = e.step;
    if (e.placedHere && renameEntry(s.to, s.copied ? s.part : s.from))
        e.placedHere = false;
    if (!e.placedHere && e.asideMade && renameEntry(s.aside, s.to))
        e.asideMade = false;
    return !e.placedHere && !e.asideMade;
}

void FilePlacement::moveAside(Entry &e)
{
    const JournalStep &s = e.step;
    if (!present(s.to))
        return;
    if (!renameEntry(s.to, s.aside))
        throwErrno(errno, QStringLiteral("Cannot replace %1: it cannot be moved aside").arg(s.to));
    e.asideMade = true;
    reached("aside");
}

// The source lies on another mount of the target's file system after all:
// it is copied, as to another file system, with the target back in its place
// meanwhile; the journal learns of the copy once it is whole and on disk.
void FilePlacement::copyForMove(Entry &e)
{
    JournalStep &s = e.step;
    if (e.asideMade && !renameEntry(s.aside, s.to))
        throwErrno(errno, QStringLiteral("Cannot put %1 back").arg(s.to));
    e.asideMade = false;
    const CopyTarget part{s.part, s.to};
    copyTree(s.from, part, m_ctx.watch, !isFolder(s.from));
    if (isFolder(s.from))
        syncFileSystemOf({folderOf(s.part), folderOf(s.to)});
    s.copied = true;
    writeJournal(FileJournal::Phase::Placing);
    reached("copied");
}

void FilePlacement::commit()
{
    QSet<QString> folders;
    for (const Entry &e : m_entries)
        if (e.state == State::Placed) {
            folders.insert(folderOf(e.step.to));
            if (m_moving)
                folders.insert(folderOf(e.step.from));
        }
    for (const QString &folder : folders)
        syncFolder(folder);
    writeJournal(FileJournal::Phase::Placed);
    reached("committed");
}

// Everything is in place: the replaced targets, the copies of dropped items
// and the copied sources go.
void FilePlacement::finishAll()
{
    QStringList left;
    for (Entry &e : m_entries) {
        if (e.state == State::Dropped && removePart(e.step))
            e.step.part.clear();
        if (e.state != State::Placed)
            continue;
        const bool finished = finishPlaced(e);
        if (m_moving && e.step.copied)
            reached("source-removed");
        if (finished)
            continue;
        if (m_policy == Policy::Whole) {
            left << leftOver(e.step, m_moving);
            continue;
        }
        e.outcome = leftOverOutcome({leftOver(e.step, m_moving)});
        tell(e);
    }
    if (!left.isEmpty())
        m_entries.first().outcome = leftOverOutcome(left);
}

// What an item in place leaves: the target it replaced and, for a move that
// had to copy, its source. As finishStep, from what this run did rather than
// from what is there.
bool FilePlacement::finishPlaced(const Entry &e) const
{
    bool ok = true;
    if (e.asideMade)
        ok = removeTree(e.step.aside);
    if (m_moving && e.step.copied)
        ok = removeTree(e.step.from) && ok;
    return ok;
}

// The journal goes, unless a dropped item's copy could not be removed: then
// a journal of those copies alone stays for the next start.
void FilePlacement::endJournal()
{
    QList<JournalStep> waiting;
    for (const Entry &e : m_entries)
        if (e.state != State::Placed && !e.step.part.isEmpty() && present(e.step.part))
            waiting << e.step;
    if (waiting.isEmpty()) {
        m_journal.close();
        return;
    }
    for (JournalStep &s : waiting)
        s.dropped = true;
    m_journal.steps = waiting;
    m_journal.phase = FileJournal::Phase::Placed;
    try {
        m_journal.write();
    } catch (const KivError &) {
        // The journal as last written puts the same right.
    }
    m_journal.keep();
}

// Every item goes back as it was; the journal stays when something cannot.
QList<FileOpOutcome> FilePlacement::takeBackAll(const FileOpOutcome &outcome)
{
    bool ok = true;
    for (auto e = m_entries.rbegin(); e != m_entries.rend(); ++e)
        ok = unplaceHere(*e) && removePart(e->step) && ok;
    if (ok)
        m_journal.close();
    else
        m_journal.keep();
    return failedWhole(outcome);
}

// The operation ended as a whole: a run's items that had not ended end so,
// and the player hears of it once.
QList<FileOpOutcome> FilePlacement::failedWhole(const FileOpOutcome &outcome)
{
    if (m_policy == Policy::Whole)
        return {outcome};
    bool told = false;
    for (Entry &e : m_entries) {
        if (e.state == State::Ended || e.state == State::Dropped)
            continue;
        e.state = State::Ended;
        e.outcome = outcome;
        if (!told)
            tell(e);
        told = true;
    }
    return outcomes();
}

// The item ends other than placed (in a whole operation, the operation
// does); a run tells a failure at once.
void FilePlacement::end(Entry &e, State state, const FileOpOutcome &outcome)
{
    e.state = state;
    e.outcome = outcome;
    if (m_ctx.watch)
        ++m_ctx.watch->itemsDone;
    if (m_policy == Policy::Whole && !outcome.done())
        throw Abort{outcome};
    tell(e);
}

// A copy that cannot be removed now stays named in the journal (see endJournal).
void FilePlacement::dropCopy(Entry &e)
{
    removePart(e.step);
}

// An item that was ready is left out after all: what it placed is taken
// back, its copy staying under its side name until the journal says so.
void FilePlacement::drop(Entry &e, const FileOpOutcome &outcome)
{
    if (!unplaceHere(e)) {
        m_broken = true;
        e.state = State::Ended;
        e.outcome = FileOpOutcome::failure(
            outcome.result == FileOpOutcome::Failed ? outcome.errorNumber : ErrNo::PathFileAccess,
            (outcome.message.isEmpty() ? QString() : outcome.message + QLatin1Char(' ')) +
                QStringLiteral("What was done to %1 cannot be taken back now; KIV puts it right at its next start.")
                    .arg(e.step.to));
        if (m_policy == Policy::Whole)
            throw Abort{e.outcome};
        tell(e);
        return;
    }
    end(e, State::Dropped, outcome);
}

void FilePlacement::tell(const Entry &e)
{
    if (e.outcome.result != FileOpOutcome::Failed || !m_ctx.progress)
        return;
    onWaitingThread(m_ctx.watch, [&] { m_ctx.progress->itemFailed(e.item.transfer, e.outcome); });
}

Msg::Answer FilePlacement::ask(const MessageRequest &question)
{
    Msg::Answer answer = Msg::No;
    onWaitingThread(m_ctx.watch, [&] { answer = m_ctx.dialogs.message(question); });
    return answer;
}

void FilePlacement::reached(const char *point)
{
    if (m_ctx.reached)
        m_ctx.reached(point);
}

QList<FileOpOutcome> FilePlacement::outcomes() const
{
    QList<FileOpOutcome> all;
    if (m_policy == Policy::Whole) {
        all << (m_entries.isEmpty() ? FileOpOutcome{} : m_entries.first().outcome);
        return all;
    }
    for (const Entry &e : m_entries)
        all << e.outcome;
    return all;
}

bool FilePlacement::recover(const FileJournal &journal)
{
    bool ok = true;
    for (auto s = journal.steps.crbegin(); s != journal.steps.crend(); ++s) {
        if (journal.phase == FileJournal::Phase::Placed)
            ok = finishStep(*s, journal.moving) && ok;
        else if (journal.layout < 2)
            ok = takeBackFirstLayout(*s, journal.moving) && ok;
        // While copying nothing was placed, and a dropped item was taken
        // back before the journal said so: only the copies go.
        else if (journal.phase == FileJournal::Phase::Copying || s->dropped)
            ok = removePart(*s) && ok;
        else
            ok = takeBack(*s) && ok;
    }
    return ok;
}
