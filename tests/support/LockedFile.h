#pragma once

#include "support/ImmutableFlag.h"

#include <QFile>
#include <QString>
#include <unistd.h>

// A read-only file whose attributes cannot be changed while it lives: for
// root, whom permissions do not stop, it is marked immutable. effective()
// tells whether that worked here; a test skips when it did not.
class LockedFile {
public:
    explicit LockedFile(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        m_locked = ::geteuid() != 0 || setImmutableFlag(m_path, true);
    }
    ~LockedFile() { unlock(); }
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    bool effective() const
    {
        return m_locked && !QFile::setPermissions(m_path, QFile::permissions(m_path) | QFileDevice::WriteOwner);
    }

    void unlock()
    {
        if (::geteuid() == 0)
            setImmutableFlag(m_path, false);
        m_locked = false;
    }

private:
    QString m_path;
    bool m_locked = false;
};
