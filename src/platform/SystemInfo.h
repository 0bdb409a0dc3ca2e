#pragma once

#include <QDateTime>
#include <QString>

// The system's version record, as the program reads it.
struct VersionRecord {
    bool readable = true; // false when the system could not give it
    int major = 0;
    int minor = 0;
    int platformId = 0; // 2 is the NT family
};

// System information and the system-wide switches.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // The full path of the program's own executable file. KIV_HOME names
    // another program folder.
    virtual QString programFile() const = 0;
    // The Windows folder stand-in: KIV_WINDIR, else the host's folder of
    // system programs.
    virtual QString windowsFolder() const = 0;
    virtual VersionRecord versionRecord() const = 0;
    // Whether the task-switching and reboot keys can be switched off.
    virtual bool canSwitchSystemKeys() const = 0;
    virtual void setSystemKeysDisabled(bool disabled) = 0;
    // Today and now.
    virtual QDateTime now() const = 0;
    // Blocks the thread for a while without handling window messages.
    virtual void pause(int milliseconds);
};

class HostSystemInfo : public SystemInfo {
public:
    QString programFile() const override;
    QString windowsFolder() const override;
    VersionRecord versionRecord() const override;
    bool canSwitchSystemKeys() const override { return false; }
    void setSystemKeysDisabled(bool) override {}
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
