#include "platform/FileJournal.h"

#include "platform/FileCopy.h"
#include "platform/KivError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString phaseName(FileJournal::Phase phase)
{
    switch (phase) {
    case FileJournal::Phase::Copying:
        return QStringLiteral("copying");
    case FileJournal::Phase::Placing:
        return QStringLiteral("placing");
    case FileJournal::Phase::Placed:
        break;
    }
    return QStringLiteral("placed");
}

bool phaseOf(const QString &name, FileJournal::Phase &phase)
{
    for (FileJournal::Phase known :
         {FileJournal::Phase::Copying, FileJournal::Phase::Placing, FileJournal::Phase::Placed})
        if (name == phaseName(known)) {
            phase = known;
            return true;
        }
    return false;
}

// A text as a JSON string. The journal of a run of many thousand items is
// written three times, so it is put together here rather than through
// QJsonDocument, which takes ten times as long; QJsonDocument reads it.
void appendString(QByteArray &out, const QString &text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (uchar(c) < 0x20) {
            out += "\\u00";
            out += QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendStep(QByteArray &out, const JournalStep &s)
{
    out += "{\"from\":";
    appendString(out, s.from);
    out += ",\"to\":";
    appendString(out, s.to);
    out += ",\"aside\":";
    appendString(out, s.aside);
    out += ",\"part\":";
    appendString(out, s.part);
    out += s.copied ? ",\"copied\":true" : ",\"copied\":false";
    out += s.targetExisted ? ",\"targetExisted\":true" : ",\"targetExisted\":false";
    if (s.dropped)
        out += ",\"dropped\":true";
    out += '}';
}

JournalStep stepOf(const QJsonObject &o)
{
    JournalStep s;
    s.from = o.value(QStringLiteral("from")).toString();
    s.to = o.value(QStringLiteral("to")).toString();
    s.aside = o.value(QStringLiteral("aside")).toString();
    s.part = o.value(QStringLiteral("part")).toString();
    s.copied = o.value(QStringLiteral("copied")).toBool();
    s.targetExisted = o.value(QStringLiteral("targetExisted")).toBool();
    s.dropped = o.value(QStringLiteral("dropped")).toBool();
    return s;
}

// Whether the open file is still the one that has the name (the start
// removes a lock without its journal that nobody holds).
bool stillNamed(int fd, const QString &path)
{
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::stat(encoded(path).constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

QString FileJournal::lockPath() const
{
    return path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".lock");
}

bool FileJournal::create(const QString &folder)
{
    path = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".journal"));
    return lock();
}

void FileJournal::write() const
{
    QByteArray bytes = "{\"layout\":" + QByteArray::number(layout) + ",\"operation\":";
    appendString(bytes, moving ? QStringLiteral("move") : QStringLiteral("copy"));
    bytes += ",\"phase\":";
    appendString(bytes, phaseName(phase));
    bytes += ",\"steps\":[";
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (i > 0)
            bytes += ',';
        appendStep(bytes, steps.at(i));
    }
    bytes += "]}\n";
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
                         ::fsync(file.handle()) == 0 && file.commit();
    if (!written)
        throw KivError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot write the journal %1 of the file operation (%2). Check that its folder "
                                      "can be written.")
                           .arg(path, file.errorString()));
    FileCopy::syncFolder(QFileInfo(path).absolutePath());
}

bool FileJournal::read(const QString &journalPath)
{
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A run of many thousand items makes a journal of many megabytes.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    path = journalPath;
    layout = root.value(QStringLiteral("layout")).toInt(1);
    moving = root.value(QStringLiteral("operation")).toString() == QLatin1String("move");
    if (!phaseOf(root.value(QStringLiteral("phase")).toString(), phase) || (layout < 2 && phase == Phase::Copying))
        phase = Phase::Placing;
    steps.clear();
    for (const QJsonValue &value : root.value(QStringLiteral("steps")).toArray()) {
        const JournalStep s = stepOf(value.toObject());
        if (s.from.isEmpty() || s.to.isEmpty())
            return false;
        steps.append(s);
    }
    return true;
}

bool FileJournal::lock()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_lock = ::open(encoded(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_lock < 0)
            return false;
        if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_lock);
            m_lock = -1;
            return false;
        }
        if (stillNamed(m_lock, lockPath()))
            return true;
        ::close(m_lock);
        m_lock = -1;
    }
    return false;
}

void FileJournal::close()
{
    QFile::remove(path);
    if (m_lock >= 0) {
        ::unlink(encoded(lockPath()).constData());
        ::close(m_lock);
        m_lock = -1;
    }
}

void FileJournal::keep()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

void FileJournal::removeLoneLocks(const QDir &folder)
{
    for (const QString &name : folder.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString lock = folder.filePath(name);
        if (QFileInfo::exists(lock.chopped(5) + QStringLiteral(".journal")))
            continue;
        const int fd = ::open(encoded(lock).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, lock))
            ::unlink(encoded(lock).constData());
        ::close(fd);
    }
}
