#include "launcher/ScreenshotScan.h"

#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace ScreenshotScan {

namespace {

// A file's last-write time to the second, as the program compares it.
QDateTime toTheSecond(const QDateTime &time)
{
    QDateTime cut = time;
    cut.setTime(QTime(time.time().hour(), time.time().minute(), time.time().second()));
    return cut;
}

} // namespace

bool isScreenshotName(const QString &name)
{
    const QString end = name.right(4).toLower();
    return end == QLatin1String(".pcx") || end == QLatin1String(".tga");
}

QStringList listFolder(const QString &folder)
{
    const auto unreadable = [&folder](int error) {
        return KivError(
            ErrNo::fromHostError(error, ErrNo::PathNotFound),
            QStringLiteral("Cannot read the folder %1: %2.").arg(folder, QString::fromLocal8Bit(std::strerror(error))));
    };
    const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder);
    DIR *dir = opendir(path.constData());
    if (!dir)
        throw unreadable(errno);
    QStringList entries;
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        entries << QFile::decodeName(entry->d_name);
    }
    closedir(dir);
    if (error != 0)
        throw unreadable(error);
    QStringList names;
    for (const QString &name : entries)
        if (name != QLatin1String(".") && name != QLatin1String("..") &&
            QFileInfo(PathRules::host().join(folder, name)).isFile())
            names << name;
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int blind = a.compare(b, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a < b;
    });
    return names;
}

QList<Shot> folderRows(const QStringList &names)
{
    QList<Shot> rows;
    for (const QString &name : names)
        if (isScreenshotName(name))
            rows << Shot{name.toUpper(), name};
    return rows;
}

NewShots newerThan(const QString &folder, const QStringList &names, const QDateTime &since)
{
    NewShots found;
    for (const QString &name : names) {
        if (!isScreenshotName(name))
            continue;
        const QString path = PathRules::host().join(folder, name);
        const QFileInfo info(path);
        if (!info.isFile()) {
            found.problems << path;
            continue;
        }
        if (toTheSecond(info.lastModified()) > since)
            found.shots << Shot{name.toLower(), name};
    }
    return found;
}

} // namespace ScreenshotScan
