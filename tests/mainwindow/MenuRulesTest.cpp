// The pure rules of the main window: the Load and context menus by kind, the
// double-click dispatch by kind, the long-string warning, the scan-text timer
// and the favorites column.
#include "mainwindow/Dispatch.h"
#include "mainwindow/LaunchLine.h"
#include "mainwindow/LoadMenuRules.h"
#include "mainwindow/ViewRules.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList shownOf(const QString &kind, bool searchShown)
{
    QStringList shown;
    const QMap<QString, bool> all = LoadMenuRules::visibility(kind, searchShown);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.value())
            shown << it.key();
    shown.sort();
    return shown;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(LoadMenu, ShowsTheItemsOfEachKind)
{
    const QStringList always{"mnuop", "opr", "rccmt", "rcdelm", "rcmmt", "rcrm", "rcvmp", "sss"};
    struct Row {
        QString kind;
        QStringList extra;
    };
    const QList<Row> rows{
        {".MAP", {"dn3d", "emap", "rclid", "mnu2viewss", "rcem"}},
        {".DMO", {"ode", "rcpd"}},
        {".GRP", {"gfid", "group", "mnu2viewss"}},
        {".PCX", {"osc", "rcvss"}},
        {".TGA", {"osc", "rcvss"}},
        {".TXT", {"ot", "rcvtf"}},
        {".SAV", {"sgid", "sgame"}},
        {".KMP", {"mnu2viewss"}},
        {".KGP", {"mnu2viewss"}},
        {".EXE", {}},
        {".BAT", {}},
        {"", {}},
        {".ZIP", {}},
        {"A.B", {}},  // a name of three characters matches no kind
        {".map", {}}, // the kind is compared as given: the caller upper-cases it
    };
    for (const Row &row : rows)
        EXPECT_EQ(shownOf(row.kind, false), sorted(always + row.extra)) << row.kind.toStdString();
}

TEST(LoadMenu, WithTheSearchWindowShownNoFileOperationsAndNoSelectedFile)
{
    EXPECT_EQ(shownOf(".MAP", true), sorted({"mnuop", "rcvmp", "dn3d", "emap", "rclid", "mnu2viewss", "rcem"}));
    EXPECT_EQ(shownOf("", true), sorted({"mnuop", "rcvmp"}));
}

TEST(LoadMenu, TheFileOperationCaptionsFollowTheViewMode)
{
    const QMap<QString, QString> explorer = LoadMenuRules::popupCaptions("1");
    EXPECT_EQ(explorer.value("rcrm"), "Rename File(s)");
    EXPECT_EQ(explorer.value("rccmt"), "Copy File(s) to...");
    EXPECT_EQ(explorer.value("rcdelm"), "Delete File(s)");
    EXPECT_EQ(explorer.value("rcmmt"), "Move File(s) to...");
    const QMap<QString, QString> favorites = LoadMenuRules::popupCaptions("2");
    EXPECT_EQ(favorites.value("rcrm"), "Rename Entry");
    EXPECT_EQ(favorites.value("rccmt"), "Copy Entry to...");
    EXPECT_EQ(favorites.value("rcdelm"), "Delete Entry");
    EXPECT_EQ(favorites.value("rcmmt"), "Move Entry to...");
    EXPECT_TRUE(LoadMenuRules::popupCaptions("3").isEmpty());
}

TEST(Dispatch, ActsByKind)
{
    using A = Dispatch::Action;
    const std::pair<const char *, A> rows[] = {
        {"", A::Nothing},     {".MAP", A::LoadMap}, {".TXT", A::LoadText},  {".DMO", A::LoadMap},
        {".EXE", A::LoadMap}, {".BAT", A::LoadMap}, {".PCX", A::LoadMap},   {".TGA", A::LoadMap},
        {".SAV", A::LoadMap}, {".GRP", A::LoadMap}, {".KMP", A::LoadProps}, {".KGP", A::LoadProps},
        {".ZIP", A::Open},    {"A.B", A::Open},     {".CON", A::Open},      {".KFE", A::Open},
    };
    for (const auto &[kind, action] : rows)
        EXPECT_EQ(Dispatch::byKind(QLatin1String(kind)), action) << kind;
}

TEST(LaunchLine, WarnsAbove126CharactersOnceAndNeverForAnEntryText)
{
    const QString at126(126, QLatin1Char('x'));
    const QString at127(127, QLatin1Char('x'));
    EXPECT_TRUE(LaunchLine::longStringWarning(at126, false).isNull());
    EXPECT_TRUE(LaunchLine::longStringWarning(at127, true).isNull());
    EXPECT_TRUE(LaunchLine::longStringWarning(QStringLiteral("<<") + at127, false).isNull());
    EXPECT_EQ(LaunchLine::longStringWarning(at127, false),
              QStringLiteral("The Launch String is 127 characters Long...\r\n"
                             "Windows may Error with a String Longer than 126 Letters.\r\n"
                             "\r\n"
                             "You can Read the Tips & Tricks Section in the Help Menu \r\n"
                             "for Information on reducing the Launch String Length.\r\n"
                             "\r\n"
                             "If You want to try and Load this File, Just Double-Click\r\n"
                             "The File Again or Select an Entry from the `Load` Menu "));
}

TEST(LaunchLine, TheTimerClearsOnlyTheScanningNotice)
{
    EXPECT_TRUE(LaunchLine::clearedByTimer(">>>>>> Scanning Folder... Please Wait"));
    EXPECT_TRUE(LaunchLine::clearedByTimer(">>>>>> S"));
    EXPECT_FALSE(LaunchLine::clearedByTimer(">>>>>> PLEASE WAIT... SCANNING FOLDER"));
    EXPECT_FALSE(LaunchLine::clearedByTimer(">>>>>> s"));
    EXPECT_FALSE(LaunchLine::clearedByTimer("DUKE3D.EXE -map x.map"));
    EXPECT_FALSE(LaunchLine::clearedByTimer(""));
}

TEST(FavColumns, TheDivisorChangesStrictlyAboveEachBound)
{
    const std::pair<int, int> rows[] = {
        {2000, 132},   // 2000 / 15.15
        {2001, 130},   // 2001 / 15.39
        {3000, 195},   // 3000 / 15.39
        {3001, 196},   // 3001 / 15.29
        {5000, 327},   // 5000 / 15.29
        {5001, 329},   // 5001 / 15.2
        {7000, 461},   // 7000 / 15.2
        {7001, 463},   // 7001 / 15.13
        {9000, 595},   // 9000 / 15.13
        {9001, 596},   // 9001 / 15.1
        {12000, 795},  // 12000 / 15.1
        {12001, 798},  // 12001 / 15.04
        {15000, 997},  // 15000 / 15.04
        {15001, 1000}, // 15001 / 15
        {16000, 1067}, // 16000 / 15
        {1000, 66},    // 1000 / 15.15
    };
    for (const auto &[width, column] : rows)
        EXPECT_EQ(ViewRules::favColumnWidth(width), column) << width;
}

TEST(FavColumns, OnlyTheExactNamesAreRefused)
{
    EXPECT_TRUE(ViewRules::favColumnRefused("Size"));
    EXPECT_TRUE(ViewRules::favColumnRefused("Type"));
    EXPECT_TRUE(ViewRules::favColumnRefused("Modified"));
    EXPECT_FALSE(ViewRules::favColumnRefused("size"));
    EXPECT_FALSE(ViewRules::favColumnRefused("Name"));
}

} // namespace
