#include "platform/IniSettingsStore.h"

#include "platform/KivError.h"
#include "platform/SettingsFileFormat.h"
#include "platform/SideFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// What the reader found in each file, by absolute name: the writer refuses to
// replace a file whose last reading found it damaged, whenever QSettings
// reads it, so a damaged file is kept byte for byte.
struct FileStates {
    QMutex mutex;
    QHash<QString, QString> damaged;
    QSet<QString> oldForm;
    QHash<QString, QStringList> dropped; // lines of the earlier form left out
};

FileStates &states()
{
    static FileStates s;
    return s;
}

QString absoluteName(const QString &fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

QString nameOf(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? absoluteName(file->fileName()) : QString();
}

bool readPlain(QIODevice &device, QSettings::SettingsMap &map)
{
    const SettingsFileFormat::Parsed parsed = SettingsFileFormat::read(device.readAll());
    const QString name = nameOf(device);
    {
        QMutexLocker lock(&states().mutex);
        if (parsed.ok())
            states().damaged.remove(name);
        else
            states().damaged.insert(name, parsed.problem);
        if (parsed.ok() && parsed.oldForm) {
            states().oldForm.insert(name);
            states().dropped.insert(name, parsed.dropped);
        } else {
            states().oldForm.remove(name);
        }
    }
    if (!parsed.ok())
        return false;
    map = parsed.values;
    return true;
}

// The write in progress on this thread: QSettings writes through a QSaveFile
// whose file is linked under a temporary name beside the settings file for a
// moment before it takes the file's place, and a kill in that moment leaves
// it there. It is recorded from the format's writer (the first to see it)
// until the sync that wrote it returns, so that the next start removes it
// when no live writer holds its record.
std::unique_ptr<SideFiles::Record> &writeRecord()
{
    thread_local std::unique_ptr<SideFiles::Record> record;
    return record;
}

void recordTemporary(const QFileDevice &file)
{
    if (file.handle() >= 0)
        writeRecord() = std::make_unique<SideFiles::Record>(file.fileName(), file.handle());
}

// A sync of QSettings, with the record of what it writes ended after it.
void syncRecorded(QSettings &settings)
{
    settings.sync();
    writeRecord().reset();
}

bool writePlain(QIODevice &device, const QSettings::SettingsMap &map)
{
    {
        QMutexLocker lock(&states().mutex);
        if (states().damaged.contains(nameOf(device)))
            return false;
    }
    if (const auto *file = qobject_cast<const QFileDevice *>(&device))
        recordTemporary(*file);
    const QByteArray bytes = SettingsFileFormat::write(map);
    return device.write(bytes) == bytes.size();
}

QSettings::Format plainFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readPlain, writePlain, Qt::CaseSensitive);
    return format;
}

QString damageOf(const QString &fileName)
{
    QMutexLocker lock(&states().mutex);
    return states().damaged.value(absoluteName(fileName));
}

void forget(const QString &fileName)
{
    QMutexLocker lock(&states().mutex);
    states().damaged.remove(absoluteName(fileName));
    states().oldForm.remove(absoluteName(fileName));
    states().dropped.remove(absoluteName(fileName));
}

bool inOldForm(const QString &fileName)
{
    QMutexLocker lock(&states().mutex);
    return states().oldForm.contains(absoluteName(fileName));
}

QStringList droppedFrom(const QString &fileName)
{
    QMutexLocker lock(&states().mutex);
    return states().dropped.value(absoluteName(fileName));
}

// QSettings locks the file with a QLockFile, which takes a lock file that
// names no living process as stale only after 30 seconds. A crash while it
// was being made can leave it empty or half written. Its holder keeps a flock
// on it from before it writes a byte, so a lock file that no process holds is
// stale whatever it says, and is cleared at once.
void clearStaleLock(const QString &fileName)
{
    const QByteArray lock = QFile::encodeName(fileName + QStringLiteral(".lock"));
    const int fd = ::open(lock.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(lock.constData());
    ::close(fd);
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString &fileName)
{
    open(fileName);
    if (!m_problem.isEmpty())
        return;
    const QFileInfo info(fileName);
    if (info.exists() && (m_settings->status() == QSettings::AccessError || !info.isFile())) {
        QFile file(fileName);
        const QString why = info.isDir()                     ? QStringLiteral("it is a folder")
                            : file.open(QIODevice::ReadOnly) ? QStringLiteral("it cannot be read")
                                                             : file.errorString();
        m_problem = QStringLiteral("The settings file %1 cannot be opened (%2).").arg(fileName, why);
        return;
    }
    // A file in the earlier form is rewritten in the plain one at once,
    // without the lines no setting can have.
    if (inOldForm(fileName)) {
        m_dropped = droppedFrom(fileName);
        const QStringList keys = m_settings->allKeys();
        if (!keys.isEmpty()) {
            m_settings->setValue(keys.first(), m_settings->value(keys.first()));
            syncRecorded(*m_settings);
            if (m_settings->status() != QSettings::NoError)
                open(fileName); // the next write tries again
        } else if (!m_dropped.isEmpty()) {
            // Nothing else to carry: the file is emptied, so that what was
            // left out is told once.
            QSaveFile empty(fileName);
            if (empty.open(QIODevice::WriteOnly)) {
                const SideFiles::Record record(fileName, empty.handle());
                if (empty.commit())
                    open(fileName);
            }
        }
    }
}

void IniSettingsStore::open(const QString &fileName)
{
    m_fileName = fileName;
    clearStaleLock(fileName);
    // QSettings shares one reading of a file within the process and reads it
    // again only when it changed; what the reader found last stays true. It
    // does not read an empty file at all.
    if (QFileInfo(fileName).size() == 0)
        forget(fileName);
    m_settings = std::make_unique<QSettings>(fileName, plainFormat());
    const QString damage = damageOf(fileName);
    if (!damage.isEmpty())
        m_problem = QStringLiteral("The settings file %1 cannot be read (%2).").arg(fileName, damage);
}

QString IniSettingsStore::defaultFileName()
{
    const QString fromEnv = qEnvironmentVariable("KIV_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Kiv/kiv.ini");
}

QString IniSettingsStore::fileName() const
{
    return m_fileName;
}

QString IniSettingsStore::problem() const
{
    return m_problem;
}

QString IniSettingsStore::rewriteNote() const
{
    if (m_dropped.isEmpty())
        return QString();
    return QStringLiteral("The settings file %1 was in an earlier form and has been rewritten. These lines of it "
                          "name no setting (a name begins or ends with a separator) and were left out:\r\n\r\n")
               .arg(m_fileName) +
           m_dropped.join(QStringLiteral("\r\n"));
}

void IniSettingsStore::workInMemory()
{
    // A file of our own that ends with the run stands in for the player's.
    m_memory = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_memory->filePath(QStringLiteral("kiv.ini")), plainFormat());
}

// The spelling of an existing child group that matches without regard to
// case, or the name as given.
QString IniSettingsStore::findGroup(const QString &name) const
{
    const QStringList groups = m_settings->childGroups();
    for (const QString &g : groups)
        if (g.compare(name, Qt::CaseInsensitive) == 0)
            return g;
    return name;
}

QString IniSettingsStore::findKey(const QString &name) const
{
    const QStringList keys = m_settings->childKeys();
    for (const QString &k : keys)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return QString();
}

QString IniSettingsStore::read(const QString &app, const QString &section, const QString &key,
                               const QString &defaultValue) const
{
    QSettings &s = *m_settings;
    const QString appGroup = findGroup(app);
    s.beginGroup(appGroup);
    const QString sectionGroup = findGroup(section);
    s.beginGroup(sectionGroup);
    const QString storedKey = findKey(key);
    QString result = defaultValue;
    if (!storedKey.isEmpty())
        result = s.value(storedKey).toString();
    s.endGroup();
    s.endGroup();
    return result;
}

void IniSettingsStore::refuseIfUnreadable() const
{
    if (!m_problem.isEmpty() && !m_memory)
        throw KivError(ErrNo::PathFileAccess,
                       m_problem + QStringLiteral(" It is left as it is. Repair or remove it, or name another file "
                                                  "with KIV_SETTINGS."));
}

void IniSettingsStore::syncOrThrow()
{
    const QString file = m_settings->fileName();
    clearStaleLock(file);
    syncRecorded(*m_settings);
    if (m_settings->status() == QSettings::NoError)
        return;

    QString why;
    const QString damage = damageOf(file);
    if (!damage.isEmpty()) {
        // Damaged since it was opened: kept from now on.
        m_problem = QStringLiteral("The settings file %1 cannot be read (%2).").arg(file, damage);
        why = m_problem + QStringLiteral(" It is left as it is. Repair or remove it, or name another file with "
                                         "KIV_SETTINGS.");
    } else if (!QFileInfo(QFileInfo(file).absolutePath()).isDir()) {
        why = QStringLiteral("Cannot write the settings file %1: its folder %2 does not exist. Check that its "
                             "folder exists and can be written.")
                  .arg(file, QFileInfo(file).absolutePath());
    } else {
        why = QStringLiteral("Cannot write the settings file %1. Check that its folder exists and can be written.")
                  .arg(file);
    }
    // QSettings keeps its first error for good: the next operation starts with
    // a fresh one.
    m_failed = true;
    throw KivError(ErrNo::PathFileAccess, why);
}

void IniSettingsStore::startOperation()
{
    refuseIfUnreadable();
    if (m_failed) {
        m_failed = false;
        m_settings = std::make_unique<QSettings>(m_settings->fileName(), plainFormat());
    }
}

void IniSettingsStore::write(const QString &app, const QString &section, const QString &key, const QString &value)
{
    startOperation();
    QSettings &s = *m_settings;
    s.beginGroup(findGroup(app));
    s.beginGroup(findGroup(section));
    QString storedKey = findKey(key);
    // A value already stored as it is leaves the file alone: several start-up
    // steps store what they have just read.
    const bool unchanged = !storedKey.isEmpty() && s.value(storedKey).toString() == value;
    if (storedKey.isEmpty())
        storedKey = key;
    if (!unchanged)
        s.setValue(storedKey, value);
    s.endGroup();
    s.endGroup();
    if (!unchanged)
        syncOrThrow();
}

void IniSettingsStore::deleteSection(const QString &app, const QString &section)
{
    startOperation();
    QSettings &s = *m_settings;
    const QString appGroup = findGroup(app);
    if (!s.childGroups().contains(appGroup))
        return;
    s.beginGroup(appGroup);
    const QString sectionGroup = findGroup(section);
    const bool present = s.childGroups().contains(sectionGroup);
    if (present)
        s.remove(sectionGroup);
    s.endGroup();
    if (present)
        syncOrThrow();
}

void IniSettingsStore::deleteApplication(const QString &app)
{
    startOperation();
    QSettings &s = *m_settings;
    const QString appGroup = findGroup(app);
    if (!s.childGroups().contains(appGroup))
        return;
    s.remove(appGroup);
    syncOrThrow();
}
