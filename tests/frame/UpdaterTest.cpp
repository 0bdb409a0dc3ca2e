#include "frame/Updater.h"
#include "frame/Conversions.h"
#include "support/TestProgram.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString MissingText = QStringLiteral("Cannot Find the Update.exe Program in the KIV Folder... \r\n"
                                           "Either Reinstall KIV or Disable the `Auto Update check` \r\n"
                                           "Setting in the KIV Program Options.");

class CheckUpdate : public ::testing::Test {
protected:
    CheckUpdate() { p.startFolders(); }

    QDate today() { return p.system().clock.date(); }
    void touchUpdater(const QString &name = QStringLiteral("Update.exe"))
    {
        QFile f(p.programPath(name));
        f.open(QIODevice::WriteOnly);
    }

    TestProgram p;
};

TEST_F(CheckUpdate, TheStoredDateDecidesAroundToday)
{
    touchUpdater();
    struct Case {
        const char *name;
        QString stored; // null: missing
        bool starts;
    };
    const Case cases[] = {
        {"missing", QString(), false},
        {"yesterday", Conv::dateText(today().addDays(-1)), false},
        {"today", Conv::dateText(today()), true},
        {"tomorrow", Conv::dateText(today().addDays(1)), true},
        {"next year, ISO form", today().addYears(1).toString(Qt::ISODate), true},
        {"last month, ISO form", today().addMonths(-1).toString(Qt::ISODate), false},
        {"no date", QStringLiteral("soon"), false},
        {"empty", QStringLiteral(""), false},
    };
    for (const Case &c : cases) {
        p.processes().starts.clear();
        if (c.stored.isNull())
            p.settings().deleteSection("KIV", "Settings");
        else
            p.store("Settings", "Next Update Check", c.stored);
        Updater::CheckUpdate(p.ctx());
        if (c.starts) {
            ASSERT_EQ(p.processes().starts.size(), 1) << c.name;
            EXPECT_EQ(p.processes().starts.first().program, p.programPath("Update.exe")) << c.name;
            EXPECT_EQ(p.processes().starts.first().arguments, QStringList{"-silent"}) << c.name;
        } else {
            EXPECT_TRUE(p.processes().starts.isEmpty()) << c.name;
        }
    }
}

TEST_F(CheckUpdate, AMissingUpdaterIsNamedInTheTitle)
{
    p.store("Settings", "Next Update Check", Conv::dateText(today()));
    p.dialogs().expectBox(MissingText, p.programPath("Update.exe"), Msg::OkOnly, Msg::Exclamation);
    Updater::CheckUpdate(p.ctx());
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

TEST_F(CheckUpdate, AnUpdaterInAnotherLetterCaseIsUsedAndAFailedStartIsNotReported)
{
    touchUpdater("UPDATE.EXE");
    p.store("Settings", "Next Update Check", Conv::dateText(today()));
    p.processes().failWith = KivError(ErrNo::InvalidCall, "no DOS runner");
    Updater::CheckUpdate(p.ctx()); // no message expected
    EXPECT_EQ(p.exit().ends, 0);
    EXPECT_EQ(Updater::updaterPath(p.ctx()), p.programPath("UPDATE.EXE"));
}

} // namespace
