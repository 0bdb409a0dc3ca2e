#include "mainwindow/SelectionPipeline.h"

#include "platform/KivError.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A main window seen through what the pipeline reads and writes; every write
// and call is recorded in order.
class FakeWindow : public SelectionWindow {
public:
    bool isLoading = false;
    QString mode = QStringLiteral("1");
    bool invalid = false;
    bool ignoreLongLS = true;
    int button = 1;
    QStringList explorerSelection;
    QString treeFolder = QStringLiteral("/games/maps");
    QStringList favoritesSelection;
    bool favoritesFolderFirst = false;
    // What the favorite-entry reader does with an entry.
    std::function<void(FakeWindow &, const QString &)> reader;
    QString missingFolder;
    int choice = 0;
    QString fields[2]; // umdi, umfi
    QStringList log;

    bool loading() const override { return isLoading; }
    QString viewmode() const override { return mode; }
    bool invalidEntry() const override { return invalid; }
    void setIgnoreLongLS(bool value) override
    {
        ignoreLongLS = value;
        log << QStringLiteral("IgnoreLongLS=%1").arg(value);
    }
    int mouseButton() const override { return button; }
    int explorerSelectedCount() const override { return int(explorerSelection.size()); }
    QString explorerFirstSelectedPath() const override { return explorerSelection.value(0); }
    QString explorerFolder() const override { return treeFolder; }
    int favoritesSelectedCount() const override { return int(favoritesSelection.size()); }
    QString favoritesFirstSelectedPath() const override { return favoritesSelection.value(0); }
    bool favoritesFirstSelectedIsFolder() const override { return favoritesFolderFirst; }
    void setLs(const QString &text) override { log << QStringLiteral("ls=") + text; }
    void setUmfi(const QString &text) override
    {
        fields[1] = text;
        log << QStringLiteral("umfi=") + text;
    }
    void setUmdi(const QString &text) override
    {
        // The change reaction drops a trailing separator.
        fields[0] = text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text;
        log << QStringLiteral("umdi=") + fields[0];
    }
    QString umdi() const override { return fields[0]; }
    QString umfi() const override { return fields[1]; }
    void setUmdf(const QString &text) override { log << QStringLiteral("umdf=") + text; }
    void setStatusText(const QString &text) override { log << QStringLiteral("status=") + text; }
    void setMapFileSetupBU(const QString &text) override { log << QStringLiteral("MapFileSetupBU=") + text; }
    void ReadFavEntry(const QString &entryPath) override
    {
        log << QStringLiteral("ReadFavEntry ") + entryPath;
        if (reader)
            reader(*this, entryPath);
    }
    void makeCurrentFolder(const QString &folder) override
    {
        if (!missingFolder.isNull() && folder == missingFolder)
            throw KivError(ErrNo::PathNotFound, QStringLiteral("Path not found"));
        log << QStringLiteral("current ") + folder;
    }
    void setLaunchButtonTip(const QString &tip) override { log << QStringLiteral("tip=") + tip; }
    void loadpropsreg() override { log << QStringLiteral("loadpropsreg"); }
    int optionSetChoice() const override { return choice; }
    void mapdoptions() override { log << QStringLiteral("mapdoptions"); }
    void MakeCommandLine() override { log << QStringLiteral("MakeCommandLine"); }
    void MakeLaunchString() override { log << QStringLiteral("MakeLaunchString"); }
    void SetLoadMenu() override { log << QStringLiteral("SetLoadMenu"); }
    void SubDoPopup() override { log << QStringLiteral("SubDoPopup"); }
    void popupContextMenu() override { log << QStringLiteral("popup"); }
};

using Outcome = SelectionPipeline::Outcome;

TEST(SelectionPipeline, ExplorerModeWritesTheFileNameThenTheFolderAndRebuildsInOrder)
{
    FakeWindow w;
    w.explorerSelection = {QStringLiteral("/games/maps/E1L1.MAP"), QStringLiteral("/games/maps/ZZ.MAP")};
    EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Done);
    EXPECT_EQ(w.log, (QStringList{"IgnoreLongLS=0", "umfi=E1L1.MAP", "umdi=/games/maps", "umdf=/games/maps/E1L1.MAP",
                                  "current /games/maps", "MapFileSetupBU=E1L1.MAP", "loadpropsreg", "MakeCommandLine",
                                  "MakeLaunchString", "SetLoadMenu"}));
}

TEST(SelectionPipeline, AFileInTheRootJoinsWithOneSeparator)
{
    FakeWindow w;
    w.treeFolder = QStringLiteral("/");
    w.explorerSelection = {QStringLiteral("/DEMO1.DMO")};
    SelectionPipeline::run(w);
    // The root is held as the empty text.
    EXPECT_EQ(w.log.mid(1, 4), (QStringList{"umfi=DEMO1.DMO", "umdi=", "umdf=/DEMO1.DMO", "current "}));
}

TEST(SelectionPipeline, NothingSelectedEmptiesTheSelectionTextsAndKeepsTheFolder)
{
    for (const char *mode : {"1", "2"}) {
        FakeWindow w;
        w.mode = QLatin1String(mode);
        w.button = 2;
        EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Stopped);
        EXPECT_EQ(w.log, (QStringList{"IgnoreLongLS=0", "ls=", "umfi=", "umdf=", "status="})) << mode;
    }
}

TEST(SelectionPipeline, WhileLoadingOnlyTheWarningFlagIsCleared)
{
    FakeWindow w;
    w.isLoading = true;
    w.explorerSelection = {QStringLiteral("/games/maps/E1L1.MAP")};
    EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Stopped);
    EXPECT_EQ(w.log, QStringList{"IgnoreLongLS=0"});
}

TEST(SelectionPipeline, FavoritesModeReadsTheEntryThenGoesOn)
{
    FakeWindow w;
    w.mode = QStringLiteral("2");
    w.favoritesSelection = {QStringLiteral("/fav/Level one.kfe")};
    w.reader = [](FakeWindow &f, const QString &) {
        // The reader writes the folder first, then the name.
        f.setUmdi(QStringLiteral("/games/addons"));
        f.setUmfi(QStringLiteral("ADDON.GRP"));
        f.setUmdf(QStringLiteral("/games/addons/ADDON.GRP"));
    };
    w.choice = 3;
    w.button = 2;
    EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Done);
    EXPECT_EQ(w.log,
              (QStringList{"IgnoreLongLS=0", "ReadFavEntry /fav/Level one.kfe", "umdi=/games/addons", "umfi=ADDON.GRP",
                           "umdf=/games/addons/ADDON.GRP", "current /games/addons", "MapFileSetupBU=ADDON.GRP",
                           "tip=Load Group File Into Duke3D", "loadpropsreg", "mapdoptions", "MakeCommandLine",
                           "MakeLaunchString", "SetLoadMenu", "SubDoPopup", "popup"}));
}

TEST(SelectionPipeline, AFolderAmongTheEntriesIsNotReadAndEmptiesTheSelection)
{
    FakeWindow w;
    w.mode = QStringLiteral("2");
    w.button = 2;
    w.favoritesSelection = {QStringLiteral("/fav/Best"), QStringLiteral("/fav/Level one.kfe")};
    w.favoritesFolderFirst = true;
    EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Stopped);
    EXPECT_EQ(w.log, (QStringList{"IgnoreLongLS=0", "ls=", "umfi=", "umdf=", "status="}));
}

TEST(SelectionPipeline, AnUnusableEntryStopsAfterTheReaderAndOpensNoMenu)
{
    FakeWindow w;
    w.mode = QStringLiteral("2");
    w.button = 2;
    w.favoritesSelection = {QStringLiteral("/fav/gone.kfe")};
    w.reader = [](FakeWindow &f, const QString &) {
        f.invalid = true; // the target is missing: still written
        f.setUmdi(QStringLiteral("/games/gone"));
        f.setUmfi(QStringLiteral("GONE.MAP"));
    };
    EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Stopped);
    EXPECT_EQ(w.log.last(), QStringLiteral("umfi=GONE.MAP"));

    // Every later run in favorites mode stops at once while the flag holds.
    w.log.clear();
    EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Stopped);
    EXPECT_EQ(w.log, QStringList{"IgnoreLongLS=0"});

    // The flag does not stop the explorer mode.
    w.mode = QStringLiteral("1");
    w.button = 1;
    w.explorerSelection = {QStringLiteral("/games/maps/E1L1.MAP")};
    EXPECT_EQ(SelectionPipeline::run(w).result, Outcome::Done);
}

TEST(SelectionPipeline, AFolderThatCannotBeEnteredStopsBeforeTheRebuild)
{
    FakeWindow w;
    w.missingFolder = QStringLiteral("/games/maps");
    w.explorerSelection = {QStringLiteral("/games/maps/E1L1.MAP")};
    const Outcome outcome = SelectionPipeline::run(w);
    EXPECT_EQ(outcome.result, Outcome::FolderError);
    EXPECT_EQ(outcome.errorNumber, 76);
    EXPECT_EQ(w.log.last(), QStringLiteral("umdf=/games/maps/E1L1.MAP"));
}

TEST(SelectionPipeline, OnlyTheRightButtonOpensTheContextMenuAfterTheLoadMenu)
{
    for (int button : {0, 1, 2, 4}) {
        FakeWindow w;
        w.button = button;
        w.explorerSelection = {QStringLiteral("/games/maps/readme.txt")};
        SelectionPipeline::run(w);
        const bool popup = w.log.contains(QStringLiteral("popup"));
        EXPECT_EQ(popup, button == 2) << button;
        if (popup) {
            EXPECT_EQ(w.log.mid(w.log.size() - 3), (QStringList{"SetLoadMenu", "SubDoPopup", "popup"}));
        }
    }
}

TEST(SelectionPipeline, PropertiesAndOptionSetsOnlyForMapsAndGroupFiles)
{
    struct Row {
        const char *name;
        int choice;
        bool props;
        bool set;
    };
    for (const Row &r : {Row{"a.map", 0, true, false}, Row{"A.MAP", 3, true, true}, Row{"b.grp", 1, true, true},
                         Row{"c.txt", 3, false, false}, Row{"d.kmp", 3, false, false}}) {
        FakeWindow w;
        w.choice = r.choice;
        w.explorerSelection = {QStringLiteral("/m/") + QLatin1String(r.name)};
        SelectionPipeline::run(w);
        EXPECT_EQ(w.log.contains(QStringLiteral("loadpropsreg")), r.props) << r.name;
        EXPECT_EQ(w.log.contains(QStringLiteral("mapdoptions")), r.set) << r.name;
    }
}

TEST(SelectionPipeline, TheLaunchButtonTipFollowsTheKind)
{
    EXPECT_EQ(SelectionPipeline::launchButtonTip(".DMO"), QStringLiteral("Load Demo Into Duke3D"));
    EXPECT_EQ(SelectionPipeline::launchButtonTip(".PCX"), QStringLiteral("View ScreenShot"));
    EXPECT_EQ(SelectionPipeline::launchButtonTip(".TGA"), QStringLiteral("View ScreenShot"));
    EXPECT_EQ(SelectionPipeline::launchButtonTip(".GRP"), QStringLiteral("Load Group File Into Duke3D"));
    EXPECT_EQ(SelectionPipeline::launchButtonTip(".SAV"), QStringLiteral("Load Saved Game Into Duke3D"));
    EXPECT_TRUE(SelectionPipeline::launchButtonTip(".MAP").isNull());
}

TEST(SelectionPipeline, AFailureOfACalledStepIsAFaultWithItsStep)
{
    class Failing : public FakeWindow {
        void MakeLaunchString() override { throw KivError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch")); }
    } w;
    w.explorerSelection = {QStringLiteral("/games/maps/E1L1.MAP")};
    const Outcome outcome = SelectionPipeline::run(w);
    EXPECT_EQ(outcome.result, Outcome::Fault);
    EXPECT_EQ(outcome.step, 56);
    EXPECT_EQ(outcome.errorNumber, 13);
    EXPECT_FALSE(w.log.contains(QStringLiteral("SetLoadMenu")));
}

} // namespace
