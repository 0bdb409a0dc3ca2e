// The launch road through the real main window: the launch of the selected
// file by its kind, the preparation and its abandon, the plain game, the wait
// and the clean-up, over a fake game folder and the recording starter.

#include "filedata/DependantLog.h"
#include "filedata/DependantRestore.h"
#include "filedata/FrmProperties.h"
#include "filedata/FrmRestore.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/FrmPlayer.h"
#include "launcher/FrmLSHistory.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/FakeDosProgram.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <functional>
#include <sys/stat.h>

namespace {

const char *const e1l1Props = "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 2\r\n"
                              "Last Loaded = Never\r\nDuke Options = 0\r\nSingle Player = 1\r\n"
                              "Duke Match = 0\r\nCooperative = 0\r\nRating = 7\r\nDesign = 4\r\n"
                              "Difficultness = 3\r\nMap Size = 2\r\nDescription = \r\n\r\n"
                              "###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n";

class GameLaunch : public MainWindowFixture {
public:
    // The table's cases reach the fixture's parts.
    using MainWindowFixture::game;
    using MainWindowFixture::inMaps;
    using MainWindowFixture::main;
    using MainWindowFixture::maps;
    using MainWindowFixture::p;
    using MainWindowFixture::pictures;

    // The selection as the selection pipeline leaves it.
    void select(const QString &path)
    {
        main().umdi->setText(QFileInfo(path).absolutePath());
        main().umfi->setText(QFileInfo(path).fileName());
        main().umdf = path;
        main().loadpropsreg();
        p.ctx().frmDukeOptions().MakeCommandLine();
        main().MakeLaunchString();
    }

    // A new save from the maps folder selected for slot 3, which holds the
    // given save, and the copy's OK expected.
    void newSaveForSlot3(const QByteArray &slotSave)
    {
        touch(game.file("GAME3.SAV"), slotSave);
        touch(inMaps("GAME3.SAV"), "the new save");
        select(inMaps("GAME3.SAV"));
        p.dialogs().expectBox("KIV Must Copy The Saved Game To The Duke Folder...\r\n"
                              "             Overwrite Existing Saved File",
                              "Copying GAME3.SAV To Duke Folder", Msg::OkCancel, Msg::Information, Msg::Ok);
    }

    // A map with its property file: the dependants switch and entries.
    void mapWithDependants(const QString &name, const QStringList &entries)
    {
        touch(inMaps(name + ".MAP"), "a map");
        QByteArray props =
            "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 0\r\nLast Loaded = Never\r\n"
            "Duke Options = 0\r\nSingle Player = 0\r\nDuke Match = 0\r\nCooperative = 0\r\n"
            "Rating = 1\r\nDesign = 0\r\nDifficultness = 0\r\nMap Size = 0\r\nDescription = \r\n\r\n"
            "###End Description\r\nDependants = 1\r\n";
        for (int i = 0; i < entries.size(); ++i)
            props += "File " + QByteArray::number(i) + " = " + entries.at(i).toLatin1() + "\r\n";
        touch(inMaps(name + ".kmp"), props + "<< END OF FILE >>\r\n");
    }

    QStringList history() { return p.ctx().frmLSHistory().rows(); }

    void expectAtRest()
    {
        EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
        EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
        EXPECT_FALSE(p.ctx().launchCycle().RanDuke);
        EXPECT_EQ(p.ctx().launchCycle().OriginalGroupFileLocation, QString());
    }
};

// One launch per kind of selected file: what is asked, what starts where,
// and what is left afterwards.
struct KindCase {
    const char *name;
    const char *file;
    std::function<void(GameLaunch &)> asked; // the questions before the start, in order
    std::function<QString(GameLaunch &)> started;
    bool waits; // the wait dialog and the clean-up
    std::function<void(GameLaunch &)> after;
};

TEST_F(GameLaunch, EachKindOfSelectedFileLaunchesAsItShould)
{
    const KindCase cases[] = {
        {"a user map: its load is counted and the wait follows the start",
         "E1L1.MAP",
         {},
         [](GameLaunch &t) { return "DUKE3D.EXE -MAP " + t.inMaps("E1L1.MAP"); },
         true,
         [](GameLaunch &t) {
             const QByteArray props = fileBytes(t.inMaps("E1L1.KMP"));
             EXPECT_TRUE(props.contains("\r\nTimes Loaded = 3\r\nLast Loaded = 14 Dec 2026 12:00:00\r\n"))
                 << props.constData();
             EXPECT_EQ(t.p.system().pauses, QList<int>{2000});
         }},
        {"a demo outside the game folder is copied there and named there", "DEMO1.DMO",
         [](GameLaunch &t) {
             t.p.dialogs().expectBox("KIV Must Copy the Demo To The Duke Folder...", "Copying DEMO1.DMO To Duke Folder",
                                     Msg::OkOnly, Msg::Information);
         },
         [](GameLaunch &) { return QStringLiteral("DUKE3D.EXE /dDEMO1.DMO"); }, true,
         [](GameLaunch &t) {
             EXPECT_TRUE(QFile::exists(t.game.file("DEMO1.DMO")));
             EXPECT_TRUE(QFile::exists(t.inMaps("DEMO1.DMO")));
         }},
        {"a saved game is copied after its OK and started by its slot", "GAME3.SAV",
         [](GameLaunch &t) {
             t.p.dialogs().expectBox("KIV Must Copy The Saved Game To The Duke Folder...",
                                     "Copying GAME3.SAV To Duke Folder", Msg::OkCancel, Msg::Information, Msg::Ok);
         },
         [](GameLaunch &) { return QStringLiteral("DUKE3D.EXE /3"); }, true,
         [](GameLaunch &t) { EXPECT_TRUE(QFile::exists(t.game.file("GAME3.SAV"))); }},
        {"a group file is copied, and taken out again after the game", "ADDON.GRP",
         [](GameLaunch &t) {
             t.p.dialogs().expectBox("If the Duke Nukem 3D Episode to Play Menu does not \r\n"
                                     "List This Group File, You will need to try Each Default \r\n"
                                     "Episode Until you find the one that start this Group File...\r\n\r\n"
                                     "(You may Disable this Message in The Program Option Page)",
                                     "Loading Group File", Msg::OkOnly, Msg::Information);
             t.p.dialogs().expectBox("KIV Must Copy The Group File to The Duke Nukem Folder First...",
                                     "Launching Group File.", Msg::OkCancel, Msg::Information, Msg::Ok);
         },
         [](GameLaunch &) { return QStringLiteral("DUKE3D.EXE /gADDON.GRP"); }, true,
         [](GameLaunch &t) {
             EXPECT_FALSE(QFile::exists(t.game.file("ADDON.GRP")));
             EXPECT_TRUE(QFile::exists(t.inMaps("ADDON.GRP")));
             EXPECT_EQ(t.main().FolderTree1->SelectedNodePath(), t.maps);
         }},
        {"a picture opens in the picture viewer, in the viewer's folder, without a wait",
         "DUKE0001.PCX",
         {},
         [](GameLaunch &t) { return t.pictures + " \"" + t.inMaps("DUKE0001.PCX") + "\""; },
         false,
         [](GameLaunch &t) {
             EXPECT_EQ(t.p.processes().starts.at(0).workingFolder, QFileInfo(t.pictures).absolutePath());
         }},
    };
    start();
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.name);
        p.processes().starts.clear();
        p.system().pauses.clear();
        const qsizetype rows = history().size();
        select(inMaps(QLatin1String(c.file)));
        if (c.asked)
            c.asked(*this);
        bool waited = false;
        if (c.waits) {
            p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
                waited = true;
                EXPECT_TRUE(p.ctx().launchCycle().DukeLoading);
                EXPECT_TRUE(p.ctx().launchCycle().RanDuke);
                if (QLatin1String(c.file) == QLatin1String("ADDON.GRP")) {
                    EXPECT_EQ(p.ctx().launchCycle().OriginalGroupFileLocation, maps);
                    p.dialogs().expectBox("Do You Wish to Remove The Group File That Was Copied\r\n"
                                          "to The Duke Nukem Folder Prior To Playing The Game?",
                                          "Finished With Group File.", Msg::YesNo, Msg::Information, Msg::Yes);
                }
                w.findChild<QPushButton *>("Command1")->click();
            });
        }
        main().loadmap();
        p.dialogs().verify();
        EXPECT_EQ(waited, c.waits);
        ASSERT_EQ(p.processes().starts.size(), 1);
        EXPECT_EQ(p.processes().starts.at(0).commandLine, c.started(*this));
        if (c.waits) {
            EXPECT_EQ(p.processes().starts.at(0).workingFolder, game.path());
            EXPECT_EQ(main().ls->text(), QString()); // the clean-up clears it
        }
        ASSERT_EQ(history().size(), rows + 1);
        EXPECT_TRUE(history().last().endsWith("    " + c.started(*this)));
        expectAtRest();
        if (c.after)
            c.after(*this);
    }
}

TEST_F(GameLaunch, RefusalsBeforeTheStartChangeNothing)
{
    start();
    touch(inMaps("SAVE1.SAV"));
    select(inMaps("SAVE1.SAV"));
    p.dialogs().expectBox("The SavedGame Filename Must be in the Default Format: Game0.sav - Game9.sav",
                          "Filename Error", Msg::OkOnly, Msg::Exclamation);
    main().loadmap();
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);

    // A group file whose copy the player cancels is not copied, and leaves
    // no folder to take it back from.
    select(inMaps("ADDON.GRP"));
    options().chkGroupLoad->setChecked(false);
    p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                              Msg::Cancel);
    main().loadmap();
    EXPECT_FALSE(QFile::exists(game.file("ADDON.GRP")));
    EXPECT_EQ(p.ctx().launchCycle().OriginalGroupFileLocation, QString());

    // Another kind does nothing at all, and the game folder must be a folder.
    select(inMaps("notes.zip"));
    main().loadmap();
    select(inMaps("E1L1.MAP"));
    options().pd->setText(inMaps("gone"));
    p.dialogs().expectBox("The Duke Nukem Path Location in the Program Options Page is not Valid...", inMaps("gone"),
                          Msg::OkOnly, Msg::Exclamation);
    main().loadmap();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_TRUE(history().isEmpty());
}

// A saved game must be named as the game names its slots: "GAME", one
// character, ".SAV" (only the prefix and the length are tested).
TEST_F(GameLaunch, ASavedGameNamedOtherwiseIsRefused)
{
    start();
    const struct {
        const char *name;
        bool refused;
    } names[] = {{"GAME5.SAV", false}, {"game5.sav", false}, {"GAMEX.SAV", false}, {"GAME.SAV", true},
                 {"GAME10.SAV", true}, {"SAVE1.SAV", true},  {"AGAME.SAV", true}};
    for (const auto &n : names) {
        SCOPED_TRACE(n.name);
        touch(inMaps(QLatin1String(n.name)));
        select(inMaps(QLatin1String(n.name)));
        p.ctx().launchCycle().DukeFail = false;
        if (n.refused)
            p.dialogs().expectBox("The SavedGame Filename Must be in the Default Format: Game0.sav - Game9.sav",
                                  "Filename Error", Msg::OkOnly, Msg::Exclamation);
        else // the copy that comes next, cancelled
            p.dialogs().expectMessage("KIV Must Copy The Saved Game To The Duke Folder...",
                                      QStringLiteral("Copying %1 To Duke Folder").arg(QLatin1String(n.name)),
                                      Msg::Cancel);
        main().loadmap();
        p.dialogs().verify();
        EXPECT_EQ(p.ctx().launchCycle().DukeFail, n.refused);
        EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
        QFile::remove(inMaps(QLatin1String(n.name)));
    }
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

// Only a group file the file layer really copied is offered for removal
// after the game: when the player keeps the one in the game folder, or the
// copy fails and the player loads anyway, the game folder's file is the
// player's own and stays.
TEST_F(GameLaunch, AGroupFileThatWasNotCopiedIsNeverOfferedForRemoval)
{
    start();
    options().chkGroupLoad->setChecked(false);
    touch(game.file("ADDON.GRP"), "the player's own ADDON.GRP");
    const QString replace = "The Duke Nukem Folder already holds a File named ADDON.GRP...\r\nReplace it? It will be "
                            "Backed up first to:\r\n" +
                            p.programPath("Depends/ADDON.GRP");

    // Declined: the file layer's replace question answered No.
    select(inMaps("ADDON.GRP"));
    p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                              Msg::Ok);
    p.dialogs().expectMessage(replace, "Launching Group File.", Msg::No);
    expectGameWait(); // and no removal question after it
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), QByteArray("the player's own ADDON.GRP"));
    expectAtRest();

    // Failed: the selected group file is no plain file (a named pipe), so the
    // copy fails after the replace question; the player loads anyway.
    const QString pipe = p.scratch("pipes/ADDON.GRP");
    QDir().mkpath(p.scratch("pipes"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    select(pipe);
    p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                              Msg::Ok);
    p.dialogs().expectMessage(replace, "Launching Group File.", Msg::Yes);
    p.dialogs().expectBox("An Error Occured Copying the Group File... Do You Want to Load Anyway?", "File Error",
                          Msg::YesNo, Msg::Exclamation, Msg::Yes);
    expectGameWait(); // and no removal question after it
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(p.processes().starts.size(), 2);
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), QByteArray("the player's own ADDON.GRP"));
    // The backup made for the failed copy does not stay in the way.
    EXPECT_FALSE(QFile::exists(p.programPath("Depends/ADDON.GRP")));
    expectAtRest();
}

// The game folder reached by another path (a link) is still the game
// folder: its group file is neither copied onto itself nor offered for
// removal after the game.
TEST_F(GameLaunch, AGroupFileOfTheGameFolderUnderAnotherNameIsNotCopiedOntoItself)
{
    start();
    touch(game.file("ADDON.GRP"), "the player's only ADDON.GRP");
    ASSERT_TRUE(QFile::link(game.path(), p.scratch("linked")));
    options().chkGroupLoad->setChecked(false);
    select(p.scratch("linked/ADDON.GRP"));
    expectGameWait(); // no copy question before, no removal question after
    main().loadmap();
    EXPECT_EQ(p.processes().starts.at(0).commandLine, QStringLiteral("DUKE3D.EXE /gADDON.GRP"));
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), QByteArray("the player's only ADDON.GRP"));
    expectAtRest();
}

// A group file from elsewhere replacing the game folder's own of that name:
// the original is backed up first, and comes back when the copy is removed
// after the game, byte for byte. An older backup of the same bytes is kept
// and copied back; one of other bytes stops the launch before anything is
// copied.
TEST_F(GameLaunch, AGroupFileThatReplacedTheGameFoldersOwnPutsItBackAfterTheGame)
{
    start();
    options().chkGroupLoad->setChecked(false);
    const QByteArray original("the player's own ADDON.GRP, \0\xff and more", 40);
    const QString backup = p.programPath("Depends/ADDON.GRP");
    const QString log = p.programPath("Depend.dat");
    const QString replace = "The Duke Nukem Folder already holds a File named ADDON.GRP...\r\nReplace it? It will be "
                            "Backed up first to:\r\n" +
                            backup;
    const struct {
        const char *name;
        const char *olderBackup; // in the backup folder before the launch; nullptr: none
    } cases[] = {{"no older backup", nullptr}, {"an older backup of the same bytes", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        touch(game.file("ADDON.GRP"), original);
        touch(inMaps("ADDON.GRP"), "the add-on's ADDON.GRP");
        if (c.olderBackup)
            touch(backup, original);
        const QMap<QString, QByteArray> before = folderFiles(game.path());
        select(inMaps("ADDON.GRP"));
        p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...",
                                  "Launching Group File.", Msg::Ok);
        p.dialogs().expectBox(replace, "Launching Group File.", Msg::YesNo, Msg::Exclamation, Msg::Yes);
        p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
            EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), QByteArray("the add-on's ADDON.GRP"));
            EXPECT_EQ(fileBytes(backup), original);
            // Should the program be killed now, the log at the next start
            // names the copy and the original kept for it.
            const DependantLog::Reading during =
                DependantLog::read(QString::fromLatin1(fileBytes(log)), p.ctx().buffer().lad());
            ASSERT_TRUE(during.ok);
            EXPECT_FALSE(during.log.exitAfterLaunch);
            EXPECT_EQ(during.log.copies, QList<LoggedFile>({{inMaps("ADDON.GRP"), "22"}}));
            EXPECT_EQ(during.log.backups, QList<LoggedFile>({{"ADDON.GRP", "40"}}));
            p.dialogs().expectMessage("Do You Wish to Remove The Group File That Was Copied\r\n"
                                      "to The Duke Nukem Folder Prior To Playing The Game?",
                                      "Finished With Group File.", Msg::Yes);
            w.findChild<QPushButton *>("Command1")->click();
        });
        main().loadmap();
        p.dialogs().verify();
        EXPECT_EQ(folderFiles(game.path()), before);
        EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), original);
        EXPECT_EQ(fileBytes(inMaps("ADDON.GRP")), QByteArray("the add-on's ADDON.GRP"));
        // A backup this launch made went back; an older one stays.
        EXPECT_EQ(QFile::exists(backup), c.olderBackup != nullptr);
        EXPECT_FALSE(QFile::exists(log));
        expectAtRest();
        QFile::remove(backup);
    }

    // No to the removal: the copy stays, and the player is told where the
    // original is kept.
    select(inMaps("ADDON.GRP"));
    p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                              Msg::Ok);
    p.dialogs().expectBox(replace, "Launching Group File.", Msg::YesNo, Msg::Exclamation, Msg::Yes);
    p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
        p.dialogs().expectMessage("Do You Wish to Remove The Group File That Was Copied\r\n"
                                  "to The Duke Nukem Folder Prior To Playing The Game?",
                                  "Finished With Group File.", Msg::No);
        p.dialogs().expectBox("The Original ADDON.GRP of the Duke Nukem Folder is Kept at:\r\n" + backup,
                              "Finished With Group File.", Msg::OkOnly, Msg::Information);
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), QByteArray("the add-on's ADDON.GRP"));
    EXPECT_EQ(fileBytes(backup), original);
    EXPECT_FALSE(QFile::exists(log)); // the player chose to keep it
    expectAtRest();

    // An older backup of other bytes is never replaced: nothing is copied
    // and nothing starts.
    touch(game.file("ADDON.GRP"), original);
    touch(backup, "an older backup of another ADDON.GRP");
    const QMap<QString, QByteArray> before = folderFiles(game.path());
    p.processes().starts.clear();
    select(inMaps("ADDON.GRP"));
    p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                              Msg::Ok);
    p.dialogs().expectBox(replace, "Launching Group File.", Msg::YesNo, Msg::Exclamation, Msg::Yes);
    p.dialogs().expectBox("Cannot Back up " + game.file("ADDON.GRP") + "... " + backup +
                              " is already there. Nothing was Copied.",
                          "Launching Group File.", Msg::OkOnly, Msg::Exclamation);
    main().loadmap();
    p.dialogs().verify();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(folderFiles(game.path()), before);
    EXPECT_EQ(fileBytes(backup), QByteArray("an older backup of another ADDON.GRP"));
    EXPECT_EQ(p.ctx().launchCycle().OriginalGroupFileLocation, QString());
}

// When the original cannot be put back (the disk is full, which stops root
// as well), the player is told where it is kept, and it stays there.
TEST_F(GameLaunch, AnOriginalThatCannotBePutBackIsNamedAndKept)
{
    start();
    options().chkGroupLoad->setChecked(false);
    touch(game.file("ADDON.GRP"), "the player's own ADDON.GRP");
    touch(inMaps("ADDON.GRP"), "the add-on's ADDON.GRP");
    const QString backup = p.programPath("Depends/ADDON.GRP");
    select(inMaps("ADDON.GRP"));
    p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                              Msg::Ok);
    p.dialogs().expectMessageContaining("Replace it? It will be Backed up first to:", "Launching Group File.",
                                        Msg::Yes);
    p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
        p.dialogs().expectMessage("Do You Wish to Remove The Group File That Was Copied\r\n"
                                  "to The Duke Nukem Folder Prior To Playing The Game?",
                                  "Finished With Group File.", Msg::Yes);
        p.dialogs().expectMessageWith([&](const MessageRequest &r) {
            EXPECT_TRUE(r.text.startsWith("Could not Put Back the Original ADDON.GRP in the Duke Nukem Folder... "
                                          "It is Kept at:\r\n" +
                                          backup + "\r\n"))
                << r.text.toStdString();
            EXPECT_EQ(r.title.toStdString(), "Restore Error");
            return Msg::Ok;
        });
        const FileSizeLimit full(16);
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(fileBytes(backup), QByteArray("the player's own ADDON.GRP"));
    EXPECT_EQ(fileBytes(inMaps("ADDON.GRP")), QByteArray("the add-on's ADDON.GRP"));
    // The log still names the original, for the restore offered at the next
    // start.
    const DependantLog::Reading left =
        DependantLog::read(QString::fromLatin1(fileBytes(p.programPath("Depend.dat"))), p.ctx().buffer().lad());
    ASSERT_TRUE(left.ok);
    EXPECT_EQ(left.log.backups, QList<LoggedFile>({{"ADDON.GRP", "26"}}));
    expectAtRest();
}

// A saved game replacing one of the game folder's slots after the player's
// OK: the slot's old save is backed up first, and stays backed up after the
// game (the game may have saved into that slot since).
TEST_F(GameLaunch, ASavedGameThatReplacesASlotBacksTheOldSaveUp)
{
    start();
    newSaveForSlot3("the old save in slot 3");
    expectGameWait();
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(fileBytes(game.file("GAME3.SAV")), QByteArray("the new save"));
    EXPECT_EQ(fileBytes(p.programPath("Depends/GAME3.SAV")), QByteArray("the old save in slot 3"));
}

// A second save loaded into the same slot: the backup of the first
// replaced save is kept in Depends; the slot's save now differs from it (the
// game wrote there), so the older backup goes to the trash to make room and
// the slot's save is backed up in its place. Nothing is lost, and the
// launch goes on instead of stopping at every later load of that slot.
TEST_F(GameLaunch, ASecondSaveIntoTheSameSlotMovesTheOlderBackupToTheTrash)
{
    start();
    touch(p.programPath("Depends/GAME3.SAV"), "the save a first load replaced");
    newSaveForSlot3("the game's own save in slot 3");
    expectGameWait();
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(fileBytes(game.file("GAME3.SAV")), QByteArray("the new save"));
    EXPECT_EQ(fileBytes(p.programPath("Depends/GAME3.SAV")), QByteArray("the game's own save in slot 3"));
    EXPECT_EQ(fileBytes(p.scratch("data/Trash/files/GAME3.SAV")), QByteArray("the save a first load replaced"));
}

// While a dependant log is left (offered first, and closed without an
// answer), a backup it may name is not moved: the launch stops as for a
// group file and the files stay as they were.
TEST_F(GameLaunch, AnOlderSaveBackupStaysWhileADependantLogIsLeft)
{
    start();
    touch(p.programPath("Depends/GAME3.SAV"), "the save a first load replaced");
    DependantLog left;
    left.played = inMaps("SAVES.MAP");
    left.playedOn = QStringLiteral("14 Dec 2026 12:00:00");
    left.backups << LoggedFile{"GAME3.SAV", "30"};
    touch(p.programPath("Depend.dat"), left.lines(p.programFolder()).join("\r\n").toLatin1() + "\r\n");
    p.dialogs().expectModal("FrmDependantsData");
    newSaveForSlot3("the game's own save in slot 3");
    p.dialogs().expectBox("Cannot Back up " + game.file("GAME3.SAV") + "... " + p.programPath("Depends/GAME3.SAV") +
                              " is already there. Nothing was Copied.",
                          "Copying GAME3.SAV To Duke Folder", Msg::OkOnly, Msg::Exclamation, Msg::Ok);
    main().loadmap();
    p.dialogs().verify();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(fileBytes(game.file("GAME3.SAV")), QByteArray("the game's own save in slot 3"));
    EXPECT_EQ(fileBytes(p.programPath("Depends/GAME3.SAV")), QByteArray("the save a first load replaced"));
}

TEST_F(GameLaunch, ADemoReplacesOneInTheGameFolderOnlyAfterYes)
{
    start();
    touch(game.file("DEMO1.DMO"), "the old demo");
    QFile::setPermissions(game.file("DEMO1.DMO"), QFileDevice::ReadOwner);
    touch(inMaps("DEMO1.DMO"), "the new demo");
    const QString question = "The Demo File will Be Copied To The Duke Folder...\r\n\r\n"
                             "             Overwrite Existing Demo File";
    select(inMaps("DEMO1.DMO"));
    p.dialogs().expectBox(question, "Copying DEMO1.DMO To Duke Folder", Msg::YesNo, Msg::Information, Msg::No);
    main().loadmap();
    EXPECT_EQ(fileBytes(game.file("DEMO1.DMO")), QByteArray("the old demo"));
    EXPECT_TRUE(p.processes().starts.isEmpty());

    p.dialogs().expectBox(question, "Copying DEMO1.DMO To Duke Folder", Msg::YesNo, Msg::Information, Msg::Yes);
    expectGameWait();
    main().loadmap();
    EXPECT_EQ(fileBytes(game.file("DEMO1.DMO")), QByteArray("the new demo"));
    EXPECT_EQ(main().umdi->text(), game.path());
}

// A demo that cannot be copied into the game folder (the disk is full there,
// which stops root as well as anybody) is told, and the game folder's own
// demo stays as it was.
TEST_F(GameLaunch, ADemoThatCannotBeCopiedIsToldAndTheOldOneStays)
{
    start();
    touch(game.file("DEMO1.DMO"), "the old demo");
    touch(inMaps("DEMO1.DMO"), QByteArray(64 * 1024, 'n')); // longer than the disk takes
    select(inMaps("DEMO1.DMO"));
    p.dialogs().expectBox("The Demo File will Be Copied To The Duke Folder...\r\n\r\n"
                          "             Overwrite Existing Demo File",
                          "Copying DEMO1.DMO To Duke Folder", Msg::YesNo, Msg::Information, Msg::Yes);
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.text.startsWith("Could not Copy The Demo File Over... ")) << r.text.toStdString();
        EXPECT_EQ(r.title.toStdString(), "Copy Error");
        return Msg::Ok;
    });
    {
        const FileSizeLimit full(16 * 1024);
        main().loadmap();
    }
    p.dialogs().verify();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(fileBytes(game.file("DEMO1.DMO")), QByteArray("the old demo"));
    EXPECT_EQ(QDir(game.path()).entryList({"*.kiv-*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFile::exists(p.programPath("Depends/DEMO1.DMO")));
}

TEST_F(GameLaunch, AnAbandonedPreparationStartsNothingAndLeavesNothingDisplaced)
{
    p.system().systemKeys = true;
    touch(game.file("GAME.CON"), "the game's own GAME.CON");
    touch(game.file("USER.CON"), "the game's own USER.CON");
    start();
    const QMap<QString, QByteArray> before = folderFiles(game.path());
    touch(inMaps("mine/GAME.CON"), "the map's GAME.CON");
    mapWithDependants("DEP", {"mine\\GAME.CON"});
    const QByteArray props = fileBytes(inMaps("DEP.kmp"));

    // The edit box emptied: no history row, no count, nothing copied.
    main().mnueditls->trigger();
    select(inMaps("DEP.MAP"));
    p.dialogs().expectInput("The New Launch String will Load Immediately...\r\n\r\n"
                            "NOTE: It is not Recommended to Change the File that is about to Load.",
                            QString());
    main().loadmap();
    EXPECT_TRUE(history().isEmpty());
    EXPECT_EQ(fileBytes(inMaps("DEP.kmp")), props);
    EXPECT_EQ(folderFiles(game.path()), before);
    main().mnueditls->trigger();

    // The GAME.CON of the game options is missing once the dependants are
    // copied and the keys are off: the keys come back on and the copies are
    // offered back.
    options().dskeys1->setChecked(true);
    p.ctx().frmDukeOptions().GameCon->setText(game.file("GONE.CON"));
    p.dialogs().expectMessageWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.title, game.file("GONE.CON") + " Does not Exists.") << r.text.toStdString();
        return Msg::Ok;
    });
    p.dialogs().expectBox("KIV will now restore the Dependant Files already Backed up...", "Dependant Files",
                          Msg::OkOnly, Msg::Information);
    p.dialogs().expectModal("FrmRestore", [&](QWidget &w) {
        EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the map's GAME.CON"));
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().loadmap();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(p.system().systemKeyCalls, (QList<bool>{true, false}));
    EXPECT_EQ(folderFiles(game.path()), before);
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
    EXPECT_TRUE(p.ctx().buffer().tmp2.isEmpty());
}

TEST_F(GameLaunch, AStartThatFailsPutsEverythingBack)
{
    p.system().systemKeys = true;
    touch(game.file("GAME.CON"), "the game's own GAME.CON");
    start();
    const QMap<QString, QByteArray> before = folderFiles(game.path());
    touch(inMaps("GAME.CON"), "the map's GAME.CON");
    mapWithDependants("DEP", {"GAME.CON"});
    options().dskeys1->setChecked(true);
    select(inMaps("DEP.MAP"));
    p.processes().failWith = KivError(ErrNo::FileNotFound, QStringLiteral("File not found"));
    p.dialogs().expectBox("Cannot Load The File... \r\nDUKE3D.EXE -MAP " + inMaps("DEP.MAP") + "\r\nFile not found",
                          "Load Error 53", Msg::OkOnly, Msg::Exclamation);
    p.dialogs().expectBox("KIV will now restore the Dependant Files already Backed up...", "Dependant Files",
                          Msg::OkOnly, Msg::Information);
    p.dialogs().expectModal("FrmRestore", [](QWidget &w) { w.findChild<QPushButton *>("Command1")->click(); });
    main().loadmap();
    EXPECT_EQ(folderFiles(game.path()), before);
    EXPECT_EQ(p.system().systemKeyCalls, (QList<bool>{true, false}));
    expectAtRest();
}

// A restore that empties the selected file name leaves no name for the group
// file's copy: the game folder itself is never offered for removal.
TEST_F(GameLaunch, AFailedGroupFileStartWhoseRestoreEmptiesTheSelectionKeepsTheGameFolder)
{
    touch(game.file("GAME.CON"), "the game's own GAME.CON");
    start();
    touch(inMaps("GAME.CON"), "the group's GAME.CON");
    touch(inMaps("ADDON.kgp"), "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 0\r\n"
                               "Last Loaded = Never\r\nDuke Options = 0\r\nSingle Player = 0\r\n"
                               "Duke Match = 0\r\nCooperative = 0\r\nRating = 1\r\nDesign = 0\r\n"
                               "Difficultness = 0\r\nMap Size = 0\r\nDescription = \r\n\r\n"
                               "###End Description\r\nDependants = 1\r\nFile 0 = GAME.CON\r\n<< END OF FILE >>\r\n");
    select(inMaps("ADDON.GRP"));
    p.processes().failWith = KivError(ErrNo::FileNotFound, QStringLiteral("File not found"));
    p.dialogs().expectBox("If the Duke Nukem 3D Episode to Play Menu does not \r\n"
                          "List This Group File, You will need to try Each Default \r\n"
                          "Episode Until you find the one that start this Group File...\r\n\r\n"
                          "(You may Disable this Message in The Program Option Page)",
                          "Loading Group File", Msg::OkOnly, Msg::Information);
    p.dialogs().expectBox("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                          Msg::OkCancel, Msg::Information, Msg::Ok);
    p.dialogs().expectBox("Cannot Load The File... \r\nDUKE3D.EXE /gADDON.GRP\r\nFile not found", "Load Error 53",
                          Msg::OkOnly, Msg::Exclamation);
    p.dialogs().expectBox("KIV will now restore the Dependant Files already Backed up...", "Dependant Files",
                          Msg::OkOnly, Msg::Information);
    p.dialogs().expectModal("FrmRestore", [](QWidget &w) { w.findChild<QPushButton *>("Command1")->click(); });
    main().loadmap();
    p.dialogs().verify();
    EXPECT_EQ(main().umfi->text(), QString()); // the restore's Yes empties it
    ASSERT_TRUE(QFileInfo(game.path()).isDir());
    EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the game's own GAME.CON"));
    EXPECT_TRUE(QFile::exists(game.file("DUKE3D.EXE")));
    EXPECT_TRUE(QFile::exists(inMaps("ADDON.GRP")));
    expectAtRest();
}

TEST_F(GameLaunch, DependantsStandInTheGameFolderDuringTheGameAndGoAfterYes)
{
    touch(game.file("GAME.CON"), "the game's own GAME.CON");
    start();
    const QMap<QString, QByteArray> before = folderFiles(game.path());
    touch(inMaps("GAME.CON"), "the map's GAME.CON");
    touch(inMaps("TILES020.ART"), "the map's tiles");
    mapWithDependants("DEP", {"TILES020.ART", "GAME.CON"});
    select(inMaps("DEP.MAP"));
    p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
        EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the map's GAME.CON"));
        EXPECT_EQ(fileBytes(game.file("TILES020.ART")), QByteArray("the map's tiles"));
        EXPECT_EQ(fileBytes(p.programPath("Depends/GAME.CON")), QByteArray("the game's own GAME.CON"));
        p.dialogs().expectModal("FrmRestore", [&](QWidget &restore) {
            auto *list = restore.findChild<QListWidget *>("List1");
            QStringList rows;
            for (int i = 0; i < list->count(); ++i)
                rows << list->item(i)->text();
            EXPECT_EQ(rows, (QStringList{"Existing Files Backed up:", game.file("GAME.CON"), "",
                                         "Files Copied to The Duke Nukem Folder:", "GAME.CON", "TILES020.ART"}));
            restore.findChild<QPushButton *>("Command1")->click();
        });
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().loadmap();
    EXPECT_EQ(folderFiles(game.path()), before);
    EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
    EXPECT_EQ(main().umfi->text(), QString()); // Yes empties the selected file name
    EXPECT_TRUE(fileBytes(inMaps("DEP.kmp")).contains("\r\nTimes Loaded = 1\r\n"));
}

TEST_F(GameLaunch, ThePlainGameLeavesTheSelectedMapAlone)
{
    touch(game.file("GAME.CON"), "the game's own GAME.CON");
    start();
    touch(inMaps("GAME.CON"), "the map's GAME.CON");
    mapWithDependants("DEP", {"GAME.CON"});
    const QByteArray props = fileBytes(inMaps("DEP.kmp"));
    select(inMaps("DEP.MAP"));
    ASSERT_TRUE(p.ctx().frmProperties().chkdfe->isChecked());
    p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
        EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the game's own GAME.CON"));
        w.findChild<QPushButton *>("Command1")->click();
    });
    main().loadduke->trigger();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts.at(0).commandLine, QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(fileBytes(inMaps("DEP.kmp")), props);
    EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
    EXPECT_TRUE(p.system().pauses.isEmpty()); // the plain game waits at once
    EXPECT_EQ(history().size(), 1);
    expectAtRest();

    // A missing game program is told with its path, and nothing starts.
    options().pdf->setText(game.file("GONE.EXE"));
    p.dialogs().expectBox("Cannot Find the Duke3D Program... Check The location in the Program Options Page",
                          game.file("GONE.EXE"), Msg::OkOnly, Msg::Exclamation);
    main().loadduke->trigger();
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(history().size(), 1);
    EXPECT_FALSE(p.ctx().launchCycle().DukeFail);
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
}

TEST_F(GameLaunch, ExitAfterLaunchEndsTheProgramRightAfterTheStart)
{
    start();
    // The box's own notice, whatever the batch options.
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.title.startsWith("Deactivating Re-Open Feature")) << r.title.toStdString();
        return Msg::Ok;
    });
    p.ctx().state().Loading = true; // and no other
    options().exital->setChecked(true);
    p.ctx().state().Loading = false;
    select(inMaps("E1L1.MAP"));
    main().loadmap(); // no wait dialog is expected
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_TRUE(p.ctx().programEnded());
}

// The program ends right after the start, so no clean-up takes a copied
// group file out: the dependant log names it, with the game-folder file it
// replaced, and its restore at the next start leaves the game folder as it
// was.
TEST_F(GameLaunch, AGroupFileCopiedForAProgramThatExitsIsLeftToTheLogsRestore)
{
    start();
    options().chkGroupLoad->setChecked(false);
    p.dialogs().expectMessageWith([](const MessageRequest &) { return Msg::Ok; }); // the box's own notice
    p.ctx().state().Loading = true;
    options().exital->setChecked(true);
    p.ctx().state().Loading = false;
    const QString log = p.programPath("Depend.dat");
    const QString backup = p.programPath("Depends/ADDON.GRP");
    touch(game.file("ADDON.GRP"), "the player's own ADDON.GRP");
    touch(inMaps("ADDON.GRP"), "the add-on's ADDON.GRP");
    const QMap<QString, QByteArray> before = folderFiles(game.path());
    select(inMaps("ADDON.GRP"));
    p.dialogs().expectMessage("KIV Must Copy The Group File to The Duke Nukem Folder First...", "Launching Group File.",
                              Msg::Ok);
    p.dialogs().expectBox("The Duke Nukem Folder already holds a File named ADDON.GRP...\r\nReplace it? It will be "
                          "Backed up first to:\r\n" +
                              backup,
                          "Launching Group File.", Msg::YesNo, Msg::Exclamation, Msg::Yes);
    main().loadmap();
    p.dialogs().verify();
    ASSERT_TRUE(p.ctx().programEnded());
    EXPECT_EQ(fileBytes(game.file("ADDON.GRP")), QByteArray("the add-on's ADDON.GRP"));

    const DependantLog::Reading reading =
        DependantLog::read(QString::fromLatin1(fileBytes(log)), p.ctx().buffer().lad());
    ASSERT_TRUE(reading.ok);
    EXPECT_TRUE(reading.log.exitAfterLaunch);
    EXPECT_EQ(reading.log.copies, QList<LoggedFile>({{inMaps("ADDON.GRP"), "22"}}));
    EXPECT_EQ(reading.log.backups, QList<LoggedFile>({{"ADDON.GRP", "26"}}));
    const Dependants::RestoreReport report = Dependants::restoreFromLog(
        reading.log, game.path(), p.ctx().buffer().lad(), log, p.ctx().dialogs(), p.ctx().files());
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(folderFiles(game.path()), before);
    EXPECT_EQ(fileBytes(inMaps("ADDON.GRP")), QByteArray("the add-on's ADDON.GRP"));
    EXPECT_FALSE(QFile::exists(log));
}

// A launch whose property file could not be read counts nothing: the dialog
// holds defaults, and an automatic save would put them over the file.
TEST_F(GameLaunch, AnUnreadablePropertyFileIsToldAndNeverWrittenOver)
{
    start();
    touch(inMaps("BAD.MAP"));
    touch(inMaps("BAD.kmp"), "!! KIV DATA FILE V1.55\r\nTimes Loaded = 5\r\n");
    const QString damaged = "Cannot Read the Properties Data for this File... Error ( 62)\r\n"
                            "The File may be Damaged. The Default Values are Shown in its Place.";
    p.dialogs().expectBox(damaged, inMaps("BAD.kmp"), Msg::OkOnly, Msg::Exclamation);
    select(inMaps("BAD.MAP"));
    p.dialogs().expectBox(damaged, inMaps("BAD.kmp"), Msg::OkOnly, Msg::Exclamation);
    expectGameWait();
    main().loadmap();
    EXPECT_EQ(fileBytes(inMaps("BAD.kmp")), QByteArray("!! KIV DATA FILE V1.55\r\nTimes Loaded = 5\r\n"));
    EXPECT_EQ(p.processes().starts.size(), 1);
}

// A property file that cannot be written during a launch is told, keeps
// what it held, and the launch goes on.
TEST_F(GameLaunch, APropertyFileThatCannotBeWrittenIsToldAndTheLaunchGoesOn)
{
    start();
    touch(inMaps("ro/LOCK.MAP"));
    touch(inMaps("ro/LOCK.kmp"), e1l1Props);
    ReadOnlyFolder readOnly(inMaps("ro"));
    if (!readOnly.effective())
        GTEST_SKIP() << "no folder can be made read-only here";
    select(inMaps("ro/LOCK.MAP"));
    p.dialogs().expectBox("KIV is unable to Save the Data to the Destination Path...", inMaps("ro/LOCK.kmp"),
                          Msg::OkOnly, Msg::Exclamation);
    expectGameWait();
    main().loadmap();
    EXPECT_EQ(fileBytes(inMaps("ro/LOCK.kmp")), QByteArray(e1l1Props));
    EXPECT_EQ(p.processes().starts.size(), 1);
}

// The properties' Ok writes the count as its label shows it; a launch
// writes the count it raised.
TEST_F(GameLaunch, OkAndALaunchWriteTheCountInTheirOwnForms)
{
    start();
    select(inMaps("E1L1.MAP"));
    p.dialogs().expectModal("FrmProperties", [](QWidget &w) { w.findChild<QPushButton *>("ok")->click(); });
    main().PreLoadProps();
    EXPECT_TRUE(fileBytes(inMaps("E1L1.KMP")).contains("\r\nTimes Loaded =  2\r\n"));
    EXPECT_EQ(p.ctx().frmProperties().windowTitle(), QStringLiteral("Properties - E1L1.MAP"));
    EXPECT_EQ(p.ctx().frmProperties().tar->text(), inMaps("E1L1.MAP"));
    expectGameWait();
    main().loadmap();
    const QByteArray written = fileBytes(inMaps("E1L1.KMP"));
    EXPECT_TRUE(written.contains("\r\nTimes Loaded = 3\r\n")) << written.constData();
    // An empty description shows, and is saved as, the placeholder; read
    // back it ends in a line break, which the launch's save keeps.
    EXPECT_TRUE(
        written.endsWith("Design = 4\r\nDifficultness = 3\r\nMap Size = 2\r\nDescription = \r\n"
                         "Custom Description:\r\n\r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n"))
        << written.constData();
}

// Recording is switched off by the clean-up after a recorded game; a record
// state that is neither "0" nor "1" is left alone.
TEST_F(GameLaunch, TheCleanUpEndsRecordingAndAStrayRecordStateIsLeftAlone)
{
    start();
    select(inMaps("E1L1.MAP"));
    main().SRecord();
    EXPECT_EQ(main().ls->text(), "DUKE3D.EXE /r -MAP " + inMaps("E1L1.MAP"));
    expectGameWait();
    main().loadmap();
    EXPECT_EQ(p.processes().starts.at(0).commandLine, "DUKE3D.EXE /r -MAP " + inMaps("E1L1.MAP"));
    EXPECT_EQ(p.ctx().buffer().sb2, QStringLiteral("0"));
    EXPECT_EQ(p.ctx().buffer().rec, QString());
    EXPECT_FALSE(main().record->isChecked());

    p.ctx().buffer().sb2 = QStringLiteral("2");
    main().ls->setText(QStringLiteral("as it was"));
    main().SRecord();
    EXPECT_EQ(p.ctx().buffer().rec, QString());
    EXPECT_EQ(main().ls->text(), QStringLiteral("as it was"));
}

// What DOS cannot name is refused before anything starts.
TEST_F(GameLaunch, AMapWithoutADosNameIsRefusedForADosGame)
{
    ASSERT_TRUE(FakeDosProgram::write(game.file("DUKE3D.EXE")));
    start();
    options().cvno->setCurrentIndex(4);
    options().chkGroupLoad->setChecked(false);
    // A demo or group file from elsewhere is refused before it is copied:
    // nothing is asked and the game folder stays as it was.
    const struct {
        const char *file;
        bool copied; // the file the game would be given is its copy in the game folder
    } cases[] = {{"my level.map", false}, {"my demo.dmo", true}, {"my addon.grp", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        touch(inMaps(c.file), "a file without a DOS name");
        const QMap<QString, QByteArray> before = folderFiles(game.path());
        select(inMaps(c.file));
        EXPECT_EQ(main().shortumdf->text(), QString());
        const QString unreachable = c.copied ? game.file(c.file) : inMaps(c.file);
        p.dialogs().expectMessageWith([&](const MessageRequest &r) {
            EXPECT_EQ(r.text, "DOS programs cannot reach " + unreachable +
                                  ": every name in its path must be a DOS name of up to 8 letters or digits with an "
                                  "extension of up to 3 (such as DUKE3D.CFG), without blanks. Rename it, or choose "
                                  "another file.");
            EXPECT_EQ(r.title.toStdString(), "Load Error");
            return Msg::Ok;
        });
        main().loadmap();
        p.dialogs().verify();
        EXPECT_TRUE(p.processes().starts.isEmpty());
        EXPECT_EQ(folderFiles(game.path()), before);
    }
}

// The selection's option set goes onto the game options page, and the
// player-name command opens the player-name dialog with its presets.
TEST_F(GameLaunch, TheMapsOptionSetAndThePlayerNameCommand)
{
    p.store("SavedConfig 03", "Description", "Three");
    p.store("Names", "10", "Zed");
    start();
    touch(inMaps("SET.MAP"));
    touch(inMaps("SET.kmp"), QByteArray(e1l1Props).replace("Duke Options = 0", "Duke Options = 3"));
    select(inMaps("SET.MAP"));
    ASSERT_EQ(p.ctx().frmProperties().cmbdoptions->currentText(), QStringLiteral("Three"));
    // The set holds nothing but its description: applying it stops at the
    // first value it lacks, and asks (the set's own tests cover the values).
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.text.startsWith("The Duke Options Settings for The Map specified in the Maps"))
            << r.text.toStdString();
        return Msg::No;
    });
    main().mapdoptions();
    EXPECT_EQ(p.ctx().state().SaveConfig, QStringLiteral("SavedConfig 03"));

    int shown = 0;
    for (int i = 0; i < 2; ++i)
        p.dialogs().expectModal("FrmPlayer", [&](QWidget &w) {
            ++shown;
            EXPECT_EQ(static_cast<FrmPlayer &>(w).List1->count(), 1);
        });
    main().cplayer->trigger();
    main().sw4->click();
    EXPECT_EQ(shown, 2);
}

} // namespace
