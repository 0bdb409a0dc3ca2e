#include "support/RecordingSettingsStore.h"

#include "platform/KivError.h"

QStringList RecordingSettingsStore::keysWritten(const QString &section) const
{
    QStringList keys;
    for (const Write &w : writes)
        if (w.section.compare(section, Qt::CaseInsensitive) == 0)
            keys << w.key;
    return keys;
}

QStringList RecordingSettingsStore::keysRead(const QString &section) const
{
    QStringList keys;
    for (const Read &r : reads)
        if (r.section.compare(section, Qt::CaseInsensitive) == 0)
            keys << r.key;
    return keys;
}

QString RecordingSettingsStore::read(const QString &app, const QString &section, const QString &key,
                                     const QString &defaultValue) const
{
    if (failReads)
        throw KivError(ErrNo::PathFileAccess, QStringLiteral("The settings store cannot be read"));
    reads << Read{section, key};
    return m_inner.read(app, section, key, defaultValue);
}

void RecordingSettingsStore::write(const QString &app, const QString &section, const QString &key, const QString &value)
{
    if (failWrites)
        throw KivError(ErrNo::PathFileAccess, QStringLiteral("The settings store cannot be written"));
    const Write w{section, key, value};
    if (onWrite)
        onWrite(w);
    writes << w;
    m_inner.write(app, section, key, value);
}

void RecordingSettingsStore::deleteSection(const QString &app, const QString &section)
{
    m_inner.deleteSection(app, section);
}

void RecordingSettingsStore::deleteApplication(const QString &app)
{
    m_inner.deleteApplication(app);
}
