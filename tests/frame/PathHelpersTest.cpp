#include "frame/PathHelpers.h"
#include "options/FrmOptions.h"
#include "platform/DosView.h"
#include "support/FakeGameFolder.h"
#include "support/Fakes.h"
#include "support/ScriptedDialogs.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's examples, on the host's paths: the separator is "/", the
// host root stands where the program has a drive root, and a backslash is an
// ordinary character.
TEST(PathHelpers, SplitAtTheLastSeparator)
{
    const struct {
        const char *path;
        const char *fileName;
        const char *folder;
    } table[] = {
        {"/games/maps/E1L1.MAP", "E1L1.MAP", "/games/maps"},
        {"E1L1.MAP", "E1L1.MAP", ""},
        {"/games/maps/", "", "/games/maps"},
        {"/", "", ""},
        {"", "", ""},
        {"/Game.exe", "Game.exe", ""},
        {"maps/My Map.map", "My Map.map", "maps"},
        {"C:\\Maps\\E1L1.MAP", "C:\\Maps\\E1L1.MAP", ""},
    };
    for (const auto &row : table) {
        EXPECT_EQ(PathHelpers::GetFileName(QString::fromUtf8(row.path)), QString::fromUtf8(row.fileName)) << row.path;
        EXPECT_EQ(PathHelpers::GetFolder(QString::fromUtf8(row.path)), QString::fromUtf8(row.folder)) << row.path;
    }
}

TEST(PathHelpers, FileExistsForFilesFoldersAndTheRootOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("DUKE3D.GRP"));
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(PathHelpers::FileExists(dir.path()));
    EXPECT_TRUE(PathHelpers::FileExists(file));
    EXPECT_TRUE(PathHelpers::FileExists(QStringLiteral("/")));
    EXPECT_FALSE(PathHelpers::FileExists(QString()));
    EXPECT_FALSE(PathHelpers::FileExists(dir.filePath(QStringLiteral("missing.map"))));
    EXPECT_FALSE(PathHelpers::FileExists(dir.filePath(QStringLiteral("*.GRP")))) << "no wildcards";
}

// The short form follows the options as they stand: the game folder is C:,
// the program folder D:, and a host game program keeps host paths.
TEST(PathHelpers, TheShortFormIsTheDosFormOfTheProgramsViewOrTheHostPath)
{
    TestProgram tp;
    tp.startFolders();
    FakeGameFolder game(tp.scratch(QStringLiteral("Duke 3D")));
    game.withDosProgram().withFile(QStringLiteral("maps/e1l1.map")).withFile(QStringLiteral("My Maps/x.map"));
    FakeGameFolder other(tp.scratch(QStringLiteral("Other Games/DUKE")));
    other.withDosProgram();
    QDir().mkpath(tp.programPath(QStringLiteral("Data")));
    FrmOptions &options = tp.ctx().frmOptions();
    options.pd->setText(game.path());
    options.pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));

    const QString map = game.file(QStringLiteral("maps/e1l1.map"));
    const QString spaced = game.file(QStringLiteral("My Maps/x.map"));
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), map), QStringLiteral("C:\\MAPS\\E1L1.MAP"));
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), game.path()), QStringLiteral("C:"));
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), tp.programPath(QStringLiteral("Data"))),
              QStringLiteral("D:\\DATA"));
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), tp.programFolder()), QStringLiteral("D:"));
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), spaced), QString());
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), game.file(QStringLiteral("none.map"))), QString());
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), QString()), QString());

    // Another game folder named on the page is C: at once.
    options.pd->setText(other.path());
    options.pdf->setText(other.file(QStringLiteral("DUKE3D.EXE")));
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), other.file(QStringLiteral("DUKE3D.EXE"))),
              QStringLiteral("C:\\DUKE3D.EXE"));

    // A host game program: host paths, blanks and all.
    options.pd->setText(game.path());
    game.withProgram(QStringLiteral("duke3d"));
    options.pdf->setText(game.file(QStringLiteral("duke3d")));
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), spaced), spaced);
    EXPECT_EQ(PathHelpers::GetShortPath(tp.ctx().dosView(), game.file(QStringLiteral("none.map"))), QString());
    EXPECT_EQ(PathHelpers::GetShortPath(DosView::host(), spaced), spaced);
}

TEST(PathHelpers, DriveReadyWhenTheVolumeCanBeRead)
{
    QTemporaryDir dir;
    EXPECT_TRUE(PathHelpers::DriveReady(QStringLiteral("/")));
    EXPECT_TRUE(PathHelpers::DriveReady(dir.path()));
    EXPECT_FALSE(PathHelpers::DriveReady(QString()));
    EXPECT_FALSE(PathHelpers::DriveReady(dir.filePath(QStringLiteral("no/such/volume"))));
}

TEST(PathHelpers, PropertiesOnlyForAnExistingPath)
{
    QTemporaryDir dir;
    FakeDesktop desktop;
    PathHelpers::ShowFileProperties(desktop, dir.filePath(QStringLiteral("missing.map")));
    PathHelpers::ShowFileProperties(desktop, dir.path());
    EXPECT_EQ(desktop.properties, QStringList{dir.path()});
}

TEST(PathHelpers, TheFolderPickerKeepsTheRootsSeparatorOnly)
{
    ScriptedDialogs dialogs;
    dialogs.expectFolder(QStringLiteral("Choose"), QString())
        .expectFolder(QStringLiteral("Choose"), QStringLiteral("/"))
        .expectFolder(QStringLiteral("Choose"), QStringLiteral("/games/maps/"))
        .expectFolder(QStringLiteral("Choose"), QStringLiteral("/games/maps"));
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QString());
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QStringLiteral("/"));
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QStringLiteral("/games/maps"));
    EXPECT_EQ(PathHelpers::BrowseForFolder(dialogs, nullptr, QStringLiteral("Choose")), QStringLiteral("/games/maps"));
}

} // namespace
