#include "files/CopyMoveRules.h"

#include <gtest/gtest.h>

using CopyMoveRules::Mode;
using CopyMoveRules::Verdict;

TEST(CopyMoveRules, TheModeWordAndThePickersTitles)
{
    EXPECT_EQ(CopyMoveRules::modeOf("Copy", false), Mode::Copy);
    EXPECT_EQ(CopyMoveRules::modeOf("Move", false), Mode::Move);
    EXPECT_EQ(CopyMoveRules::modeOf("MOVE", false), std::nullopt);
    EXPECT_EQ(CopyMoveRules::modeOf("MOVE", true), Mode::Move);
    EXPECT_EQ(CopyMoveRules::modeOf("copy", true), Mode::Copy);
    EXPECT_EQ(CopyMoveRules::modeOf("", true), std::nullopt);
    EXPECT_EQ(CopyMoveRules::filesPickerTitle(), QStringLiteral("Copy/Move File(s) to..."));
    EXPECT_EQ(CopyMoveRules::folderPickerTitle("Copy", "/home/pat/maps"),
              QStringLiteral("Copy the Folder   /home/pat/maps   to:"));
    EXPECT_EQ(CopyMoveRules::favFolderLabel(), QStringLiteral("Select Destination Folder..."));
}

TEST(CopyMoveRules, TheRootAndMountedFileSystemsAreNotCopiedOrMoved)
{
    EXPECT_TRUE(CopyMoveRules::folderSourceRefused("", false));
    EXPECT_TRUE(CopyMoveRules::folderSourceRefused("/", true));
    EXPECT_TRUE(CopyMoveRules::folderSourceRefused("/media/usb", true));
    EXPECT_FALSE(CopyMoveRules::folderSourceRefused("/a", false));
    EXPECT_EQ(CopyMoveRules::driveMessage().text, QStringLiteral("You Cannot Move or Copy a Drive..."));
    EXPECT_EQ(CopyMoveRules::driveMessage().title, QStringLiteral("File Error"));
}

TEST(CopyMoveRules, WhatEachItemComesTo)
{
    struct Row {
        const char *label;
        Mode mode;
        const char *source;
        bool folder;
        const char *canonicalSource, *destination, *canonicalDestination;
        bool present, presentFolder;
        Verdict verdict;
        const char *target, *title;
    };
    const Row rows[] = {
        {"a file into a sibling", Mode::Copy, "/g/maps/e1l1.map", false, "/g/maps/e1l1.map", "/g/other", "/g/other",
         false, false, Verdict::Go, "/g/other/e1l1.map", ""},
        {"into the root", Mode::Move, "/g/maps/e1l1.map", false, "/g/maps/e1l1.map", "/", "/", false, false,
         Verdict::Go, "/e1l1.map", ""},
        {"over a file", Mode::Copy, "/g/maps/e1l1.map", false, "/g/maps/e1l1.map", "/g/other", "/g/other", true, false,
         Verdict::AskReplace, "/g/other/e1l1.map", "Confirm File Replace"},
        {"over a folder", Mode::Move, "/g/maps", true, "/g/maps", "/h", "/h", true, true, Verdict::AskReplace,
         "/h/maps", "Confirm Folder Replace"},
        {"a folder into itself", Mode::Copy, "/g/maps", true, "/g/maps", "/g/maps", "/g/maps", false, false,
         Verdict::IntoItself, "/g/maps/maps", "Copy Error"},
        {"a folder into its own folder", Mode::Move, "/g/maps", true, "/g/maps", "/g/maps/a/b", "/g/maps/a/b", false,
         false, Verdict::IntoItself, "/g/maps/a/b/maps", "Move Error"},
        {"through a link into itself", Mode::Copy, "/g/maps", true, "/g/maps", "/link", "/g/maps/a", false, false,
         Verdict::IntoItself, "/link/maps", "Copy Error"},
        {"a sibling whose name begins alike", Mode::Copy, "/g/maps", true, "/g/maps", "/g/maps2", "/g/maps2", false,
         false, Verdict::Go, "/g/maps2/maps", ""},
        {"into its own folder", Mode::Copy, "/g/maps/e1l1.map", false, "/g/maps/e1l1.map", "/g/maps", "/g/maps", true,
         false, Verdict::SamePlace, "/g/maps/e1l1.map", "Copy Error"},
        {"a folder into its own parent", Mode::Move, "/g/maps", true, "/g/maps", "/g", "/g", true, true,
         Verdict::SamePlace, "/g/maps", "Move Error"},
    };
    for (const Row &r : rows) {
        CopyMoveRules::Facts facts;
        facts.source = r.source;
        facts.sourceIsFolder = r.folder;
        facts.canonicalSource = r.canonicalSource;
        facts.destination = r.destination;
        facts.canonicalDestination = r.canonicalDestination;
        facts.targetPresent = r.present;
        facts.targetIsFolder = r.presentFolder;
        const CopyMoveRules::ItemPlan plan = CopyMoveRules::plan(r.mode, facts);
        EXPECT_EQ(plan.verdict, r.verdict) << r.label;
        EXPECT_EQ(plan.target, QString::fromUtf8(r.target)) << r.label;
        EXPECT_EQ(plan.message.title, QString::fromUtf8(r.title)) << r.label;
    }
}

TEST(CopyMoveRules, TheQuestionsNameBothItemsAndAFolderDefaultsToNo)
{
    CopyMoveRules::Facts facts;
    facts.source = "/g/maps/e1l1.map";
    facts.canonicalSource = facts.source;
    facts.destination = facts.canonicalDestination = "/g/other";
    facts.targetPresent = true;
    const auto file = CopyMoveRules::plan(Mode::Copy, facts).message;
    EXPECT_EQ(file.text, QStringLiteral("/g/other/e1l1.map already exists.\r\n\r\nDo you want to replace it with "
                                        "/g/maps/e1l1.map?"));
    EXPECT_EQ(file.buttons, Msg::YesNo);
    EXPECT_EQ(file.defaultButton, 1);
    facts.targetIsFolder = true;
    const auto folder = CopyMoveRules::plan(Mode::Copy, facts).message;
    EXPECT_EQ(folder.text, QStringLiteral("The folder /g/other/e1l1.map already exists.\r\n\r\nReplace it, and "
                                          "everything in it, with /g/maps/e1l1.map?"));
    EXPECT_EQ(folder.defaultButton, 2);
    EXPECT_EQ(CopyMoveRules::failedMessage(Mode::Move, "Cannot move x.", 70).title, QStringLiteral("Move Error  70"));
}

TEST(CopyMoveRules, ANewFolderTakesTheFirstFreeName)
{
    EXPECT_EQ(CopyMoveRules::newFolderName({}), QStringLiteral("New Folder"));
    EXPECT_EQ(CopyMoveRules::newFolderName({"maps", "New Folder"}), QStringLiteral("New Folder (2)"));
    EXPECT_EQ(CopyMoveRules::newFolderName({"new folder", "New Folder (2)"}), QStringLiteral("New Folder (3)"));
}
