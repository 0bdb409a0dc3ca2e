// The screenshots written during a game, offered after it in FrmShotRequest
// and moved where the player says, through the real main window: the scan
// against the launch time, the dialog's options and buttons, and the moves
// under automatic, typed or their own names.

#include "frame/Conversions.h"
#include "launcher/FrmShotRequest.h"
#include "launcher/Screenshots.h"
#include "mainwindow/MainWindowFixture.h"
#include "options/FrmOptions.h"
#include "support/FileBytes.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

class NewScreenshots : public MainWindowFixture {
protected:
    // Two screenshots of this game (one as the game names them) and one older.
    void SetUp() override
    {
        start();
        const QDateTime now = QDateTime::currentDateTime();
        p.ctx().buffer().scandate = Conv::dateTimeText(now.addSecs(-120));
        touch(game.file("DUKE0000.PCX"), "first shot");
        touch(game.file("Shot.TGA"), "second shot");
        touch(game.file("OLD0000.PCX"), "older");
        QFile old(game.file("OLD0000.PCX"));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(now.addSecs(-600), QFileDevice::FileModificationTime));
    }

    static FrmShotRequest &dialog(QWidget &w) { return static_cast<FrmShotRequest &>(w); }
    static QStringList rows(FrmShotRequest &d)
    {
        QStringList out;
        for (int i = 0; i < d.List1->count(); ++i)
            out << d.List1->item(i)->text();
        return out;
    }
    // The dialog, acted on by the test.
    void offered(std::function<void(FrmShotRequest &)> act)
    {
        p.dialogs().expectModal("FrmShotRequest", [act](QWidget &w) { act(dialog(w)); });
    }
    void find()
    {
        Screenshots::FindNewScreenshots(p.ctx());
        p.dialogs().verify();
    }
    bool inGame(const char *name) const { return QFile::exists(game.file(QLatin1String(name))); }
};

TEST_F(NewScreenshots, OnlyScreenshotsNewerThanTheLaunchAreOfferedAndLeaveLeavesThem)
{
    offered([&](FrmShotRequest &d) {
        EXPECT_EQ(d.windowTitle(), "ScreenShots Detected ");
        EXPECT_EQ(rows(d), (QStringList{"duke0000.pcx", "shot.tga"}));
        EXPECT_EQ(d.Text1->text(), maps); // the selected folder
        EXPECT_TRUE(d.optmove->isChecked());
        EXPECT_TRUE(d.optauto->isChecked());
        EXPECT_FALSE(d.cmdview->isEnabled());
        EXPECT_FALSE(d.cmddelete->isEnabled());
        d.optleave->click();
        EXPECT_FALSE(d.optauto->isEnabled());
        EXPECT_FALSE(d.Text1->isEnabled());
        EXPECT_TRUE(d.Command1->isEnabled());
        d.Command2->click();
        EXPECT_FALSE(d.Command2->isEnabled());
    });
    find();
    EXPECT_TRUE(inGame("DUKE0000.PCX") && inGame("Shot.TGA"));
}

TEST_F(NewScreenshots, NothingNewShowsNoDialogAndTheGameFolderSelectedOffersTheMapsFolder)
{
    p.ctx().buffer().scandate = Conv::dateTimeText(QDateTime::currentDateTime().addSecs(60));
    find(); // no dialog expected

    p.ctx().buffer().scandate = Conv::dateTimeText(QDateTime::currentDateTime().addSecs(-120));
    main().umdi->setText(game.path());
    offered([&](FrmShotRequest &d) {
        EXPECT_EQ(d.Text1->text(), maps);
        d.Command3->click();
    });
    find();
    EXPECT_TRUE(inGame("DUKE0000.PCX") && inGame("Shot.TGA"));
}

TEST_F(NewScreenshots, AutomaticNamesRunOnPastTheNamesTheDestinationHoldsInAnyCase)
{
    for (const char *name : {"DUKE0000.PCX", "duke0002.pcx", "DUKE0003.PCX"})
        touch(inMaps(QLatin1String(name)), "an older one"); // DUKE0001.PCX is there already
    offered([](FrmShotRequest &d) { d.Command2->click(); });
    find();
    EXPECT_EQ(fileBytes(inMaps("Duke0004.pcx")), "first shot");
    EXPECT_EQ(fileBytes(inMaps("Duke0005.tga")), "second shot");
    EXPECT_FALSE(inGame("DUKE0000.PCX") || inGame("Shot.TGA"));
    EXPECT_EQ(fileBytes(inMaps("DUKE0000.PCX")), "an older one");
}

// Into a folder that holds no screenshot, the numbers start at 0 and run on
// row by row, whatever the kind.
TEST_F(NewScreenshots, AutomaticNamesStartAtNoughtInAFolderWithoutScreenshots)
{
    const QString shots = p.scratch("shots");
    QDir().mkpath(shots);
    offered([&](FrmShotRequest &d) {
        d.Text1->setText(shots);
        d.Command2->click();
    });
    find();
    EXPECT_EQ(QDir(shots).entryList(QDir::Files, QDir::Name), (QStringList{"Duke0000.pcx", "Duke0001.tga"}));
    EXPECT_EQ(fileBytes(QDir(shots).filePath("Duke0000.pcx")), "first shot");
    EXPECT_EQ(fileBytes(QDir(shots).filePath("Duke0001.tga")), "second shot");
    EXPECT_FALSE(inGame("DUKE0000.PCX") || inGame("Shot.TGA"));
}

TEST_F(NewScreenshots, ManualNamesAreAskedUntilFreeRefusedWhenNoFileCanHaveThemAndEmptyLeavesTheShot)
{
    touch(inMaps("DUKE0000.PCX"), "an older one");
    touch(inMaps("SHOT.TGA"), "an older one");
    const auto prompt = [](const QString &name) {
        return "That Folder Already Contains a File Named:   " + name + "\r\n\r\nPlease Enter a New Filename";
    };
    offered([](FrmShotRequest &d) {
        d.Optmr->click();
        d.Command2->click();
    });
    p.dialogs().expectInput(prompt("duke0000.pcx"), "../up");
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Invalid File Name");
        EXPECT_TRUE(r.text.endsWith("../up"));
        return Msg::Ok;
    });
    p.dialogs().expectInput(prompt("duke0000.pcx"), "Duke0001.PCX"); // taken as well
    p.dialogs().expectInput(prompt("duke0001.pcx"), "mymap");
    p.dialogs().expectInput(prompt("shot.tga"), QString());
    find();
    EXPECT_EQ(fileBytes(inMaps("mymap")), "first shot");
    EXPECT_FALSE(inGame("DUKE0000.PCX"));
    EXPECT_EQ(fileBytes(game.file("Shot.TGA")), "second shot");
    EXPECT_EQ(fileBytes(inMaps("SHOT.TGA")), "an older one");
}

TEST_F(NewScreenshots, OverwriteReplacesAReadOnlyFileButNeverAFolder)
{
    touch(inMaps("SHOT.TGA"), "an older one");
    QFile::setPermissions(inMaps("SHOT.TGA"), QFile::ReadOwner);
    QDir().mkpath(inMaps("duke0000.pcx"));
    offered([](FrmShotRequest &d) {
        d.optover->click();
        d.Command2->click();
    });
    p.dialogs().expectInput(
        "That Folder Already Contains a File Named:   duke0000.pcx\r\n\r\nPlease Enter a New Filename", "first.pcx");
    find();
    EXPECT_EQ(fileBytes(inMaps("SHOT.TGA")), "second shot");
    EXPECT_FALSE(QFile::exists(inMaps("shot.tga")));
    EXPECT_EQ(fileBytes(inMaps("first.pcx")), "first shot");
    EXPECT_TRUE(QFileInfo(inMaps("duke0000.pcx")).isDir());
}

// A destination Ok refuses: the game folder itself, or none at all (no maps
// folder set and the game folder selected; the names alone would put the
// screenshots at the file system's root). The dialog stays with Ok off and
// nothing moves.
TEST_F(NewScreenshots, TheGameFolderOrNoDestinationIsRefusedAndTheDialogStaysWithOkOff)
{
    struct Case {
        bool noMapsFolder;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {false,
         "The Files are already in the Duke Nukem Folder\r\nPlease Select Another Folder, or Click `Cancel`\r\nTo "
         "Leave The Files in The Current Folder.",
         "Files Already Exist in That Folder"},
        {true,
         "There is no Folder to Move the Files to...\r\nPlease Select a Folder with `Browse`, or Click `Cancel`\r\nTo "
         "Leave The Files in The Current Folder.",
         "No Destination Folder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        if (c.noMapsFolder) {
            p.ctx().frmOptions().md->setText(QString());
            main().umdi->setText(game.path());
        }
        offered([&](FrmShotRequest &d) {
            d.show(); // as the dialog layer shows it
            if (c.noMapsFolder)
                EXPECT_EQ(d.Text1->text(), QString());
            else
                d.Text1->setText(game.path());
            p.dialogs().expectBox(QLatin1String(c.text), QLatin1String(c.title), Msg::OkOnly, Msg::Exclamation);
            d.Command2->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.Command2->isEnabled());
            d.Command3->click();
        });
        find();
        EXPECT_TRUE(inGame("DUKE0000.PCX") && inGame("Shot.TGA"));
    }
}

TEST_F(NewScreenshots, BrowseShowsTheDialogAgainUnlessTheGameFolderIsChosen)
{
    const QString other = p.scratch("other");
    QDir().mkpath(other);
    const QString picker = "Select the Destination Folder...";
    offered([&](FrmShotRequest &d) {
        d.Optmr->click();
        d.Command1->click();
    });
    p.dialogs().expectFolder(picker, QString()); // cancelled
    offered([&](FrmShotRequest &d) {
        EXPECT_EQ(d.Text1->text(), maps);
        EXPECT_TRUE(d.optauto->isChecked()); // the choice made before is discarded
        d.Command1->click();
    });
    p.dialogs().expectFolder(picker, other);
    offered([&](FrmShotRequest &d) {
        EXPECT_EQ(d.Text1->text(), other);
        d.Command1->click();
    });
    p.dialogs().expectFolder(picker, game.path());
    p.dialogs().expectBox("The Files Are Aleady in The Duke Nukem Folder", "Folder Error", Msg::OkOnly,
                          Msg::Exclamation);
    find();
    EXPECT_TRUE(inGame("DUKE0000.PCX") && inGame("Shot.TGA"));
}

TEST_F(NewScreenshots, RemoveTakesRowsOffAndOnYesTheFilesGoToTheTrash)
{
    offered([&](FrmShotRequest &d) {
        d.List1->setCurrentRow(0);
        emit d.List1->itemClicked(d.List1->item(0));
        EXPECT_TRUE(d.cmddelete->isEnabled());
        p.dialogs().expectBox("Do you want to Delete the Actual File(s) as well?", "Delete Confirmation",
                              Msg::YesNoCancel, Msg::Exclamation, Msg::Cancel);
        d.cmddelete->click();
        EXPECT_EQ(d.List1->count(), 2);
        p.dialogs().expectBox("Do you want to Delete the Actual File(s) as well?", "Delete Confirmation",
                              Msg::YesNoCancel, Msg::Exclamation, Msg::No);
        d.cmddelete->click();
        EXPECT_EQ(rows(d), QStringList{"shot.tga"});
        EXPECT_FALSE(d.cmddelete->isEnabled());
        d.List1->setCurrentRow(0);
        emit d.List1->itemClicked(d.List1->item(0));
        p.dialogs().expectBox("Do you want to Delete the Actual File(s) as well?", "Delete Confirmation",
                              Msg::YesNoCancel, Msg::Exclamation, Msg::Yes);
        d.cmddelete->click();
        EXPECT_EQ(d.List1->count(), 0);
        d.Command2->click(); // nothing left to move
    });
    find();
    EXPECT_TRUE(inGame("DUKE0000.PCX"));
    EXPECT_FALSE(inGame("Shot.TGA"));
    EXPECT_TRUE(QFile::exists(p.scratch("data/Trash/files/Shot.TGA")));
    EXPECT_FALSE(QFile::exists(inMaps("Duke0000.pcx")));
}

// Several rows at once: the first and the last of three leave, with their
// files, and the one between them stays with its own.
TEST_F(NewScreenshots, RemoveTakesSeveralSelectedRowsOffTogether)
{
    touch(game.file("DUKE0001.PCX"), "middle shot");
    offered([&](FrmShotRequest &d) {
        ASSERT_EQ(rows(d), (QStringList{"duke0000.pcx", "duke0001.pcx", "shot.tga"}));
        // A click on the first row and a Ctrl-click on the last.
        d.List1->setCurrentRow(0);
        d.List1->setCurrentRow(2, QItemSelectionModel::Select);
        emit d.List1->itemClicked(d.List1->item(2));
        ASSERT_TRUE(d.cmddelete->isEnabled());
        p.dialogs().expectBox("Do you want to Delete the Actual File(s) as well?", "Delete Confirmation",
                              Msg::YesNoCancel, Msg::Exclamation, Msg::Yes);
        d.cmddelete->click();
        EXPECT_EQ(rows(d), QStringList{"duke0001.pcx"});
        d.Command3->click();
    });
    find();
    EXPECT_FALSE(inGame("DUKE0000.PCX") || inGame("Shot.TGA"));
    EXPECT_EQ(fileBytes(game.file("DUKE0001.PCX")), "middle shot");
    EXPECT_EQ(fileBytes(p.scratch("data/Trash/files/DUKE0000.PCX")), "first shot");
    EXPECT_EQ(fileBytes(p.scratch("data/Trash/files/Shot.TGA")), "second shot");
}

TEST_F(NewScreenshots, ViewOpensTheFileOnDiskOrSaysTheViewerIsMissing)
{
    offered([&](FrmShotRequest &d) {
        d.List1->setCurrentRow(0);
        emit d.List1->itemClicked(d.List1->item(0));
        d.cmdview->click();
        options().pvdf->setText(QString());
        p.dialogs().expectBox("The Screenshot Viewer location is not valid...  \r\n   Check the Entry in The Program "
                              "Options Page",
                              "Viewer Not Found", Msg::OkOnly, Msg::Exclamation);
        emit d.List1->itemDoubleClicked(d.List1->item(1));
        d.Command3->click();
    });
    find();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, pictures);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{game.file("DUKE0000.PCX")});
}

TEST_F(NewScreenshots, AMoveThatFailsLeavesTheShotInTheGameFolderAndNamesIt)
{
    const QString gone = p.scratch("gone");
    offered([&](FrmShotRequest &d) {
        d.Text1->setText(gone);
        d.Command2->click();
    });
    for (const char *name : {"DUKE0000.PCX", "Shot.TGA"}) {
        const QString source = game.file(QLatin1String(name));
        p.dialogs().expectMessageWith([source](const MessageRequest &r) {
            EXPECT_TRUE(
                r.text.startsWith("Cannot Copy The Screenshot...\r\n" + source + " stays in the Duke Nukem Folder."))
                << r.text.toStdString();
            return Msg::Ok;
        });
    }
    find();
    EXPECT_TRUE(inGame("DUKE0000.PCX") && inGame("Shot.TGA"));
}

TEST_F(NewScreenshots, AnUnreadableLaunchTimeOrGameFolderIsToldAndNothingIsOffered)
{
    p.ctx().buffer().scandate = "not a time";
    p.dialogs().expectMessageContaining("(\"not a time\") cannot be Read", "ScreenShot Detection");
    find();
    p.ctx().buffer().scandate = Conv::dateTimeText(QDateTime::currentDateTime().addSecs(-120));
    options().pd->setText(p.scratch("nowhere"));
    p.dialogs().expectMessageContaining("Cannot Read The Duke Nukem Folder...", "ScreenShot Detection");
    find();
    EXPECT_FALSE(p.ctx().programEnded());
}

// Centred on a main window at the top of the screen, the dialog would reach
// above it (a player met it at y = -38, the list's top and its View button
// out of reach): it opens whole on the screen.
TEST_F(NewScreenshots, TheDialogOpensWholeOnTheScreenOverAMainWindowAtTheTop)
{
    const QRect room = main().screen()->availableGeometry();
    main().setGeometry(QRect(room.topLeft(), QSize(500, 300)));
    QRect opened;
    offered([&](FrmShotRequest &d) {
        opened = d.frameGeometry();
        d.Command2->click();
    });
    find();
    ASSERT_GT(opened.height(), main().frameGeometry().height() / 2) << "it reaches above the main window's middle";
    EXPECT_TRUE(room.contains(opened)) << opened.x() << "," << opened.y() << " " << opened.width() << "x"
                                       << opened.height();
}

} // namespace
