#include "support/ReadOnlyFolder.h"

#include "support/ImmutableFlag.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(QString folder) : m_folder(std::move(folder))
{
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (::geteuid() == 0)
        m_immutable = setImmutableFlag(m_folder, true);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_immutable)
        setImmutableFlag(m_folder, false);
    QFile::setPermissions(m_folder, QFile::permissions(m_folder) | QFileDevice::WriteOwner);
}

bool ReadOnlyFolder::effective() const
{
    const QByteArray probe = QFile::encodeName(QDir(m_folder).filePath(QStringLiteral(".kiv-probe")));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}
