#include "platform/DesktopTrash.h"

#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString hostError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A trash folder that can take entries: its "files" and "info" folders are
// there. top is the top folder of its file system for a top-directory trash
// (its entries record paths relative to it), empty for the home trash.
struct Trash {
    QString folder;
    QString top;
};

// Makes the folder with mode 0700 unless it is there. With mayBeLink false a
// link in its place does not count (the rules for a top-directory trash).
bool makeFolder(const QString &path, bool mayBeLink, int &error)
{
    if (::mkdir(encoded(path).constData(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        return false;
    }
    struct stat info;
    const int got = mayBeLink ? ::stat(encoded(path).constData(), &info) : ::lstat(encoded(path).constData(), &info);
    if (got != 0) {
        error = errno;
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = ENOTDIR;
        return false;
    }
    return true;
}

// Makes every missing folder on the way to the path, each with mode 0700.
bool makePath(const QString &path, int &error)
{
    QString made;
    for (const QString &part : QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        made += QLatin1Char('/') + part;
        if (!makeFolder(made, true, error))
            return false;
    }
    return true;
}

bool makeTrash(const Trash &trash, bool mayBeLink, int &error)
{
    return makeFolder(trash.folder, mayBeLink, error) &&
           makeFolder(trash.folder + QStringLiteral("/files"), false, error) &&
           makeFolder(trash.folder + QStringLiteral("/info"), false, error);
}

// The device of the path, or of the nearest folder above it that exists.
dev_t deviceOf(QString path)
{
    struct stat info;
    while (::stat(encoded(path).constData(), &info) != 0) {
        const QString up = QFileInfo(path).absolutePath();
        if (up == path)
            return 0;
        path = up;
    }
    return info.st_dev;
}

Trash homeTrash(const QString &path)
{
    Trash trash{DesktopTrash::homeTrash(), QString()};
    int error = 0;
    if (!makePath(QFileInfo(trash.folder).absolutePath(), error) || !makeTrash(trash, true, error))
        throw KivError(ErrNo::fromHostError(error, ErrNo::PathNotFound),
                       QStringLiteral("Cannot move %1 to the trash: the trash folder %2 cannot be made (%3).")
                           .arg(path, trash.folder, hostError(error)));
    return trash;
}

// The trash of the top folder of the file system that holds the path.
Trash topTrash(const QString &path, const QString &top)
{
    const QString uid = QString::number(::getuid());
    int error = ENOENT;
    if (!top.isEmpty()) {
        const QString shared = QDir(top).filePath(QStringLiteral(".Trash"));
        struct stat info;
        if (::lstat(encoded(shared).constData(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) {
            const Trash trash{shared + QLatin1Char('/') + uid, top};
            if (makeTrash(trash, false, error))
                return trash;
        }
        const Trash own{QDir(top).filePath(QStringLiteral(".Trash-") + uid), top};
        if (makeTrash(own, false, error)) {
            if (::lstat(encoded(own.folder).constData(), &info) == 0 && info.st_uid == ::getuid())
                return own;
            error = EACCES;
        }
    }
    throw KivError(ErrNo::fromHostError(error, ErrNo::PathNotFound),
                   QStringLiteral("Cannot move %1 to the trash: its file system (%2) has no trash folder that can "
                                  "take it (%3).")
                       .arg(path, top.isEmpty() ? QFileInfo(path).absolutePath() : top, hostError(error)));
}

QByteArray infoText(const QString &path, const Trash &trash, const QDateTime &now)
{
    const QString recorded = trash.top.isEmpty() ? path : QDir(trash.top).relativeFilePath(path);
    return QByteArrayLiteral("[Trash Info]\nPath=") + encoded(recorded).toPercentEncoding("/") +
           QByteArrayLiteral("\nDeletionDate=") + now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
           QByteArrayLiteral("\n");
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return ::fsync(fd) == 0;
}

// Reserves a name in the trash by creating its info file (a name taken in
// "info" or in "files" is passed over), then moves the entry under it.
// Returns false with errno set when the move fails; the info file is gone
// again then.
bool placeIn(const Trash &trash, const QString &path, const QDateTime &now, DesktopTrash::Trashed &placed)
{
    const QString name = QFileInfo(path).fileName();
    for (int n = 1;; ++n) {
        const QString entry = n == 1 ? name : QStringLiteral("%1.%2").arg(name).arg(n);
        placed.infoFile = trash.folder + QStringLiteral("/info/") + entry + QStringLiteral(".trashinfo");
        placed.inTrash = trash.folder + QStringLiteral("/files/") + entry;
        const int fd = ::open(encoded(placed.infoFile).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        struct stat info;
        if (::lstat(encoded(placed.inTrash).constData(), &info) == 0) {
            ::close(fd);
            ::unlink(encoded(placed.infoFile).constData());
            continue;
        }
        const bool written = writeAll(fd, infoText(path, trash, now));
        int error = errno;
        if (::close(fd) != 0 && written)
            error = errno;
        else if (written && FileSystem::renameNoReplace(path, placed.inTrash))
            return true;
        else if (written)
            error = errno;
        ::unlink(encoded(placed.infoFile).constData());
        errno = error;
        return false;
    }
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// No trash took the entry.
KivError refused(const QString &path, int error)
{
    return KivError(ErrNo::fromHostError(error),
                    QStringLiteral("Cannot move %1 to the trash (%2).").arg(path, hostError(error)));
}

} // namespace

QString DesktopTrash::homeTrash()
{
    // A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
    QString dataHome = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (!dataHome.startsWith(QLatin1Char('/')))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/Trash"));
}

DesktopTrash::Trashed DesktopTrash::moveToTrash(const QString &path, const QDateTime &now)
{
    Trashed placed;
    placed.original = cleanAbsolute(path);
    const QString folder = QFileInfo(placed.original).absolutePath();
    const QString top = QStorageInfo(folder).rootPath();
    if (deviceOf(folder) != deviceOf(homeTrash()))
        return moveToTopTrash(placed.original, top, now);
    if (placeIn(::homeTrash(placed.original), placed.original, now, placed))
        return placed;
    const int error = errno;
    // A mount of the home trash's own file system elsewhere (a bind mount):
    // the entry cannot leave it, so it goes to that mount's trash.
    if (error == EXDEV)
        return moveToTopTrash(placed.original, top, now);
    throw refused(placed.original, error);
}

DesktopTrash::Trashed DesktopTrash::moveToTopTrash(const QString &path, const QString &top, const QDateTime &now)
{
    Trashed placed;
    placed.original = cleanAbsolute(path);
    if (placeIn(topTrash(placed.original, top), placed.original, now, placed))
        return placed;
    throw refused(placed.original, errno);
}

bool DesktopTrash::putBack(const Trashed &trashed)
{
    if (!FileSystem::renameNoReplace(trashed.inTrash, trashed.original))
        return false;
    ::unlink(encoded(trashed.infoFile).constData());
    return true;
}
