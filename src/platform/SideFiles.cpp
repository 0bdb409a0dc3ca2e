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
// A record of a QSaveFile's file: "<device> <inode>" on its first line, the
// target's path after it.
const QString temporaryEnding = QStringLiteral(".saving");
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

// The recorded file a record names, when it is still there to be removed;
// empty when there is nothing to remove.
QString sideFileOf(const QByteArray &content)
{
    const QString side = QFile::decodeName(content.endsWith('\n') ? content.chopped(1) : QByteArray());
    struct stat info;
    if (!side.isEmpty() && isSideName(QFileInfo(side).fileName()) && ::lstat(encoded(side).constData(), &info) == 0 &&
        S_ISREG(info.st_mode))
        return side;
    return QString();
}

// A QSaveFile's file is found under a temporary name beside its target, as
// the very file recorded and under no other name: the target itself, which
// it becomes at the commit, never has a temporary name, and a copy the
// player made is another file.
QString temporaryFileOf(const QByteArray &content)
{
    const qsizetype end = content.indexOf('\n');
    if (end < 0 || !content.endsWith('\n'))
        return QString();
    const QList<QByteArray> id = content.left(end).split(' ');
    const QFileInfo target(QFile::decodeName(content.mid(end + 1).chopped(1)));
    if (id.size() != 2 || target.fileName().isEmpty())
        return QString();
    const QDir folder = target.absoluteDir();
    for (const QString &name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = folder.filePath(name);
        struct stat info;
        if (isTemporaryName(target.fileName(), name) && ::lstat(encoded(path).constData(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_nlink == 1 && QByteArray::number(quint64(info.st_dev)) == id[0] &&
            QByteArray::number(quint64(info.st_ino)) == id[1])
            return path;
    }
    return QString();
}

// Removes what one record no live writer holds names, then the record;
// false when the file stays (and so does its record).
bool removeRecorded(const QString &record, bool temporary, QString &left)
{
    const int fd = takeRecord(record);
    if (fd < 0)
        return true; // a write of a running KIV
    char bytes[8192];
    const ssize_t got = ::read(fd, bytes, sizeof bytes);
    const QByteArray content = got > 0 ? QByteArray(bytes, int(got)) : QByteArray();
    left = temporary ? temporaryFileOf(content) : sideFileOf(content);
    const bool removed = left.isEmpty() || ::unlink(encoded(left).constData()) == 0 || errno == ENOENT;
    if (removed)
        ::unlink(encoded(record).constData());
    ::close(fd);
    return removed;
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

bool isTemporaryName(const QString &target, const QString &fileName)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QFileInfo(target).fileName()) + QStringLiteral("\\.[A-Za-z]{6}")));
    return pattern.match(fileName).hasMatch();
}

Record::Record(const QString &sideFile)
{
    make(recordEnding, encoded(sideFile) + '\n');
}

Record::Record(const QString &target, int openFile)
{
    struct stat info;
    if (::fstat(openFile, &info) != 0)
        return;
    make(temporaryEnding, QByteArray::number(quint64(info.st_dev)) + ' ' + QByteArray::number(quint64(info.st_ino)) +
                              '\n' + encoded(QFileInfo(target).absoluteFilePath()) + '\n');
}

void Record::make(const QString &ending, const QByteArray &content)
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
    m_path = id + ending;
    const bool recorded = ::flock(m_lock, LOCK_EX) == 0 &&
                          ::write(m_lock, content.constData(), size_t(content.size())) == content.size() &&
                          ::fsync(m_lock) == 0 &&
                          ::rename(encoded(fresh).constData(), encoded(m_path).constData()) == 0;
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
    for (const QString &ending : {recordEnding, temporaryEnding}) {
        for (const QString &name : folder.entryList({QStringLiteral("*") + ending}, QDir::Files | QDir::Hidden)) {
            QString left;
            if (!removeRecorded(folder.filePath(name), ending == temporaryEnding, left))
                kept << left;
        }
    }
    return kept;
}

} // namespace SideFiles
