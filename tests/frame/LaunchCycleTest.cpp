#include "frame/LaunchCycle.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The six flags as one comparable value.
struct Flags {
    bool DukeLoading, RanDuke, DukeFail, dependcopysuccess;
    const char *OriginalGroupFileLocation;
    bool SystemKeysOff;
};

LaunchCycle cycleOf(const Flags &f)
{
    LaunchCycle c;
    c.DukeLoading = f.DukeLoading;
    c.RanDuke = f.RanDuke;
    c.DukeFail = f.DukeFail;
    c.dependcopysuccess = f.dependcopysuccess;
    c.OriginalGroupFileLocation = QString::fromUtf8(f.OriginalGroupFileLocation);
    c.SystemKeysOff = f.SystemKeysOff;
    return c;
}

void expectFlags(const LaunchCycle &c, const Flags &f, const char *name)
{
    EXPECT_EQ(c.DukeLoading, f.DukeLoading) << name;
    EXPECT_EQ(c.RanDuke, f.RanDuke) << name;
    EXPECT_EQ(c.DukeFail, f.DukeFail) << name;
    EXPECT_EQ(c.dependcopysuccess, f.dependcopysuccess) << name;
    EXPECT_EQ(c.OriginalGroupFileLocation, QString::fromUtf8(f.OriginalGroupFileLocation)) << name;
    EXPECT_EQ(c.SystemKeysOff, f.SystemKeysOff) << name;
}

struct Row {
    const char *name;
    Flags before;
    std::function<void(LaunchCycle &)> step;
    Flags after;
};

TEST(LaunchCycle, EachTransitionSetsItsFlagsAndLeavesTheOthers)
{
    const auto begin = [](LaunchCycle &c) { c.begin(); };
    const auto abandon = [](LaunchCycle &c) { c.abandon(); };
    const auto putToRest = [](LaunchCycle &c) { c.putToRest(); };
    const auto dismiss = [](LaunchCycle &c) { c.dismiss(); };
    const Row rows[] = {
        // DukeLoading, RanDuke, DukeFail, dependcopysuccess, OriginalGroupFileLocation, SystemKeysOff
        {"a new run's flags",
         {false, false, false, true, "", false},
         [](LaunchCycle &) {},
         {false, false, false, true, "", false}},
        {"begin from rest", {false, false, false, true, "", false}, begin, {true, false, false, true, "", false}},
        {"begin after a refused launch and a refused copy",
         {false, false, true, false, "", true},
         begin,
         {true, false, false, true, "", false}},
        {"begin keeps what the last game left",
         {false, true, false, true, "/maps", false},
         begin,
         {true, true, false, true, "/maps", false}},
        {"abandon a preparation", {true, false, false, true, "", true}, abandon, {false, false, true, true, "", true}},
        {"abandon after a refused copy keeps the copy's word",
         {true, false, false, false, "/maps", false},
         abandon,
         {false, false, true, false, "/maps", false}},
        {"put to rest after the game",
         {true, true, false, true, "/maps", false},
         putToRest,
         {false, false, false, true, "", false}},
        {"put to rest after a failed start",
         {true, false, true, false, "/maps", true},
         putToRest,
         {false, false, false, false, "", true}},
        {"dismiss a told refusal",
         {true, false, true, true, "", false},
         dismiss,
         {false, false, false, true, "", false}},
        {"dismiss leaves the game and the group copy",
         {true, true, true, true, "/maps", true},
         dismiss,
         {false, true, false, true, "/maps", true}},
    };
    for (const Row &row : rows) {
        LaunchCycle c = row.name == std::string("a new run's flags") ? LaunchCycle() : cycleOf(row.before);
        row.step(c);
        expectFlags(c, row.after, row.name);
    }
}

} // namespace
