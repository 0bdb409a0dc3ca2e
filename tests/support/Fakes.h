#pragma once

#include "platform/Desktop.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SystemInfo.h"

#include <QList>
#include <QStringList>
#include <optional>

// Records every start instead of starting anything; can be told to fail.
class FakeProcessStarter : public ProcessStarter {
public:
    struct Start {
        QString commandLine; // empty for startProgram
        QString program;
        QStringList arguments;
        QString workingFolder;
        WindowStyle style;
        QString outputFile;
    };
    QList<Start> starts;
    std::optional<KivError> failWith;
    // A refusal with a message for the player (no DOS runner and the like).
    std::optional<StartRefused> refuseWith;
    // Also starts what it records (an end-to-end test's real starter), whose
    // process ids it gives; else each start counts up from 1000.
    ProcessStarter *passTo = nullptr;
    qint64 lastFakeId = 999;

    void startCommandLine(const QString &commandLine, const QString &workingFolder, WindowStyle style) override;
    void startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder,
                      WindowStyle style, const QString &outputFile) override;
};

class FakeSystemInfo : public SystemInfo {
public:
    QString program;
    QString windows;
    VersionRecord record;
    bool systemKeys = false;
    QList<bool> systemKeyCalls;
    QDateTime clock = QDateTime(QDate(2026, 12, 14), QTime(12, 0));

    QString programFile() const override { return program; }
    QString windowsFolder() const override { return windows; }
    VersionRecord versionRecord() const override { return record; }
    bool canSwitchSystemKeys() const override { return systemKeys; }
    void setSystemKeysDisabled(bool disabled) override { systemKeyCalls << disabled; }
    QDateTime now() const override { return clock; }
    // Recorded, not waited for.
    QList<int> pauses;
    void pause(int milliseconds) override { pauses << milliseconds; }
};

class FakeDesktop : public Desktop {
public:
    QStringList openedUrls;
    QStringList openedFiles;
    QStringList properties;
    QString opener; // what systemOpener() reports
    bool accept = true;

    bool openUrl(const QString &url) override
    {
        openedUrls << url;
        return accept;
    }
    bool openFile(const QString &path) override
    {
        openedFiles << path;
        return accept;
    }
    QString systemOpener() const override { return opener; }
    void showFileProperties(const QString &path) override { properties << path; }
    // The desktop's file search tool: counted; there only when findTool is set.
    int shellFinds = 0;
    bool findTool = false;
    bool openShellFind() override
    {
        ++shellFinds;
        return findTool;
    }
    // The keystroke texts sent, with the process each went to; a real
    // desktop (an end-to-end test's) may send them on.
    struct Keys {
        QByteArray keys;
        qint64 processId = 0;
    };
    QList<Keys> sentKeys;
    bool keysArrive = false;
    Desktop *passKeysTo = nullptr;
    bool sendKeys(const QByteArray &keys, qint64 processId) override
    {
        sentKeys << Keys{keys, processId};
        return passKeysTo ? passKeysTo->sendKeys(keys, processId) : keysArrive;
    }
};

// Records the end of the program instead of ending the test.
class FakeProgramExit : public ProgramExit {
public:
    int ends = 0;
    void endProgram(int) override { ++ends; }
};
