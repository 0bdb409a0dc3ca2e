#include "support/MountedFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <sys/mount.h>

MountedFolder::MountedFolder(QString folder, qint64 bytes) : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData()) == 0;
}

MountedFolder::MountedFolder(const QString &source, QString folder, Bind) : m_folder(std::move(folder)), m_binding(true)
{
    QDir().mkpath(m_folder);
    m_mounted = ::mount(QFile::encodeName(source).constData(), QFile::encodeName(m_folder).constData(), nullptr,
                        MS_BIND, nullptr) == 0;
}

MountedFolder MountedFolder::binding(const QString &source, QString folder)
{
    return MountedFolder(source, std::move(folder), Bind{});
}

MountedFolder::~MountedFolder()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool MountedFolder::makeReadOnly()
{
    // A binding's own mount only: the file system under it stays writable.
    const unsigned long flags = MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | (m_binding ? MS_BIND : 0);
    return m_mounted && ::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr, flags, nullptr) == 0;
}
