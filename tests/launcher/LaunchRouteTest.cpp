#include "launcher/LaunchRoute.h"
#include "frame/LaunchCycle.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using LaunchRoute::Inputs;
using LaunchRoute::Kind;
using LaunchRoute::Refusal;

// A selection of a file that exists, with the game in /g and its folder
// found on the disk; the file lies in /m.
Inputs selected(const char *name)
{
    Inputs in;
    in.umfi = QString::fromUtf8(name);
    in.umdi = QStringLiteral("/m");
    in.umdf = QStringLiteral("/m/") + in.umfi;
    in.gameFolder = QStringLiteral("/g");
    in.selectionExists = true;
    in.gameFolderIsFolder = true;
    in.copyTarget = QStringLiteral("/g/") + in.umfi;
    in.canonicalGameFolder = QStringLiteral("/g");
    in.canonicalSelectionFolder = QStringLiteral("/m");
    in.canonicalSelection = in.umdf;
    return in;
}

struct RouteRow {
    const char *name;
    std::function<Inputs()> inputs;
    Refusal refusal;
    Kind kind;
    bool inGameFolder;
    bool startsGame; // the launch looks for a dependant log left first
};

TEST(LaunchRoute, TheSelectedFileGoesByItsKindOrIsRefusedFirst)
{
    const RouteRow rows[] = {
        {"a map elsewhere", [] { return selected("e1l1.map"); }, Refusal::None, Kind::Map, false, true},
        {"a map in the game folder",
         [] {
             Inputs in = selected("E1L1.MAP");
             in.canonicalSelectionFolder = QStringLiteral("/g");
             return in;
         },
         Refusal::None, Kind::Map, true, true},
        {"the game folder through a link: the file is its own copy target",
         [] {
             Inputs in = selected("demo1.dmo");
             in.canonicalSelection = QStringLiteral("/g/DEMO1.DMO");
             in.canonicalCopyTarget = QStringLiteral("/g/DEMO1.DMO");
             return in;
         },
         Refusal::None, Kind::Demo, true, true},
        {"a folder that does not resolve is no game folder",
         [] {
             Inputs in = selected("e1l1.map");
             in.canonicalSelectionFolder.clear();
             in.canonicalGameFolder.clear();
             return in;
         },
         Refusal::None, Kind::Map, false, true},
        {"a saved game", [] { return selected("game3.sav"); }, Refusal::None, Kind::SavedGame, false, true},
        {"a group file", [] { return selected("Addon.Grp"); }, Refusal::None, Kind::GroupFile, false, true},
        {"a program", [] { return selected("SETUP.EXE"); }, Refusal::None, Kind::Program, false, false},
        {"a batch file", [] { return selected("run.bat"); }, Refusal::None, Kind::Program, false, false},
        {"a picture", [] { return selected("duke0000.pcx"); }, Refusal::None, Kind::Picture, false, false},
        {"a targa picture", [] { return selected("SHOT.TGA"); }, Refusal::None, Kind::Picture, false, false},
        {"another kind", [] { return selected("readme.txt"); }, Refusal::None, Kind::Other, false, false},
        {"a name of the kind alone", [] { return selected(".map"); }, Refusal::None, Kind::Map, false, true},
        {"nothing selected, whatever else holds",
         [] {
             Inputs in = selected("");
             in.selectionExists = false;
             in.gameFolderIsFolder = false;
             return in;
         },
         Refusal::NothingSelected, Kind::Other, false, false},
        {"the file has gone, before the game folder is tested",
         [] {
             Inputs in = selected("e1l1.map");
             in.selectionExists = false;
             in.gameFolderIsFolder = false;
             return in;
         },
         Refusal::SelectionGone, Kind::Other, false, false},
        {"the game folder is not a folder",
         [] {
             Inputs in = selected("e1l1.map");
             in.gameFolderIsFolder = false;
             return in;
         },
         Refusal::GameFolderInvalid, Kind::Other, false, false},
    };
    for (const RouteRow &row : rows) {
        const LaunchRoute::Route r = LaunchRoute::route(row.inputs());
        EXPECT_EQ(r.refusal, row.refusal) << row.name;
        EXPECT_EQ(r.kind, row.kind) << row.name;
        EXPECT_EQ(r.inGameFolder, row.inGameFolder) << row.name;
        EXPECT_EQ(r.startsGame, row.startsGame) << row.name;
    }
}

TEST(LaunchRoute, TheGameIsGivenTheShortFormOfItsKindOrNothing)
{
    Inputs in = selected("e1l1.map");
    in.shortumdf = QStringLiteral("E:\\M\\E1L1.MAP");
    in.shortumfi = QStringLiteral("ADDON.GRP");
    EXPECT_EQ(LaunchRoute::nameForGame(in, Kind::Map), QStringLiteral("E:\\M\\E1L1.MAP"));
    EXPECT_EQ(LaunchRoute::nameForGame(in, Kind::Demo), QStringLiteral("E:\\M\\E1L1.MAP"));
    EXPECT_EQ(LaunchRoute::nameForGame(in, Kind::GroupFile), QStringLiteral("ADDON.GRP"));
    EXPECT_EQ(LaunchRoute::nameForGame(in, Kind::SavedGame), QStringLiteral("-"));
    in.shortumdf.clear(); // a name without a DOS form
    in.shortumfi.clear();
    EXPECT_EQ(LaunchRoute::nameForGame(in, Kind::Map), QString());
    EXPECT_EQ(LaunchRoute::nameForGame(in, Kind::GroupFile), QString());
    EXPECT_EQ(LaunchRoute::nameForGame(in, Kind::SavedGame), QStringLiteral("-"));
}

TEST(LaunchRoute, SavedGamesKeepTheGamesNamesAndOlderEditionsAreAsked)
{
    const struct {
        const char *name;
        bool named;
    } names[] = {{"GAME0.SAV", true},  {"game9.sav", true}, {"Game5.Sav", true}, {"GAME10.SAV", false},
                 {"SAVE0.SAV", false}, {"GAME.SAV", false}, {"", false}};
    for (const auto &n : names)
        EXPECT_EQ(LaunchRoute::savedGameNamed(QString::fromUtf8(n.name)), n.named) << n.name;

    Inputs in = selected("demo1.dmo");
    for (const int row : {-1, 0, 3}) {
        in.gameVersion = row;
        EXPECT_TRUE(LaunchRoute::asksVersion(in)) << row;
    }
    in.gameVersion = 4;
    EXPECT_FALSE(LaunchRoute::asksVersion(in));
}

struct PreparationRow {
    const char *name;
    std::function<void(Inputs &)> change;
    bool selectedFile;
    bool findsProgram, startFinds, svga, counts, copies, optionSet;
};

TEST(LaunchRoute, ThePreparationsStepsFollowTheOptionsAndTheSelection)
{
    const auto everything = [](Inputs &in) {
        in.gameProgram = QStringLiteral("/g/DUKE3D.EXE");
        in.gameProgramExists = true;
        in.svga = true;
        in.noflbExists = true;
        in.countLoads = true;
        in.copyDependants = true;
        in.optionSet = 2;
    };
    const PreparationRow rows[] = {
        // name, change, selectedFile: findsProgram, startFinds, svga warning, counts, copies, option set
        {"all on, a map", everything, true, true, true, false, true, true, true},
        {"the plain game leaves the map alone", everything, false, true, true, false, false, false, true},
        {"a demo is neither counted nor given dependants",
         [&](Inputs &in) {
             everything(in);
             in.umfi = QStringLiteral("demo1.dmo");
         },
         true, true, true, false, false, false, true},
        {"a group file is counted and given dependants",
         [&](Inputs &in) {
             everything(in);
             in.umfi = QStringLiteral("ADDON.GRP");
         },
         true, true, true, false, true, true, true},
        {"no game program",
         [&](Inputs &in) {
             everything(in);
             in.gameProgramExists = false;
         },
         true, false, false, false, true, true, true},
        {"a blank game program box",
         [&](Inputs &in) {
             everything(in);
             in.gameProgram = QStringLiteral("  ");
         },
         true, false, true, false, true, true, true},
        {"SVGA without NOLFB.COM",
         [&](Inputs &in) {
             everything(in);
             in.noflbExists = false;
         },
         true, true, true, true, true, true, true},
        {"no SVGA, no NOLFB.COM",
         [&](Inputs &in) {
             everything(in);
             in.svga = false;
             in.noflbExists = false;
         },
         true, true, true, false, true, true, true},
        {"the properties' dependants box unticked",
         [&](Inputs &in) {
             everything(in);
             in.copyDependants = false;
         },
         true, true, true, false, true, false, false},
        {"no option set of the map",
         [&](Inputs &in) {
             everything(in);
             in.optionSet = 0;
         },
         true, true, true, false, true, true, false},
        {"loads not counted",
         [&](Inputs &in) {
             everything(in);
             in.countLoads = false;
         },
         true, true, true, false, false, true, true},
    };
    for (const PreparationRow &row : rows) {
        Inputs in = selected("e1l1.map");
        row.change(in);
        EXPECT_EQ(LaunchRoute::preparationFindsProgram(in), row.findsProgram) << row.name;
        EXPECT_EQ(LaunchRoute::startFindsProgram(in), row.startFinds) << row.name;
        EXPECT_EQ(LaunchRoute::warnsSvga(in), row.svga) << row.name;
        EXPECT_EQ(LaunchRoute::countsLoad(in, row.selectedFile), row.counts) << row.name;
        EXPECT_EQ(LaunchRoute::copiesDependants(in, row.selectedFile), row.copies) << row.name;
        EXPECT_EQ(LaunchRoute::loadsOptionSet(in), row.optionSet) << row.name;
    }
}

TEST(LaunchRoute, TheFlagsDecideTheAbandonTheStartAndTheGroupFilesRemoval)
{
    const struct {
        bool DukeLoading, DukeFail, dependcopysuccess;
        bool abandons, starts;
    } flags[] = {
        {true, false, true, false, true},   {true, true, true, true, false},   {true, false, false, true, true},
        {false, false, true, false, false}, {false, true, false, true, false},
    };
    for (const auto &f : flags) {
        LaunchCycle c;
        c.DukeLoading = f.DukeLoading;
        c.DukeFail = f.DukeFail;
        c.dependcopysuccess = f.dependcopysuccess;
        EXPECT_EQ(LaunchRoute::abandons(c), f.abandons) << f.DukeLoading << f.DukeFail << f.dependcopysuccess;
        EXPECT_EQ(LaunchRoute::starts(c), f.starts) << f.DukeLoading << f.DukeFail << f.dependcopysuccess;
    }

    const struct {
        const char *name;
        const char *umfi, *source, *canonicalSource;
        bool copyIsFile;
        bool offers;
    } removals[] = {
        {"a copy from the maps folder", "ADDON.GRP", "/m", "/m", true, true},
        {"no group file was copied", "ADDON.GRP", "", "", true, false},
        {"the copy is gone, or is no file", "ADDON.GRP", "/m", "/m", false, false},
        {"it came from the game folder itself", "ADDON.GRP", "/g/", "/g", true, false},
        {"its folder is gone: still offered", "ADDON.GRP", "/gone", "", true, true},
        {"a restore emptied the selection: the target would be the game folder", "", "/m", "/m", true, false},
    };
    for (const auto &r : removals) {
        Inputs in = selected(r.umfi);
        in.copyTargetIsFile = r.copyIsFile;
        in.canonicalGroupSource = QString::fromUtf8(r.canonicalSource);
        LaunchCycle c;
        c.OriginalGroupFileLocation = QString::fromUtf8(r.source);
        EXPECT_EQ(LaunchRoute::offersGroupRemoval(in, c), r.offers) << r.name;
    }
}

} // namespace
