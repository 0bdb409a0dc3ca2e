#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <algorithm>

QString HostSystemInfo::programFile() const
{
    const QString home = qEnvironmentVariable("KIV_HOME");
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral("kiv"));
    return QCoreApplication::applicationFilePath();
}

QString HostSystemInfo::windowsFolder() const
{
    const QString fromEnv = qEnvironmentVariable("KIV_WINDIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStringLiteral("/usr/bin");
}

VersionRecord HostSystemInfo::versionRecord() const
{
    // Not Windows: a readable record that names no Windows version.
    return VersionRecord{true, 0, 0, 0};
}

void SystemInfo::pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}
