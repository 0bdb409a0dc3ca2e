#include "platform/FileAttributes.h"

#include <QFile>
#include <QFileInfo>

namespace FileAttributes {

bool setNormal(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QFileDevice::Permissions normal = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions now = QFile::permissions(path);
    if ((now & normal) == normal)
        return true;
    return QFile::setPermissions(path, now | normal);
}

} // namespace FileAttributes
