// The capture view and a folder's screenshot list through the real main
// window: what the game wrote in upper case is found, shown as the program
// shows it, and opened as it is on disk.

#include "launcher/FrmViewMapSS.h"
#include "launcher/Screenshots.h"
#include "mainwindow/MainWindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace {

class ScreenshotViews : public MainWindowFixture {
protected:
    QStringList rowsOf(QWidget &window)
    {
        QStringList rows;
        const auto *list = window.findChild<QListWidget *>("List1");
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    void clickRow(QWidget &window, int row)
    {
        auto *list = window.findChild<QListWidget *>("List1");
        emit list->itemClicked(list->item(row));
    }
};

TEST_F(ScreenshotViews, TheCaptureOpensAsItIsOnDiskOrItsAbsenceIsTold)
{
    start();
    const QString named = game.file("capture.txt");
    p.dialogs().expectBox("There is no Duke Load Screen capture to display...\r\n\r\nKIV Cannot Capture the screen "
                          "if there are Errors\r\nin the launch string or Duke Nukem is unable to\r\neven begin to "
                          "start Loading.",
                          named, Msg::OkOnly, Msg::Information);
    Screenshots::ViewCapture(p.ctx());

    touch(game.file("CAPTURE.TXT"), "the game's start-up");
    options().npdf->setText(p.scratch("bin/deleted viewer"));
    p.dialogs().expectBox("Cannot View Capture File... The Text Viewer Specified in the Program options is not Valid.",
                          "File Error" + game.file("CAPTURE.TXT"), Msg::OkOnly, Msg::Exclamation);
    Screenshots::ViewCapture(p.ctx());
    EXPECT_TRUE(p.processes().starts.isEmpty());

    options().npdf->setText(viewer);
    main().mnuviewcapture->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, viewer);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{game.file("CAPTURE.TXT")});
}

TEST_F(ScreenshotViews, AFolderListsItsScreenshotsUpperCasedAndOpensTheFileOnDisk)
{
    const QString folder = p.scratch("shots here");
    for (const char *name : {"shot.pcx", "title.TGA", "a.pcxz", "notes.txt"})
        touch(folder + "/" + QLatin1String(name));
    start();
    main().umdi->setText(folder);
    p.dialogs().expectModal("FrmViewMapSS", [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), " Screenshots");
        EXPECT_EQ(rowsOf(w), (QStringList{"SHOT.PCX", "TITLE.TGA"}));
        clickRow(w, 1);
    });
    main().vms2->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, pictures);
    EXPECT_EQ(p.processes().starts[0].arguments, QStringList{folder + "/title.TGA"});
    EXPECT_EQ(p.processes().starts[0].style, WindowStyle::Minimized);
}

TEST_F(ScreenshotViews, AnEmptyFolderShowsNoneFoundAndAMissingViewerIsTold)
{
    const QString folder = p.scratch("empty");
    QDir().mkpath(folder);
    touch(p.scratch("one/DUKE0000.PCX"));
    start();
    main().umdi->setText(folder);
    p.dialogs().expectModal("FrmViewMapSS", [&](QWidget &w) {
        EXPECT_EQ(rowsOf(w), QStringList{"None Found"});
        clickRow(w, 0); // does nothing
    });
    main().vms2->trigger();

    main().umdi->setText(p.scratch("one"));
    options().pvdf->setText(QString());
    p.dialogs().expectModal("FrmViewMapSS", [&](QWidget &w) {
        p.dialogs().expectBox("Cannot Load the Screenshot Viewer...\r\nPlease Check The Entry in The Program Options "
                              "Page.",
                              "Loading Error", Msg::OkOnly, Msg::Exclamation);
        clickRow(w, 0);
    });
    main().vms2->trigger();
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

TEST_F(ScreenshotViews, AFolderThatCannotBeReadIsNamedAndNoListShows)
{
    start();
    const QString gone = p.scratch("gone");
    main().umdi->setText(gone);
    p.dialogs().expectMessageWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Folder Error");
        EXPECT_TRUE(r.text.contains(gone)) << r.text.toStdString();
        return Msg::Ok;
    });
    main().vms2->trigger();
    EXPECT_FALSE(p.ctx().programEnded());
}

TEST_F(ScreenshotViews, CancelInThePictureLaunchsEditBoxStopsItAndAnEmptiedBoxKeepsTheLine)
{
    start();
    main().mnueditls->trigger();
    click(main().ListView1, inMaps("DUKE0001.PCX"));
    const QString prompt = "The New Launch String will Load Immediately...\r\n\r\n"
                           "NOTE: It is not Recommended to Change the File that is about to Load.";
    p.dialogs().expectInputCancelled(prompt);
    main().loadmap();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    p.dialogs().expectInput(prompt, QString());
    main().loadmap();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
}

} // namespace
