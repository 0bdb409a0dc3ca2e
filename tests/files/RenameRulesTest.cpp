#include "files/RenameRules.h"

#include <gtest/gtest.h>

using RenameRules::Kind;
using RenameRules::Outcome;

TEST(RenameRules, OkRefusesTheTwelveCharactersAndTheNamesOfAFolderAndItsParent)
{
    for (const char *name : {"a?b", "a/b", "level<1>", "100%", ".", ".."})
        EXPECT_TRUE(RenameRules::refusedAtOk(QString::fromUtf8(name))) << name;
    for (const char *name : {"", "   ", "...", ".hidden", "a.b", "Level One", "e1l1.map."})
        EXPECT_FALSE(RenameRules::refusedAtOk(QString::fromUtf8(name))) << name;
    EXPECT_EQ(RenameRules::invalidNameMessage(),
              QStringLiteral("Names cannot contain the following Characters: ! ? # $ & % * | \\ / < > "));
}

TEST(RenameRules, WhatOneDialogCameTo)
{
    struct Row {
        bool renameFail, nameNotChanged;
        const char *typed, *shown;
        Outcome expected;
    };
    const Row rows[] = {
        {true, false, "new", "old", Outcome::Cancelled},
        {true, true, "old", "old", Outcome::Cancelled},
        {false, true, "old", "old", Outcome::Unchanged},
        {false, false, "new", "old", Outcome::Rename},
        // Typed back to the name shown, emptied or blanked: nothing to do.
        {false, false, "old", "old", Outcome::Unchanged},
        {false, false, "", "old", Outcome::Unchanged},
        {false, false, "   ", "old", Outcome::Unchanged},
        // Letter case alone is a new name here.
        {false, false, "OLD", "old", Outcome::Rename},
        {false, false, " old", "old", Outcome::Rename},
    };
    for (const Row &r : rows)
        EXPECT_EQ(RenameRules::outcome(r.renameFail, r.nameNotChanged, QString::fromUtf8(r.typed),
                                       QString::fromUtf8(r.shown)),
                  r.expected)
            << r.typed << " over " << r.shown;
}

TEST(RenameRules, NamesShownAndNewPaths)
{
    struct Row {
        Kind kind;
        const char *path;
        bool folder;
        const char *shown, *typed, *target;
    };
    const Row rows[] = {
        {Kind::File, "/home/pat/maps/e1l1.map", false, "e1l1.map", "first.map", "/home/pat/maps/first.map"},
        {Kind::File, "/e1l1.map", false, "e1l1.map", "x.map", "/x.map"},
        {Kind::File, "/home/pat/maps/old", true, "old", "new", "/home/pat/maps/new"},
        {Kind::Folder, "/home/pat/maps", true, "maps", "levels", "/home/pat/levels"},
        // A folder in the root: one separator, never an empty destination.
        {Kind::Folder, "/maps", true, "maps", "levels", "/levels"},
        {Kind::FavFolder, "/kiv/Favorites/Best", true, "Best", "Top", "/kiv/Favorites/Top"},
        {Kind::Entry, "/kiv/Favorites/Level One.kfe", false, "Level One", "Best Level",
         "/kiv/Favorites/Best Level.kfe"},
        // Only the exact lower-case ending is hidden, and ".kfe" is added all the same.
        {Kind::Entry, "/kiv/Favorites/OLD.KFE", false, "OLD.KFE", "New", "/kiv/Favorites/New.kfe"},
        // A folder among the entries keeps the name as typed.
        {Kind::Entry, "/kiv/Favorites/Maps", true, "Maps", "Levels", "/kiv/Favorites/Levels"},
    };
    for (const Row &r : rows) {
        const QString path = QString::fromUtf8(r.path);
        EXPECT_EQ(RenameRules::shownName(r.kind, path), QString::fromUtf8(r.shown)) << r.path;
        EXPECT_EQ(RenameRules::target(r.kind, path, QString::fromUtf8(r.typed), r.folder), QString::fromUtf8(r.target))
            << r.path;
    }
}

TEST(RenameRules, TheTreesRefuseTheRootAMountedFileSystemAndTheFavoritesFolderItself)
{
    using R = RenameRules::FolderRefusal;
    struct Row {
        Kind kind;
        const char *path;
        bool mountPoint, favoritesRoot;
        R expected;
    };
    const Row rows[] = {
        {Kind::Folder, "", false, false, R::DriveOrVirtual},
        {Kind::Folder, "/", true, false, R::DriveOrVirtual},
        {Kind::Folder, "/media/usb", true, false, R::DriveOrVirtual},
        {Kind::FavFolder, "/", true, true, R::DriveOrVirtual},
        {Kind::FavFolder, "/kiv/Favorites", false, true, R::FavoritesRoot},
        {Kind::FavFolder, "/kiv/Favorites/Best", false, false, R::None},
        // The explorer tree may rename any other folder.
        {Kind::Folder, "/kiv/Favorites", false, true, R::None},
        {Kind::Folder, "/a", false, false, R::None},
    };
    for (const Row &r : rows)
        EXPECT_EQ(RenameRules::folderRefusal(r.kind, QString::fromUtf8(r.path), r.mountPoint, r.favoritesRoot),
                  r.expected)
            << r.path;
    EXPECT_EQ(RenameRules::refusalMessage(R::DriveOrVirtual).text,
              QStringLiteral("You Cannot use KIV to Rename a Drive Label or System/Virtual Folder..."));
    EXPECT_EQ(RenameRules::refusalMessage(R::DriveOrVirtual).title, QStringLiteral("Rename Error"));
    EXPECT_EQ(RenameRules::tooManyFilesMessage().text,
              QStringLiteral("You can Only Rename a Maximum of 50 Files at a time"));
    EXPECT_EQ(RenameRules::tooManyFilesMessage().title, QStringLiteral("Error"));
}

TEST(RenameRules, ANameIsTakenByAnotherEntryInAnyLetterCase)
{
    struct Row {
        QStringList entries;
        const char *oldName, *newName;
        bool taken;
    };
    const QStringList maps{"readme.txt", "notes.zip", "E1L1.MAP", "sub"};
    const Row rows[] = {
        {maps, "readme.txt", "notes.zip", true},
        {maps, "readme.txt", "NOTES.ZIP", true},
        {maps, "sub", "e1l1.map", true},
        {maps, "readme.txt", "notes.txt", false},
        // The item's own name in other letters, or typed back as it is.
        {maps, "readme.txt", "README.TXT", false},
        {maps, "readme.txt", "readme.txt", false},
        // Two entries already differ in case only: either one takes the name.
        {{"readme.txt", "README.TXT"}, "readme.txt", "Readme.txt", true},
        {{"readme.txt", "README.TXT"}, "readme.txt", "README.TXT", true},
        {{}, "readme.txt", "notes.zip", false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(RenameRules::nameTaken(r.entries, QString::fromUtf8(r.oldName), QString::fromUtf8(r.newName)),
                  r.taken)
            << r.oldName << " to " << r.newName;
}
