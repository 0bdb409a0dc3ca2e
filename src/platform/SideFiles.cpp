#include "platform/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SideFiles {

namespace {

QString &folderSetting()
{
    static QString folder;
    return folder;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

const QString recordEnding = QStringLiteral(".side");
const QString freshEnding = QStringLiteral(".side-new");

// Opens a record and takes its lock; -1 when a live writer holds it.
int takeRecord(const QString &record)
{
    const int fd = ::open(encoded(record).constData(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

void setRecordFolder(const QString &folder)
{
    folderSetting() = folder;
}

QString recordFolder()
{
    return folderSetting();
}

QString sideName(const QString &path)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(
        QStringLiteral(".%1.kiv-%2").arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(8)));
}

bool isSideName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.kiv-[0-9a-f]{8}$"));
    return pattern.match(fileName).hasMatch();
}

Record::Record(const QString &sideFile)
{
    const QString folder = recordFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // Written and locked under a name of its own first, so a record is never
    // seen without its lock or without the side file it names.
    const QString id = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString fresh = id + freshEnding;
    m_lock = ::open(encoded(fresh).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_lock < 0)
        return;
    m_path = id + recordEnding;
    const QByteArray line = encoded(sideFile) + '\n';
    const bool recorded =
        ::flock(m_lock, LOCK_EX) == 0 && ::write(m_lock, line.constData(), size_t(line.size())) == line.size() &&
        ::fsync(m_lock) == 0 && ::rename(encoded(fresh).constData(), encoded(m_path).constData()) == 0;
    if (!recorded) {
        ::unlink(encoded(fresh).constData());
        ::close(m_lock);
        m_lock = -1;
    }
}

Record::~Record()
{
    if (m_lock < 0)
        return;
    ::unlink(encoded(m_path).constData());
    ::close(m_lock);
}

QStringList removeLeftovers(const QString &recordFolder)
{
    QStringList kept;
    QDir folder(recordFolder);
    if (recordFolder.isEmpty() || !folder.exists())
        return kept;
    // A record a kill left while it was written names no side file yet.
    for (const QString &name : folder.entryList({QStringLiteral("*") + freshEnding}, QDir::Files | QDir::Hidden)) {
        const int fd = takeRecord(folder.filePath(name));
        if (fd < 0)
            continue;
        ::unlink(encoded(folder.filePath(name)).constData());
        ::close(fd);
    }
    for (const QString &name : folder.entryList({QStringLiteral("*") + recordEnding}, QDir::Files | QDir::Hidden)) {
        const QString record = folder.filePath(name);
        const int fd = takeRecord(record);
        if (fd < 0)
            continue; // a write of a running KIV
        char bytes[8192];
        const ssize_t got = ::read(fd, bytes, sizeof bytes);
        const QByteArray line = got > 0 ? QByteArray(bytes, int(got)) : QByteArray();
        const QString side = QFile::decodeName(line.endsWith('\n') ? line.chopped(1) : QByteArray());
        struct stat info;
        bool removed = true;
        if (!side.isEmpty() && isSideName(QFileInfo(side).fileName()) &&
            ::lstat(encoded(side).constData(), &info) == 0 && S_ISREG(info.st_mode))
            removed = ::unlink(encoded(side).constData()) == 0 || errno == ENOENT;
        if (removed)
            ::unlink(encoded(record).constData());
        else
            kept << side;
        ::close(fd);
    }
    return kept;
}

} // namespace SideFiles
