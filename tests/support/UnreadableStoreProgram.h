#pragma once

#include "app/ProgramWindows.h"
#include "frame/ProgramContext.h"
#include "platform/FileOperations.h"
#include "platform/IniSettingsStore.h"
#include "support/Fakes.h"
#include "support/RecordingSettingsStore.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>

// A run of the program whose settings store fails every read, as a store
// that cannot be read would; the scripted dialogs and fakes for the rest.
struct UnreadableStoreProgram {
    UnreadableStoreProgram()
        : ini(root.filePath(QStringLiteral("kiv.ini"))), store(ini),
          files(dialogs, root.filePath(QStringLiteral("Operations"))),
          ctx(Services{store, dialogs, files, processes, system, desktop, programExit}, ProgramWindows::make)
    {
        store.failReads = true;
        system.program = root.filePath(QStringLiteral("kiv"));
        system.windows = root.path();
    }

    QTemporaryDir root;
    IniSettingsStore ini;
    RecordingSettingsStore store;
    ScriptedDialogs dialogs;
    HostFileOperations files;
    FakeProcessStarter processes;
    FakeSystemInfo system;
    FakeDesktop desktop;
    FakeProgramExit programExit;
    ProgramContext ctx;
};
