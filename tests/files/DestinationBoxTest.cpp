#include "files/DestinationBox.h"
#include "platform/PathRules.h"

#include <gtest/gtest.h>

using DestinationBox::Reader;

TEST(DestinationBox, TheChangeRuleCutsAWindowsRootAndNoHostPath)
{
    const struct {
        const PathRules &rules;
        const char *written, *held;
    } rows[] = {
        {PathRules::windows(), "C:\\", "C:"},
        {PathRules::windows(), "abc", "ab"}, // every text of three characters, as the program had it
        {PathRules::windows(), "C:\\Games", "C:\\Games"},
        {PathRules::windows(), "C:", "C:"},
        {PathRules::windows(), "", ""},
        {PathRules::host(), "/", "/"},
        {PathRules::host(), "/ab", "/ab"},
        {PathRules::host(), "/a", "/a"},
        {PathRules::host(), "/home/pat/maps", "/home/pat/maps"},
        {PathRules::host(), "Cancel", "Cancel"},
        {PathRules::host(), "", ""},
    };
    for (const auto &r : rows)
        EXPECT_EQ(DestinationBox::held(QString::fromUtf8(r.written), r.rules), QString::fromUtf8(r.held)) << r.written;
}

TEST(DestinationBox, WhatEachOperationTakesForCancelled)
{
    const struct {
        const PathRules &rules;
        const char *box;
        bool files, folder, favEntries, favFolder;
    } rows[] = {
        // The program's own cases: a root chosen for files, two characters
        // for entries but not for a favorites folder, Cancel from the tree.
        {PathRules::windows(), "C:", false, false, false, true},
        {PathRules::windows(), "C:\\Maps", false, false, false, false},
        {PathRules::windows(), "C", true, true, true, true},
        {PathRules::windows(), "", true, true, true, true},
        {PathRules::windows(), "Cancel", true, true, true, true},
        {PathRules::host(), "/", false, false, false, true},
        {PathRules::host(), "/ab", false, false, false, false},
        {PathRules::host(), "/home/pat/Favorites/Best", false, false, false, false},
        {PathRules::host(), "", true, true, true, true},
        {PathRules::host(), "Cancel", true, true, true, true},
        {PathRules::host(), "maps", true, true, true, true},
    };
    for (const auto &r : rows) {
        const QString box = QString::fromUtf8(r.box);
        EXPECT_EQ(DestinationBox::cancelled(Reader::Files, box, r.rules), r.files) << r.box;
        EXPECT_EQ(DestinationBox::cancelled(Reader::Folder, box, r.rules), r.folder) << r.box;
        EXPECT_EQ(DestinationBox::cancelled(Reader::FavEntries, box, r.rules), r.favEntries) << r.box;
        EXPECT_EQ(DestinationBox::cancelled(Reader::FavFolder, box, r.rules), r.favFolder) << r.box;
    }
}
