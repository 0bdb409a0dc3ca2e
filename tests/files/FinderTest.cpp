#include "files/SeekFolderList.h"
#include "files/WinSeek.h"
#include "options/FrmOptions.h"

#include "SearchFakes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// The program finder over a drive of the test's own: its root "/" holds a
// games folder with the game program.
class Finder : public ::testing::Test {
protected:
    Finder()
    {
        folders.folder("/", {"/games", "/other"}, {"DUKE3D.EXE.txt"})
            .folder("/games", {"/games/duke"}, {})
            .folder("/games/duke", {}, {"DUKE3D.EXE", "setup.exe"})
            .folder("/other", {}, {"duke3d.exe"});
        seek().setFolderSource([this](bool) { return std::make_unique<ForwardFolders>(folders); });
        seek().chooseDriveOf(QStringLiteral("/"));
        seek().show();
    }
    WinSeek &seek() { return p.ctx().winSeek(); }
    FrmOptions &options() { return p.ctx().frmOptions(); }

    TestProgram p;
    FakeFolders folders;
};

} // namespace

TEST_F(Finder, StartListsTheProgramsOfTheDriveAndOkMakesOneTheGameProgram)
{
    WinSeek &w = seek();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Find Duke3D Program"));
    EXPECT_EQ(w.txtSearchSpec->text(), QStringLiteral("duke3d.exe"));
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("0"));
    w.cmdSearch->click();
    EXPECT_EQ(rowsOf(w.lstFoundFiles), (QStringList{"/games/duke/DUKE3D.EXE", "/other/duke3d.exe"}));
    EXPECT_EQ(w.cmdSearch->text(), QStringLiteral("&Search"));
    EXPECT_TRUE(w.Command1->isDefault());
    EXPECT_FALSE(w.Frame1->isHidden());
    EXPECT_TRUE(w.dirList->isHidden());

    w.lstFoundFiles->setCurrentRow(0);
    emit w.lstFoundFiles->itemClicked(w.lstFoundFiles->item(0));
    ASSERT_TRUE(w.Command1->isEnabled());
    w.Command1->click();
    EXPECT_EQ(options().pdf->text(), QStringLiteral("/games/duke/DUKE3D.EXE"));
    EXPECT_EQ(options().PF->text(), QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(options().pd->text(), QStringLiteral("/games/duke"));
    EXPECT_EQ(w.lstFoundFiles->count(), 0);
}

TEST_F(Finder, AProgramInTheRootHasTheRootAsItsFolder)
{
    folders.folder("/", {}, {"duke3d.exe"});
    WinSeek &w = seek();
    w.cmdSearch->click();
    w.lstFoundFiles->setCurrentRow(0);
    // A double-click takes it as Ok does and keeps the rows.
    emit w.lstFoundFiles->itemDoubleClicked(w.lstFoundFiles->item(0));
    EXPECT_EQ(options().pdf->text(), QStringLiteral("/duke3d.exe"));
    EXPECT_EQ(options().pd->text(), QString());
    EXPECT_EQ(w.lstFoundFiles->count(), 1);
}

TEST_F(Finder, ANameFoundNowhereListsTheTwoNoMatchRowsWhichChooseNothing)
{
    WinSeek &w = seek();
    w.txtSearchSpec->setText(QStringLiteral("nothere.exe"));
    w.cmdSearch->click();
    EXPECT_EQ(rowsOf(w.lstFoundFiles),
              (QStringList{"              No Matching Files Found.", " Check the Drive & Search String is correct."}));
    EXPECT_TRUE(w.nof);
    w.lstFoundFiles->setCurrentRow(0);
    emit w.lstFoundFiles->itemClicked(w.lstFoundFiles->item(0));
    EXPECT_TRUE(w.lstFoundFiles->selectedItems().isEmpty());
    EXPECT_FALSE(w.Command1->isEnabled());
    w.lstFoundFiles->setCurrentRow(1);
    emit w.lstFoundFiles->itemDoubleClicked(w.lstFoundFiles->item(1));
    EXPECT_EQ(options().pdf->text(), QString());
}

TEST_F(Finder, ASearchTextWithASeparatorIsRefused)
{
    WinSeek &w = seek();
    p.dialogs().expectBox("The Search String is not valid...", "File Error  7", Msg::OkOnly, Msg::Exclamation);
    w.txtSearchSpec->setText(QStringLiteral("games/duke3d.exe"));
    EXPECT_EQ(w.txtSearchSpec->text(), QString());
    EXPECT_EQ(w.filList.Pattern, QString());
}

TEST_F(Finder, StartPressedDuringTheWalkStopsItAndEmptiesTheList)
{
    WinSeek &w = seek();
    PausingFolders pausing(folders, QStringLiteral("/games"));
    w.setFolderSource([&pausing](bool) { return std::make_unique<ForwardFolders>(pausing); });
    bool pressed = false;
    // The walk waits in /games until the press was made.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!pausing.paused || pressed)
            return;
        pressed = true;
        EXPECT_EQ(w.cmdSearch->text(), QStringLiteral("&Stop"));
        EXPECT_FALSE(w.cmdExit->isEnabled());
        w.cmdSearch->click();
        pausing.resume.release();
    });
    timer.start(5);
    w.cmdSearch->click();
    EXPECT_TRUE(pressed);
    // /other was walked before /games; its row went with the emptied list.
    EXPECT_EQ(rowsOf(w.lstFoundFiles).first(), QStringLiteral("              No Matching Files Found."));
    EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("0"));
    EXPECT_TRUE(w.cmdExit->isEnabled());

    w.cmdExit->click();
    EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("CAN"));
    EXPECT_EQ(p.ctx().buffer().tmp2, QStringLiteral("1"));
}
