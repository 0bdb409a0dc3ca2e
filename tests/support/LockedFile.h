#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A read-only file whose attributes cannot be changed while it lives: for
// root, whom permissions do not stop, it is marked immutable. effective()
// tells whether that worked here; a test skips when it did not.
class LockedFile {
public:
    explicit LockedFile(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        m_locked = ::geteuid() != 0 || setImmutable(true);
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
            setImmutable(false);
        m_locked = false;
    }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_locked = false;
};
