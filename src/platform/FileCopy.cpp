#include "platform/FileCopy.h"

#include "platform/FileOpWatch.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileCopy {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

[[noreturn]] void throwErrno(int error, const QString &what)
{
    throw KivError(ErrNo::fromHostError(error),
                   QStringLiteral("%1: %2.").arg(what, QString::fromLocal8Bit(std::strerror(error))));
}

void goOn(FileOpWatch *watch)
{
    if (watch && watch->cancelled)
        throw Cancelled();
}

bool present(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::lstat(encoded(path).constData(), &info) == 0;
}

QString sideName(const QString &target, const char *tag, quint32 number)
{
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    return target.left(slash + 1) + QLatin1Char('.') + target.mid(slash + 1) + QStringLiteral(".kiv-") +
           QLatin1String(tag) + QLatin1Char('-') + QString::number(number, 16).rightJustified(8, QLatin1Char('0'));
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

QString canonicalTarget(const QString &target)
{
    const QFileInfo info(target);
    return QDir(FileSystem::canonical(info.absolutePath())).filePath(info.fileName());
}

bool renameEntry(const QString &from, const QString &to)
{
    return FileSystem::renameNoReplace(from, to);
}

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

namespace {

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

} // namespace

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

} // namespace FileCopy
