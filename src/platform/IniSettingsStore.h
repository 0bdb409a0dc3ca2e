#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// The host settings store: a plain settings file (SettingsFileFormat) through
// QSettings. Each application is a group, each section a group inside it.
// KIV_SETTINGS names another file.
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
    QString problem() const override;
    void workInMemory() override;
    QString rewriteNote() const override;

    using SettingsStore::read;

private:
    void open(const QString &fileName);
    QString findGroup(const QString &name) const;
    QString findKey(const QString &name) const;
    // A file that cannot be read is never overwritten.
    void refuseIfUnreadable() const;
    // Each operation reports its own result: QSettings keeps its first error
    // for good, so the operation after a failure starts a fresh QSettings.
    void startOperation();
    void syncOrThrow();

    QString m_fileName;
    std::unique_ptr<QSettings> m_settings;
    QString m_problem;
    QStringList m_dropped; // lines of the earlier form the rewrite left out
    bool m_failed = false;
    std::unique_ptr<QTemporaryDir> m_memory;
};
