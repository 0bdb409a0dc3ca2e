#include "platform/IniSettingsStore.h"

#include "platform/KivError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

IniSettingsStore::IniSettingsStore(const QString &fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    // A file that exists but cannot be read is never overwritten: the player
    // keeps it and is told when a write is refused.
    m_unreadable = m_settings->status() == QSettings::FormatError;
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
    return m_settings->fileName();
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
    if (!storedKey.isEmpty()) {
        const QVariant v = s.value(storedKey);
        // A value that QSettings split at commas is joined back into the text.
        if (v.metaType().id() == QMetaType::QStringList)
            result = v.toStringList().join(QLatin1Char(','));
        else
            result = v.toString();
    }
    s.endGroup();
    s.endGroup();
    return result;
}

void IniSettingsStore::refuseIfUnreadable() const
{
    if (m_unreadable)
        throw KivError(ErrNo::PathFileAccess,
                       QStringLiteral("The settings file %1 cannot be read, so it is left as it is. Repair or "
                                      "remove it, or name another file with KIV_SETTINGS.")
                           .arg(m_settings->fileName()));
}

void IniSettingsStore::syncOrThrow()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw KivError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot write the settings file %1. Check that its folder exists and "
                                      "can be written.")
                           .arg(m_settings->fileName()));
}

void IniSettingsStore::write(const QString &app, const QString &section, const QString &key, const QString &value)
{
    refuseIfUnreadable();
    QSettings &s = *m_settings;
    s.beginGroup(findGroup(app));
    s.beginGroup(findGroup(section));
    QString storedKey = findKey(key);
    if (storedKey.isEmpty())
        storedKey = key;
    s.setValue(storedKey, value);
    s.endGroup();
    s.endGroup();
    syncOrThrow();
}

void IniSettingsStore::deleteSection(const QString &app, const QString &section)
{
    refuseIfUnreadable();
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
    refuseIfUnreadable();
    QSettings &s = *m_settings;
    const QString appGroup = findGroup(app);
    if (!s.childGroups().contains(appGroup))
        return;
    s.remove(appGroup);
    syncOrThrow();
}
