#include "frame/ShutdownSave.h"
#include "platform/IniSettingsStore.h"
#include "platform/KivError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ShutdownSave::State aRun()
{
    ShutdownSave::State s;
    s.fileColumns[0] = 150;
    s.fileColumns[1] = 70;
    s.fileColumns[2] = 110;
    s.fileColumns[3] = 120;
    s.top = 1200;
    s.left = -45; // a window pushed past the screen's left edge
    s.width = 9000;
    s.height = 7000;
    s.splitpos = QStringLiteral("3100");
    s.UpdateCheck = 1;
    return s;
}

QStringList writesOf(const ShutdownSave::Plan &plan)
{
    QStringList lines;
    for (const ShutdownSave::Write &w : plan.writes)
        lines << w.key + QLatin1Char('=') + w.value;
    return lines;
}

const QStringList Columns{"File Column 0=150", "File Column 1=70", "File Column 2=110", "File Column 3=120"};
const QStringList Geometry{"Window Top=1200", "Window left=-45", "Window width=9000", "Window height=7000",
                           "Split Bar=3100"};

struct Case {
    const char *name;
    bool Loading;
    bool PremExit;
    bool minimised;
    int UpdateCheck;
    QStringList writes;
    bool checkUpdate;
};

TEST(ShutdownSave, WhatTheUnloadStepSavesAndWhen)
{
    const Case cases[] = {
        {"a normal end", false, false, false, 1, Columns + Geometry, true},
        {"minimised", false, false, true, 1, Columns, true},
        {"closed during start-up", true, false, false, 1, {}, false},
        {"after a fault", false, true, false, 1, {}, false},
        {"a fault during start-up, minimised", true, true, true, 1, {}, false},
        {"no automatic update check", false, false, false, 0, Columns + Geometry, false},
        {"an update value other than 1", false, false, false, 2, Columns + Geometry, false},
    };
    for (const Case &c : cases) {
        ShutdownSave::State s = aRun();
        s.Loading = c.Loading;
        s.PremExit = c.PremExit;
        s.minimised = c.minimised;
        s.UpdateCheck = c.UpdateCheck;
        const ShutdownSave::Plan plan = ShutdownSave::plan(s);
        EXPECT_EQ(writesOf(plan), c.writes) << c.name;
        EXPECT_EQ(plan.checkUpdate, c.checkUpdate) << c.name;
    }
}

TEST(ShutdownSave, AColumnThatCouldNotBeReadIsLeftOut)
{
    ShutdownSave::State s = aRun();
    s.fileColumns[1].reset();
    const QStringList writes = writesOf(ShutdownSave::plan(s));
    EXPECT_EQ(writes.mid(0, 3), (QStringList{"File Column 0=150", "File Column 2=110", "File Column 3=120"}));
}

// The host's store, refusing to write one key.
class RefusingStore : public IniSettingsStore {
public:
    using IniSettingsStore::IniSettingsStore;
    QString refused;
    void write(const QString &app, const QString &section, const QString &key, const QString &value) override
    {
        if (key == refused)
            throw KivError(ErrNo::PathFileAccess, "refused");
        IniSettingsStore::write(app, section, key, value);
    }
};

TEST(ShutdownSave, SavedValuesAreReadBackByStartUpAndAFailedWriteSkipsOnlyItself)
{
    QTemporaryDir dir;
    RefusingStore store(dir.filePath("kiv.ini"));
    store.write("KIV", "Settings", "Window Width", "5000");
    store.refused = "Window left";
    ShutdownSave::save(store, "KIV", ShutdownSave::plan(aRun()));
    EXPECT_EQ(store.read("KIV", "Settings", "Window Top", ""), "1200");
    EXPECT_EQ(store.read("KIV", "Settings", "Window Left", "<missing>"), "<missing>");
    // Keys match without regard to case: start-up reads "Window Width".
    EXPECT_EQ(store.read("KIV", "Settings", "Window Width", ""), "9000");
    EXPECT_EQ(store.read("KIV", "Settings", "Split Bar", ""), "3100");
}

} // namespace
