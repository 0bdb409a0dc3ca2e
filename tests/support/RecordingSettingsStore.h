#pragma once

#include "platform/SettingsStore.h"

#include <QList>
#include <QString>
#include <functional>

// A settings store over another that records every read and write in order,
// and can be told to fail its reads or writes as a broken store would.
class RecordingSettingsStore : public SettingsStore {
public:
    struct Write {
        QString section;
        QString key;
        QString value;
    };

    struct Read {
        QString section;
        QString key;
    };

    explicit RecordingSettingsStore(SettingsStore &inner) : m_inner(inner) {}

    QList<Write> writes;
    mutable QList<Read> reads;
    bool failReads = false;
    bool failWrites = false;
    // Called before each write is passed on (to look at the program's state then).
    std::function<void(const Write &)> onWrite;

    // The keys written to a section, in order.
    QStringList keysWritten(const QString &section) const;
    // The keys read from a section, in order, as the reader spelled them.
    QStringList keysRead(const QString &section) const;

    QString read(const QString &app, const QString &section, const QString &key,
                 const QString &defaultValue) const override;
    void write(const QString &app, const QString &section, const QString &key, const QString &value) override;
    void deleteSection(const QString &app, const QString &section) override;
    void deleteApplication(const QString &app) override;
    QString problem() const override { return m_inner.problem(); }
    QString rewriteNote() const override { return m_inner.rewriteNote(); }
    void workInMemory() override { m_inner.workInMemory(); }

    using SettingsStore::read;

private:
    SettingsStore &m_inner;
};
