#include "support/TestProgram.h"

#include "app/ProgramWindows.h"

#include "frame/StartUp.h"

#include <QDir>
#include <QFile>

TestProgram::TestProgram() : TestProgram(QByteArray())
{
}

TestProgram::TestProgram(const QByteArray &settingsFileBytes)
{
    if (!settingsFileBytes.isNull()) {
        QDir(m_root.path()).mkpath(QStringLiteral("settings"));
        QFile file(m_root.filePath(QStringLiteral("settings/kiv.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(settingsFileBytes);
    }
    QDir(m_root.path()).mkpath(QStringLiteral("Kiv"));
    QDir(m_root.path()).mkpath(QStringLiteral("scratch"));
    QDir(m_root.path()).mkpath(QStringLiteral("Windows"));
    m_settings = std::make_unique<IniSettingsStore>(m_root.filePath(QStringLiteral("settings/kiv.ini")));
    m_recording = std::make_unique<RecordingSettingsStore>(*m_settings);
    m_files =
        std::make_unique<SteppedFileOperations>(m_dialogs, m_root.filePath(QStringLiteral("settings/Operations")));
    m_system.program = m_root.filePath(QStringLiteral("Kiv/kiv"));
    m_system.windows = m_root.filePath(QStringLiteral("Windows"));
    m_recording = std::make_unique<RecordingSettingsStore>(*m_settings);
    m_ctx = std::make_unique<ProgramContext>(
        Services{*m_recording, m_dialogs, *m_files, m_processes, m_system, m_desktop, m_exit, &m_associations},
        ProgramWindows::make);
}

void TestProgram::restart()
{
    m_ctx.reset();
    m_exit = FakeProgramExit();
    m_processes.starts.clear();
    m_settings = std::make_unique<IniSettingsStore>(m_root.filePath(QStringLiteral("settings/kiv.ini")));
    m_recording = std::make_unique<RecordingSettingsStore>(*m_settings);
    m_ctx = std::make_unique<ProgramContext>(
        Services{*m_recording, m_dialogs, *m_files, m_processes, m_system, m_desktop, m_exit, &m_associations},
        ProgramWindows::make);
}

TestProgram::~TestProgram()
{
    m_ctx.reset();
}

QString TestProgram::programFolder() const
{
    return m_root.filePath(QStringLiteral("Kiv"));
}

QString TestProgram::programPath(const QString &relative) const
{
    return QDir(programFolder()).filePath(relative);
}

QString TestProgram::scratch(const QString &relative) const
{
    const QString base = m_root.filePath(QStringLiteral("scratch"));
    return relative.isEmpty() ? base : QDir(base).filePath(relative);
}

QString TestProgram::settingsFile() const
{
    return m_settings->fileName();
}

void TestProgram::store(const QString &section, const QString &key, const QString &value)
{
    m_settings->write(QStringLiteral("KIV"), section, key, value);
}

QString TestProgram::stored(const QString &section, const QString &key, const QString &defaultValue)
{
    return m_settings->read(QStringLiteral("KIV"), section, key, defaultValue);
}

void TestProgram::startFolders()
{
    StartUp::findFolders(*m_ctx);
}
