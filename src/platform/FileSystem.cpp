#include "platform/FileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace FileSystem {

bool exists(const QString &path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

QString resolveCase(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QChar sep = QLatin1Char('/');
    const bool absolute = path.startsWith(sep);
    const QStringList parts = path.split(sep, Qt::KeepEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    bool searching = true;
    bool first = true;
    for (const QString &part : parts) {
        if (part.isEmpty()) {
            first = false;
            continue;
        }
        QString name = part;
        const QString base = current.isEmpty() ? QStringLiteral(".") : current;
        if (searching && !QFileInfo::exists(QDir(base).filePath(part))) {
            bool found = false;
            const QStringList entries =
                QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    found = true;
                    break;
                }
            }
            if (!found)
                searching = false;
        }
        if (current.isEmpty() || current == QStringLiteral("/"))
            current += name;
        else
            current += sep + name;
        first = false;
    }
    Q_UNUSED(first);
    if (path.endsWith(sep) && !current.endsWith(sep))
        current += sep;
    return current;
}

bool isRegularFile(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

qint64 fileSize(const QString &path)
{
    QFileInfo info(path);
    if (!info.exists())
        return -1;
    return info.size();
}

bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace flag.
    struct stat info;
    if (::lstat(t.constData(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(f.constData(), t.constData()) == 0;
}

namespace {

bool statOf(const QString &path, struct stat &info)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

bool present(const QString &path)
{
    struct stat info;
    return statOf(path, info);
}

bool isMountPoint(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (clean == QLatin1String("/"))
        return true;
    struct statx info;
    if (::statx(AT_FDCWD, QFile::encodeName(clean).constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &info) == 0 &&
        (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    // Older kernels: a folder on another device than its parent.
    struct stat self, parent;
    return statOf(clean, self) && statOf(QFileInfo(clean).absolutePath(), parent) && self.st_dev != parent.st_dev;
}

EntryLook look(const QString &path)
{
    struct stat info;
    EntryLook found;
    if (!statOf(path, info))
        return found;
    found.present = true;
    found.folder = S_ISDIR(info.st_mode);
    found.link = S_ISLNK(info.st_mode);
    found.device = info.st_dev;
    return found;
}

bool sameFileSystem(const QString &a, const QString &b)
{
    struct stat first, second;
    return statOf(a, first) && statOf(b, second) && first.st_dev == second.st_dev;
}

namespace {

std::atomic<TreeBytesWatcher> treeBytesWatcher{nullptr};

} // namespace

void watchTreeBytes(TreeBytesWatcher watcher)
{
    treeBytesWatcher = watcher;
}

qint64 treeBytes(const QString &path)
{
    if (const TreeBytesWatcher watcher = treeBytesWatcher)
        watcher(path);
    struct stat info;
    if (!statOf(path, info))
        return 0;
    if (!S_ISDIR(info.st_mode))
        return S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
    qint64 bytes = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo file = it.fileInfo();
        if (!file.isSymLink())
            bytes += file.size();
    }
    return bytes;
}

QString canonical(const QString &path)
{
    const QString found = QFileInfo(path).canonicalFilePath();
    return found.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : found;
}

} // namespace FileSystem
