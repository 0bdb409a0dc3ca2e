#include "platform/FileOperations.h"

#include "platform/DesktopTrash.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/SideFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileOpOutcome failed(int number, const QString &message)
{
    FileOpOutcome outcome;
    outcome.result = FileOpOutcome::Failed;
    outcome.errorNumber = number;
    outcome.message = message;
    return outcome;
}

} // namespace

FileOpOutcome FileOperations::createFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return {};
    const int error = errno;
    return failed(
        ErrNo::fromHostError(error, ErrNo::PathNotFound),
        QStringLiteral("Cannot create the folder %1: %2.").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// What a watched operation's thread shares with the thread that waits for it.
struct FileOpWatch {
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::function<void()> fileCopied; // after each file copied

    void setCurrent(const QString &file)
    {
        QMutexLocker hold(&lock);
        current = file;
    }
    QString currentFile()
    {
        QMutexLocker hold(&lock);
        return current;
    }

private:
    QMutex lock;
    QString current;
};

QList<qint64> FileOperations::countWatched(const QStringList &paths, FileOpProgress &progress)
{
    Q_UNUSED(progress);
    QList<qint64> bytes;
    for (const QString &path : paths)
        bytes << FileSystem::treeBytes(path);
    return bytes;
}

void FileOperations::lookWatched(const Look &job, FileOpProgress &progress)
{
    Q_UNUSED(progress);
    const std::atomic<bool> goOn{false};
    job(goOn);
}

QList<Transfer> FileOperations::intoFolder(const QStringList &sources, const QString &folder) const
{
    QList<Transfer> items;
    for (const QString &source : sources)
        items.append({source, QDir(folder).filePath(QFileInfo(source).fileName())});
    return items;
}

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

[[noreturn]] void throwErrno(int error, const QString &what)
{
    throw KivError(ErrNo::fromHostError(error),
                   QStringLiteral("%1: %2.").arg(what, QString::fromLocal8Bit(std::strerror(error))));
}

// Runs the work on a thread of its own while this thread tells the progress
// how far it is, often enough that a window pumping its events there never
// looks stalled.
void watchWhile(FileOpWatch &watch, FileOpProgress &progress, const std::function<void()> &work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    constexpr int tellEveryMs = 10;
    while (!worker->wait(QDeadlineTimer(tellEveryMs)))
        if (!watch.cancelled && !progress.going(watch.currentFile(), watch.done, watch.total))
            watch.cancelled = true;
}

// Thrown on the operation's thread when the progress cancelled it.
struct CancelledCopy {};

void goOn(FileOpWatch *watch)
{
    if (watch && watch->cancelled)
        throw CancelledCopy();
}

// Whether anything (a dangling link too) has this name.
bool present(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::lstat(encoded(path).constData(), &info) == 0;
}

QString sideName(const QString &target, const char *tag)
{
    const QFileInfo info(target);
    return info.dir().filePath(
        QStringLiteral(".%1.kiv-%2-%3")
            .arg(info.fileName(), QLatin1String(tag), QUuid::createUuid().toString(QUuid::WithoutBraces).left(8)));
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isInside(const QString &path, const QString &folder)
{
    const QString p = cleanAbsolute(path);
    const QString f = cleanAbsolute(folder);
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

// The target with its folder's links resolved: a folder reached through a
// link may lie inside the source.
QString canonicalTarget(const QString &target)
{
    const QFileInfo info(target);
    return QDir(FileSystem::canonical(info.absolutePath())).filePath(info.fileName());
}

bool renameEntry(const QString &from, const QString &to)
{
    return FileSystem::renameNoReplace(from, to);
}

// Makes the entries of a folder (new names, renames) durable.
void syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool removeTree(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path) || !present(path);
}

// The two ends of a file copy, closed when it ends either way.
struct CopyEnds {
    int in = -1;
    int out = -1;
    ~CopyEnds()
    {
        if (in >= 0)
            ::close(in);
        if (out >= 0)
            ::close(out);
    }
};

// A host error that copy_file_range gives where the kernel cannot copy
// between these two files; the bytes then go through this process.
bool kernelCannotCopy(int error)
{
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP || error == EBADF;
}

// Where a copy is made: under a side name, while every message names the
// entry by the final name that the player sees.
struct CopyTarget {
    QString path;  // what is written
    QString shown; // the same entry under its final name

    CopyTarget entry(const QString &name) const { return {QDir(path).filePath(name), QDir(shown).filePath(name)}; }
};

// Copies in the kernel, in pieces so that a Cancel is seen, as far as the
// kernel can; the offsets stay where it stopped.
void copyInKernel(const CopyEnds &ends, qint64 size, FileOpWatch *watch, const CopyTarget &to)
{
    constexpr qint64 piece = 8 << 20;
    for (qint64 copied = 0; copied < size;) {
        goOn(watch);
        const ssize_t n = ::copy_file_range(ends.in, nullptr, ends.out, nullptr, size_t(qMin(piece, size - copied)), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && !kernelCannotCopy(errno))
            throwErrno(errno, QStringLiteral("Cannot write %1").arg(to.shown));
        if (n <= 0)
            return;
        copied += n;
        if (watch)
            watch->done += n;
    }
}

// Copies what is left through this process, to the end of the source.
void copyThrough(const CopyEnds &ends, FileOpWatch *watch, const QString &from, const CopyTarget &to)
{
    static constexpr size_t blockSize = 1 << 16;
    char block[blockSize];
    for (;;) {
        goOn(watch);
        const ssize_t got = ::read(ends.in, block, blockSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwErrno(errno, QStringLiteral("Cannot read %1").arg(from));
        if (got == 0)
            return;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(ends.out, block + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                throwErrno(errno, QStringLiteral("Cannot write %1").arg(to.shown));
            done += put;
        }
        if (watch)
            watch->done += got;
    }
}

// Copies one file's bytes, times and mode; with syncNow it is on disk when
// this returns (a folder's files are put on disk together afterwards).
void copyFileDurably(const QString &from, const CopyTarget &to, const struct stat &meta, FileOpWatch *watch,
                     bool syncNow)
{
    if (watch)
        watch->setCurrent(from);
    CopyEnds ends;
    ends.in = ::open(encoded(from).constData(), O_RDONLY | O_CLOEXEC);
    if (ends.in < 0)
        throwErrno(errno, QStringLiteral("Cannot read %1").arg(from));
    ends.out =
        ::open(encoded(to.path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (meta.st_mode & 07777) | S_IWUSR);
    if (ends.out < 0)
        throwErrno(errno, QStringLiteral("Cannot create %1").arg(to.shown));
    // The kernel copies what it can; the rest, or what the source grew by
    // meanwhile, goes through this process.
    copyInKernel(ends, qint64(meta.st_size), watch, to);
    copyThrough(ends, watch, from, to);
    ::fchmod(ends.out, meta.st_mode & 07777);
    const struct timespec times[2] = {meta.st_atim, meta.st_mtim};
    ::futimens(ends.out, times);
    if (syncNow && ::fsync(ends.out) != 0)
        throwErrno(errno, QStringLiteral("Cannot write %1").arg(to.shown));
    const int out = ends.out;
    ends.out = -1;
    if (::close(out) != 0)
        throwErrno(errno, QStringLiteral("Cannot write %1").arg(to.shown));
}

// Copies a file, a link or a whole folder to a new path that does not exist
// yet, each file on disk before this returns (with syncEach; otherwise the
// caller puts the whole file system on disk at once). What it made is left
// for the caller's roll-back when it throws.
void copyTree(const QString &from, const CopyTarget &to, FileOpWatch *watch, bool syncEach)
{
    goOn(watch);
    struct stat meta;
    if (::lstat(encoded(from).constData(), &meta) != 0)
        throwErrno(errno, QStringLiteral("Cannot find %1").arg(from));
    if (S_ISLNK(meta.st_mode)) {
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(encoded(from).constData(), target.data(), size_t(target.size()));
        if (length < 0)
            throwErrno(errno, QStringLiteral("Cannot read the link %1").arg(from));
        target.truncate(length);
        if (::symlink(target.constData(), encoded(to.path).constData()) != 0)
            throwErrno(errno, QStringLiteral("Cannot create %1").arg(to.shown));
        return;
    }
    if (S_ISDIR(meta.st_mode)) {
        if (::mkdir(encoded(to.path).constData(), 0700) != 0)
            throwErrno(errno, QStringLiteral("Cannot create the folder %1").arg(to.shown));
        const QStringList entries =
            QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries)
            copyTree(QDir(from).filePath(entry), to.entry(entry), watch, syncEach);
        ::chmod(encoded(to.path).constData(), meta.st_mode & 07777);
        if (syncEach)
            syncFolder(to.path);
        return;
    }
    if (!S_ISREG(meta.st_mode))
        throw KivError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot copy %1: it is not a file or a folder.").arg(from));
    copyFileDurably(from, to, meta, watch, syncEach);
    if (watch && watch->fileCopied)
        watch->fileCopied();
}

// Puts everything written to the file system that holds the path on disk:
// for a folder's thousands of files one wait instead of one each.
void syncFileSystemOf(const CopyTarget &folder)
{
    const int fd = ::open(encoded(folder.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throwErrno(errno, QStringLiteral("Cannot write %1").arg(folder.shown));
    const int result = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
        throwErrno(error, QStringLiteral("Cannot write %1").arg(folder.shown));
}

// The copy of a folder is put on disk as a whole; a file on its own.
bool isFolder(const QString &path)
{
    struct stat meta;
    return ::lstat(encoded(path).constData(), &meta) == 0 && S_ISDIR(meta.st_mode);
}

// One item as the journal records it, with every name it may leave behind.
struct Step {
    QString from;
    QString to;
    QString aside; // where a replaced target waits until the end; empty when none
    QString part;  // where a copy is made before it is renamed into place
    bool targetExisted = false;
    bool copied = false; // placed through a copy: a moved source goes at the end
};

// The journal of one operation. It is on disk before anything changes and
// again once every item is in place; a flock on its lock file tells a
// running operation from one that a crash interrupted.
struct Journal {
    QString path;
    bool moving = false;
    bool placed = false;
    QList<Step> steps;
    int lock = -1;

    // "<id>.lock" beside "<id>.journal".
    QString lockPath() const { return path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".lock"); }
};

void writeJournal(const Journal &journal)
{
    QJsonArray steps;
    for (const Step &s : journal.steps)
        steps.append(QJsonObject{{QStringLiteral("from"), s.from},
                                 {QStringLiteral("to"), s.to},
                                 {QStringLiteral("aside"), s.aside},
                                 {QStringLiteral("part"), s.part},
                                 {QStringLiteral("targetExisted"), s.targetExisted},
                                 {QStringLiteral("copied"), s.copied}});
    const QJsonObject root{
        {QStringLiteral("operation"), journal.moving ? QStringLiteral("move") : QStringLiteral("copy")},
        {QStringLiteral("phase"), journal.placed ? QStringLiteral("placed") : QStringLiteral("placing")},
        {QStringLiteral("steps"), steps}};
    const QByteArray bytes = QJsonDocument(root).toJson();
    QSaveFile file(journal.path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
                         ::fsync(file.handle()) == 0 && file.commit();
    if (!written)
        throw KivError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot write the journal %1 of the file operation (%2). Check that its folder "
                                      "can be written.")
                           .arg(journal.path, file.errorString()));
    syncFolder(QFileInfo(journal.path).absolutePath());
}

bool readJournal(const QString &path, Journal &journal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 24), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    journal.path = path;
    journal.moving = root.value(QStringLiteral("operation")).toString() == QLatin1String("move");
    journal.placed = root.value(QStringLiteral("phase")).toString() == QLatin1String("placed");
    for (const QJsonValue &value : root.value(QStringLiteral("steps")).toArray()) {
        const QJsonObject o = value.toObject();
        Step s;
        s.from = o.value(QStringLiteral("from")).toString();
        s.to = o.value(QStringLiteral("to")).toString();
        s.aside = o.value(QStringLiteral("aside")).toString();
        s.part = o.value(QStringLiteral("part")).toString();
        s.targetExisted = o.value(QStringLiteral("targetExisted")).toBool();
        s.copied = o.value(QStringLiteral("copied")).toBool();
        if (s.from.isEmpty() || s.to.isEmpty())
            return false;
        journal.steps.append(s);
    }
    return true;
}

// Whether the open file is still the one that has the name (the start
// removes a lock without its journal that nobody holds).
bool stillNamed(int fd, const QString &path)
{
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::stat(encoded(path).constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Takes the lock of a journal; false when a running operation holds it.
bool lockJournal(Journal &journal)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        journal.lock = ::open(encoded(journal.lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (journal.lock < 0)
            return false;
        if (::flock(journal.lock, LOCK_EX | LOCK_NB) != 0) {
            ::close(journal.lock);
            journal.lock = -1;
            return false;
        }
        if (stillNamed(journal.lock, journal.lockPath()))
            return true;
        ::close(journal.lock);
        journal.lock = -1;
    }
    return false;
}

// Removes the locks without their journal that no running operation holds:
// a kill while a journal was first written, or between removing a journal
// and its lock, leaves one.
void removeLoneLocks(const QDir &folder)
{
    for (const QString &name : folder.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString lock = folder.filePath(name);
        if (present(lock.chopped(5) + QStringLiteral(".journal")))
            continue;
        const int fd = ::open(encoded(lock).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, lock))
            ::unlink(encoded(lock).constData());
        ::close(fd);
    }
}

void closeJournal(Journal &journal)
{
    QFile::remove(journal.path);
    if (journal.lock >= 0) {
        ::unlink(encoded(journal.lockPath()).constData());
        ::close(journal.lock);
        journal.lock = -1;
    }
}

// Puts one item back as it was before the operation. Safe to repeat, so a
// crash during a roll-back is rolled back again at the next start.
bool rollBackStep(const Step &s, bool moving)
{
    bool ok = true;
    if (!s.part.isEmpty() && present(s.part))
        ok = removeTree(s.part) && ok;
    const bool asideThere = !s.aside.isEmpty() && present(s.aside);
    // The target is this operation's unless it is the one that was there.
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

// Clears up after an item that is in place: the replaced target and, for a
// move that had to copy, the source.
bool finishStep(const Step &s, bool moving)
{
    bool ok = true;
    if (!s.aside.isEmpty() && present(s.aside))
        ok = removeTree(s.aside) && ok;
    if (!s.part.isEmpty() && present(s.part))
        ok = removeTree(s.part) && ok;
    if (moving && s.copied && present(s.from) && present(s.to))
        ok = removeTree(s.from) && ok;
    return ok;
}

bool rollBack(const Journal &journal, qsizetype upTo)
{
    bool ok = true;
    for (qsizetype i = upTo; i >= 0; --i)
        ok = rollBackStep(journal.steps.at(i), journal.moving) && ok;
    return ok;
}

// Takes back a failed or cancelled operation; what cannot be taken back now
// keeps its journal for the next start.
void takeBack(Journal &journal, qsizetype upTo)
{
    if (rollBack(journal, upTo))
        closeJournal(journal);
    else
        ::close(journal.lock);
}

} // namespace

HostFileOperations::HostFileOperations(Dialogs &dialogs, QString journalFolder)
    : m_dialogs(dialogs), m_journalFolder(std::move(journalFolder))
{
}

FileOpOutcome HostFileOperations::check(const QList<Transfer> &items, bool askBeforeReplacing, bool moving,
                                        QList<Transfer> &kept)
{
    for (const Transfer &item : items) {
        const QFileInfo source(item.from);
        if (!present(item.from))
            return failed(ErrNo::FileNotFound, QStringLiteral("Cannot find %1.").arg(item.from));
        const QFileInfo targetFolder(QFileInfo(item.to).absolutePath());
        if (!targetFolder.isDir())
            return failed(ErrNo::PathNotFound,
                          QStringLiteral("The folder %1 does not exist.").arg(targetFolder.filePath()));
        if (source.isDir() && !source.isSymLink() &&
            (isInside(item.to, item.from) || isInside(canonicalTarget(item.to), FileSystem::canonical(item.from))))
            return failed(
                ErrNo::PathFileAccess,
                QStringLiteral("Cannot put the folder %1 into itself or into one of its own folders.").arg(item.from));
        if (cleanAbsolute(item.to) == cleanAbsolute(item.from))
            return failed(ErrNo::PathFileAccess, QStringLiteral("%1 cannot take the place of itself.").arg(item.from));
        if (moving && ::access(encoded(QFileInfo(item.from).absolutePath()).constData(), W_OK) != 0)
            return failed(ErrNo::PermissionDenied,
                          QStringLiteral("Cannot move %1: its folder cannot be written.").arg(item.from));
    }
    // One target inside another would be placed twice over.
    for (const Transfer &outer : items)
        for (const Transfer &inner : items)
            if (&outer != &inner && cleanAbsolute(inner.to) != cleanAbsolute(outer.to) && isInside(inner.to, outer.to))
                return failed(
                    ErrNo::PathFileAccess,
                    QStringLiteral("%1 and %2 cannot be placed in one operation.").arg(outer.from, inner.from));

    // Two sources of one name: the later one replaces the earlier one, as it
    // would replace a file already there, and the earlier one stays where it is.
    QHash<QString, qsizetype> lastOfTarget;
    for (qsizetype i = 0; i < items.size(); ++i)
        lastOfTarget.insert(cleanAbsolute(items.at(i).to), i);
    QHash<QString, bool> claimed;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Transfer &item = items.at(i);
        const QString target = cleanAbsolute(item.to);
        if (askBeforeReplacing && (present(item.to) || claimed.contains(target))) {
            MessageRequest question;
            question.title = QStringLiteral("Confirm File Replace");
            question.text = QStringLiteral("%1 already exists.\r\n\r\nDo you want to replace it with %2?")
                                .arg(QDir::toNativeSeparators(item.to), QDir::toNativeSeparators(item.from));
            question.buttons = Msg::YesNo;
            question.icon = Msg::Question;
            if (m_dialogs.message(question) != Msg::Yes) {
                FileOpOutcome outcome;
                outcome.result = FileOpOutcome::Declined;
                return outcome;
            }
        }
        claimed.insert(target, true);
        if (lastOfTarget.value(target) == i)
            kept.append(item);
    }
    return {};
}

FileOpOutcome HostFileOperations::transfer(const QList<Transfer> &items, bool askBeforeReplacing, bool moving,
                                           FileOpProgress *progress)
{
    QList<Transfer> kept;
    FileOpOutcome checked = check(items, askBeforeReplacing, moving, kept);
    if (!checked.done() || kept.isEmpty())
        return checked;
    return progress ? watched(kept, moving, *progress) : place(kept, moving, nullptr);
}

FileOpOutcome HostFileOperations::watched(const QList<Transfer> &kept, bool moving, FileOpProgress &progress)
{
    FileOpWatch watch;
    watch.fileCopied = [this] { reached("file-copied"); };
    FileOpOutcome outcome;
    watchWhile(watch, progress, [&] { outcome = place(kept, moving, &watch); });
    return outcome;
}

QList<qint64> HostFileOperations::countWatched(const QStringList &paths, FileOpProgress &progress)
{
    QList<qint64> bytes(paths.size(), 0);
    if (paths.isEmpty())
        return bytes;
    FileOpWatch watch;
    watchWhile(watch, progress, [&] {
        for (qsizetype i = 0; i < paths.size() && !watch.cancelled; ++i) {
            bytes[i] = FileSystem::treeBytes(paths.at(i));
            watch.total += bytes.at(i);
        }
    });
    return bytes;
}

void HostFileOperations::lookWatched(const Look &job, FileOpProgress &progress)
{
    FileOpWatch watch;
    watchWhile(watch, progress, [&] {
        job(watch.cancelled);
        reached("looked");
    });
}

FileOpOutcome HostFileOperations::place(const QList<Transfer> &kept, bool moving, FileOpWatch *watch)
{
    Journal journal;
    journal.moving = moving;
    for (const Transfer &item : kept) {
        Step s;
        s.from = item.from;
        s.to = item.to;
        s.targetExisted = present(item.to);
        if (s.targetExisted)
            s.aside = sideName(item.to, "old");
        s.part = sideName(item.to, "part");
        journal.steps.append(s);
    }
    if (!QDir().mkpath(m_journalFolder))
        return failed(ErrNo::PathFileAccess,
                      QStringLiteral("Cannot create the folder %1 that keeps the journal of file operations. Check "
                                     "that it can be written.")
                          .arg(m_journalFolder));
    journal.path =
        QDir(m_journalFolder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".journal"));
    if (!lockJournal(journal))
        return failed(ErrNo::PathFileAccess,
                      QStringLiteral("Cannot lock the journal of file operations in %1. Check that the folder can "
                                     "be written.")
                          .arg(m_journalFolder));

    // Counted here, on the operation's own thread, unless the caller has.
    QList<qint64> bytes;
    for (const Transfer &item : kept) {
        bytes << (!watch ? 0 : item.bytes >= 0 ? item.bytes : FileSystem::treeBytes(item.from));
        if (watch)
            watch->total += bytes.last();
    }
    qsizetype current = -1;
    try {
        writeJournal(journal);
        reached("journal");
        for (Step &s : journal.steps) {
            ++current;
            goOn(watch);
            if (s.targetExisted) {
                if (!renameEntry(s.to, s.aside))
                    throwErrno(errno, QStringLiteral("Cannot replace %1: it cannot be moved aside").arg(s.to));
                reached("aside");
            }
            if (moving && renameEntry(s.from, s.to)) {
                if (watch)
                    watch->done += bytes.at(current);
                reached("placed");
                continue;
            }
            if (moving && errno != EXDEV)
                throwErrno(errno, QStringLiteral("Cannot move %1 to %2").arg(s.from, s.to));
            // Another file system, or a copy: the copy is made under a side
            // name, on disk, and only then takes the target's name.
            const bool folder = isFolder(s.from);
            const CopyTarget part{s.part, s.to};
            copyTree(s.from, part, watch, !folder);
            if (folder)
                syncFileSystemOf(part);
            goOn(watch);
            reached("copied");
            if (!renameEntry(s.part, s.to))
                throwErrno(errno, QStringLiteral("Cannot create %1").arg(s.to));
            s.copied = true;
            reached("placed");
        }
        for (const Step &s : journal.steps) {
            syncFolder(QFileInfo(s.to).absolutePath());
            if (moving)
                syncFolder(QFileInfo(s.from).absolutePath());
        }
        journal.placed = true;
        writeJournal(journal);
    } catch (const KivError &error) {
        takeBack(journal, current);
        return failed(error.number(), error.description());
    } catch (const CancelledCopy &) {
        takeBack(journal, current);
        FileOpOutcome outcome;
        outcome.result = FileOpOutcome::Cancelled;
        return outcome;
    }
    reached("committed");

    // Everything is in place: the replaced targets and the copied sources go.
    QStringList left;
    for (const Step &s : journal.steps) {
        if (!finishStep(s, moving))
            left << (moving && s.copied && present(s.from) ? s.from : QStringLiteral("the old %1").arg(s.to));
        if (moving && s.copied)
            reached("source-removed");
    }
    closeJournal(journal);
    if (!left.isEmpty())
        return failed(ErrNo::PermissionDenied,
                      QStringLiteral("Every file is in its new place, but %1 cannot be removed.")
                          .arg(left.join(QStringLiteral(", "))));
    return {};
}

QStringList HostFileOperations::recoverInterrupted()
{
    QStringList problems;
    QDir folder(m_journalFolder);
    if (!folder.exists())
        return problems;
    // A journal that was being written when the crash came: nothing had changed.
    for (const QString &name : folder.entryList({QStringLiteral("*.journal.*")}, QDir::Files | QDir::Hidden))
        folder.remove(name);
    for (const QString &name : folder.entryList({QStringLiteral("*.journal")}, QDir::Files | QDir::Hidden)) {
        Journal journal;
        journal.path = folder.filePath(name);
        if (!lockJournal(journal))
            continue; // a running operation of another instance
        Journal read;
        if (!readJournal(journal.path, read)) {
            problems << QStringLiteral("The journal %1 of an interrupted file operation cannot be read; it is kept.")
                            .arg(journal.path);
            ::close(journal.lock);
            continue;
        }
        read.lock = journal.lock;
        bool ok = true;
        if (read.placed) {
            for (const Step &s : read.steps)
                ok = finishStep(s, read.moving) && ok;
        } else {
            ok = rollBack(read, read.steps.size() - 1);
        }
        if (ok) {
            closeJournal(read);
        } else {
            QStringList names;
            for (const Step &s : read.steps)
                names << s.to;
            problems << QStringLiteral("An interrupted file operation on %1 cannot be put right; its journal %2 is "
                                       "kept and KIV tries again at its next start.")
                            .arg(names.join(QStringLiteral(", ")), journal.path);
            ::close(read.lock);
        }
    }
    removeLoneLocks(folder);
    for (const QString &side : SideFiles::removeLeftovers(m_journalFolder))
        problems << QStringLiteral("The unfinished copy %1 of a file that KIV was writing cannot be removed; KIV tries "
                                   "again at its next start.")
                        .arg(side);
    return problems;
}

FileOpOutcome HostFileOperations::copy(const QList<Transfer> &items, bool askBeforeReplacing)
{
    return transfer(items, askBeforeReplacing, false);
}

FileOpOutcome HostFileOperations::move(const QList<Transfer> &items, bool askBeforeReplacing)
{
    return transfer(items, askBeforeReplacing, true);
}

FileOpOutcome HostFileOperations::copyWatched(const QList<Transfer> &items, bool askBeforeReplacing,
                                              FileOpProgress &progress)
{
    return transfer(items, askBeforeReplacing, false, &progress);
}

FileOpOutcome HostFileOperations::moveWatched(const QList<Transfer> &items, bool askBeforeReplacing,
                                              FileOpProgress &progress)
{
    return transfer(items, askBeforeReplacing, true, &progress);
}

FileOpOutcome HostFileOperations::rename(const QString &from, const QString &to, bool askBeforeReplacing)
{
    return transfer({{from, to}}, askBeforeReplacing, true);
}

FileOpOutcome HostFileOperations::remove(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!present(path))
            return failed(ErrNo::FileNotFound, QStringLiteral("Cannot find %1.").arg(path));
    // Every path goes to the trash or none does: a refusal brings back the
    // ones already moved.
    QList<DesktopTrash::Trashed> trashed;
    for (const QString &path : paths) {
        try {
            trashed.append(DesktopTrash::moveToTrash(path));
        } catch (const KivError &error) {
            for (auto done = trashed.crbegin(); done != trashed.crend(); ++done)
                DesktopTrash::putBack(*done);
            return failed(error.number(), error.description() + QStringLiteral(" Nothing was deleted."));
        }
    }
    return {};
}
