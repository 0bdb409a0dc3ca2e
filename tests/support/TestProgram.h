#pragma once

#include "frame/ProgramContext.h"
#include "platform/FileOperations.h"
#include "platform/IniSettingsStore.h"
#include "support/FakeFileAssociations.h"
#include "support/Fakes.h"
#include "support/RecordingSettingsStore.h"
#include "support/ScriptedDialogs.h"
#include "support/SteppedFileOperations.h"

#include <QTemporaryDir>
#include <memory>

// One run of the program for a test: a temporary program folder, a temporary
// settings file, the scripted dialog layer, the real file operations and
// fakes for processes, system information, desktop and the program's end.
class TestProgram {
public:
    TestProgram();
    // A run whose settings file holds these bytes when the program starts.
    explicit TestProgram(const QByteArray &settingsFileBytes);
    ~TestProgram();

    ProgramContext &ctx() { return *m_ctx; }
    ScriptedDialogs &dialogs() { return m_dialogs; }
    IniSettingsStore &settings() { return *m_settings; }
    // The program's own reads and writes of the settings, as it spelled them.
    RecordingSettingsStore &recording() { return *m_recording; }
    FakeProcessStarter &processes() { return m_processes; }
    FakeSystemInfo &system() { return m_system; }
    FakeDesktop &desktop() { return m_desktop; }
    FakeProgramExit &exit() { return m_exit; }
    FakeFileAssociations &associations() { return m_associations; }
    SteppedFileOperations &files() { return *m_files; }

    // The program folder (the folder of the program file) and a path in it.
    QString programFolder() const;
    QString programPath(const QString &relative) const;
    // A scratch folder for the test's own files (game folders and the like).
    QString scratch(const QString &relative = QString()) const;
    // The settings file's path.
    QString settingsFile() const;

    // Writes a value under application "KIV" before the program reads it.
    void store(const QString &section, const QString &key, const QString &value);
    QString stored(const QString &section, const QString &key, const QString &defaultValue = QString());

    // Fixes the settings name and the folders, as start-up does first.
    void startFolders();

    // Ends this run (every window goes) and starts a new one over the same
    // program folder and settings file, read afresh from disk. The program's
    // end and the processes started are counted anew.
    void restart();

private:
    QTemporaryDir m_root;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<IniSettingsStore> m_settings;
    std::unique_ptr<RecordingSettingsStore> m_recording;
    std::unique_ptr<SteppedFileOperations> m_files;
    FakeProcessStarter m_processes;
    FakeSystemInfo m_system;
    FakeDesktop m_desktop;
    FakeProgramExit m_exit;
    FakeFileAssociations m_associations;
    std::unique_ptr<ProgramContext> m_ctx;
};
