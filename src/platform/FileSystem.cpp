#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

} // namespace FileSystem
