#pragma once

#include <QString>

// The per-user settings store: application / section / key to text.
// Names match without regard to letter case and keep the spelling first
// written. A read never writes. Every write is on disk before it returns.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString read(const QString &app, const QString &section, const QString &key,
                         const QString &defaultValue) const = 0;
    // Throws KivError when the store cannot be written.
    virtual void write(const QString &app, const QString &section, const QString &key, const QString &value) = 0;
    // Deleting an absent section or application is not a failure.
    virtual void deleteSection(const QString &app, const QString &section) = 0;
    virtual void deleteApplication(const QString &app) = 0;

    // Why the store's file cannot be used, naming it, when it exists but
    // cannot be read or parsed; empty otherwise. Such a file is never written.
    virtual QString problem() const { return QString(); }
    // Lets the run go on without the file: from now on reads start from
    // nothing and writes stay with this run; the file is left as it is.
    virtual void workInMemory() {}
    // What the rewrite of a file in an earlier form left out at opening (the
    // lines whose names no setting can have), naming the file and the lines;
    // empty when nothing was left out.
    virtual QString rewriteNote() const { return QString(); }

    // Defaults written as the program's numbers and Booleans read as their text.
    QString read(const QString &app, const QString &section, const QString &key, int defaultValue) const
    {
        return read(app, section, key, QString::number(defaultValue));
    }
    QString read(const QString &app, const QString &section, const QString &key, bool defaultValue) const
    {
        return read(app, section, key, defaultValue ? QStringLiteral("True") : QStringLiteral("False"));
    }
    QString read(const QString &app, const QString &section, const QString &key, const char *defaultValue) const
    {
        return read(app, section, key, QString::fromUtf8(defaultValue));
    }
};
