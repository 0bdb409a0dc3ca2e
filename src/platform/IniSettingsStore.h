#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>
#include <memory>

// The host settings store: an INI file through QSettings. Each application is
// a group, each section a group inside it. KIV_SETTINGS names another file.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(const QString &fileName);

    // The file the program uses: KIV_SETTINGS, or kiv.ini in the per-user
    // configuration folder.
    static QString defaultFileName();

    QString fileName() const;

    QString read(const QString &app, const QString &section, const QString &key,
                 const QString &defaultValue) const override;
    void write(const QString &app, const QString &section, const QString &key, const QString &value) override;
    void deleteSection(const QString &app, const QString &section) override;
    void deleteApplication(const QString &app) override;

    using SettingsStore::read;

private:
    QString findGroup(const QString &name) const;
    QString findKey(const QString &name) const;
    // A file that cannot be read is never overwritten.
    void refuseIfUnreadable() const;
    void syncOrThrow();

    std::unique_ptr<QSettings> m_settings;
    bool m_unreadable = false;
};
