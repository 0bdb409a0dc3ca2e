// A dependant log an earlier run left, met by a launch: every launch that
// uses the game folder (the plain game, a map, demo, saved game or group
// file, the setup program, the editor of the game folder) offers it before
// it touches anything, and the start-up's offer half a second after the
// window shows does not ask again.

#include "filedata/DependantLog.h"
#include "filedata/DependantRestore.h"
#include "filedata/Dependants.h"
#include "filedata/FrmDependantsData.h"
#include "frame/Conversions.h"
#include "launcher/CompanionFixture.h"

#include <QAction>
#include <QTimer>
#include <functional>

namespace {

const QByteArray gamesOwn("the game's own GAME.CON");
const QByteArray mapsOwn("the other map's GAME.CON");

class LeftLogFixture : public CompanionFixture {
public:
    using CompanionFixture::dosMap;
    using CompanionFixture::expectGameWait;
    using CompanionFixture::tick;
    using MainWindowFixture::click;

protected:
    LeftLogFixture()
    {
        touch(game.file("GAME.CON"), gamesOwn);
        touch(p.scratch("addons/DEP.MAP"), "a map");
        touch(p.scratch("addons/GAME.CON"), mapsOwn);
        touch(dosMap("GAME3.SAV"), "a save");
    }

    // What a run that ended right after its launch leaves: the other map's
    // GAME.CON in the game folder, the game's own in the backup folder, and
    // the log that names both.
    void leaveALog()
    {
        DependantInputs in;
        in.entries = {QStringLiteral("GAME.CON")};
        in.target = p.scratch("addons/DEP.MAP");
        in.gameFolder = game.path();
        in.programFolder = p.programFolder();
        in.logPath = p.programPath("Depend.dat");
        in.launchedPath = in.target;
        in.gameProgram = QStringLiteral("DUKE3D.EXE");
        in.exitAfterLaunch = true;
        in.now = QDateTime(QDate(2026, 12, 14), QTime(19, 44, 0));
        DependantLists lists;
        ASSERT_TRUE(Dependants::CopyDependants(in, lists, p.dialogs(), p.files()).dependcopysuccess);
        ASSERT_EQ(fileBytes(game.file("GAME.CON")), mapsOwn);
    }

    // The window as a returning player starts it, showing MAPS (with the save).
    void openWithTheSave()
    {
        main().load();
        main().show();
        main().activated();
        waitForItems(main().ListView1, 7);
    }

    // The window shown, with the start-up's offer still to come.
    void openBeforeTheStartUpOffer()
    {
        main().Timer2->setInterval(60 * 60 * 1000);
        openWithTheSave();
        ASSERT_TRUE(main().Timer2->isActive());
    }

    // The start-up's timer fires now, and its tasks run.
    void letTheStartUpOfferCome()
    {
        main().Timer2->setInterval(1);
        QDeadlineTimer deadline(10000);
        while (main().Timer2->isActive() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(main().Timer2->isActive());
    }

    void expectTheOffer(std::function<void(FrmDependantsData &)> answer)
    {
        p.dialogs().expectModal("FrmDependantsData", [this, answer](QWidget &w) {
            // Before anything starts, with the other map's file still there.
            EXPECT_TRUE(p.processes().starts.isEmpty());
            EXPECT_EQ(fileBytes(game.file("GAME.CON")), mapsOwn);
            auto *dialog = qobject_cast<FrmDependantsData *>(&w);
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
    }
};

// One launch: what it asks after the offer, and how it is started.
struct LaunchCase {
    const char *name;
    std::function<void(LeftLogFixture &)> launch;
};

class LeftLogBeforeALaunch : public LeftLogFixture, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LeftLogBeforeALaunch, IsOfferedFirstAndTheStartUpDoesNotOfferItAgain)
{
    leaveALog();
    openBeforeTheStartUpOffer();
    expectTheOffer([this](FrmDependantsData &dialog) {
        dialog.Command1->click();
        EXPECT_EQ(fileBytes(game.file("GAME.CON")), gamesOwn);
    });
    GetParam().launch(*this);
    p.dialogs().verify();
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(fileBytes(game.file("GAME.CON")), gamesOwn);
    EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
    letTheStartUpOfferCome();
    p.dialogs().verify();
}

INSTANTIATE_TEST_SUITE_P(
    Launches, LeftLogBeforeALaunch,
    ::testing::Values(LaunchCase{"plain_game",
                                 [](LeftLogFixture &t) {
                                     t.expectGameWait();
                                     t.main().loadduke->trigger();
                                 }},
                      LaunchCase{"map",
                                 [](LeftLogFixture &t) {
                                     t.click(t.main().ListView1, t.dosMap("E1L1.MAP"));
                                     t.expectGameWait();
                                     t.main().loadmap();
                                 }},
                      LaunchCase{"demo",
                                 [](LeftLogFixture &t) {
                                     t.click(t.main().ListView1, t.dosMap("DEMO1.DMO"));
                                     t.p.dialogs().expectMessage("KIV Must Copy the Demo To The Duke Folder...",
                                                                 "Copying DEMO1.DMO To Duke Folder");
                                     t.expectGameWait();
                                     t.main().loadmap();
                                 }},
                      LaunchCase{"saved_game",
                                 [](LeftLogFixture &t) {
                                     t.click(t.main().ListView1, t.dosMap("GAME3.SAV"));
                                     t.p.dialogs().expectMessage("KIV Must Copy The Saved Game To The Duke Folder...",
                                                                 "Copying GAME3.SAV To Duke Folder", Msg::Ok);
                                     t.expectGameWait();
                                     t.main().loadmap();
                                 }},
                      LaunchCase{"group_file",
                                 [](LeftLogFixture &t) {
                                     t.tick(t.options().chkGroupLoad, false);
                                     t.click(t.main().ListView1, t.dosMap("ADDON.GRP"));
                                     t.p.dialogs().expectMessage(
                                         "KIV Must Copy The Group File to The Duke Nukem Folder First...",
                                         "Launching Group File.", Msg::Ok);
                                     t.p.dialogs().expectModal("FrmWaiting", [&t](QWidget &w) {
                                         t.p.dialogs().expectMessage(
                                             "Do You Wish to Remove The Group File That Was Copied\r\n"
                                             "to The Duke Nukem Folder Prior To Playing The Game?",
                                             "Finished With Group File.", Msg::Yes);
                                         w.findChild<QPushButton *>("Command1")->click();
                                     });
                                     t.main().loadmap();
                                 }},
                      LaunchCase{"setup",
                                 [](LeftLogFixture &t) {
                                     t.tick(t.options().pass, false);
                                     t.main().mloadsetup->trigger();
                                 }},
                      LaunchCase{"editor_alone", [](LeftLogFixture &t) { t.main().loadedit(); }},
                      LaunchCase{"editor_on_a_map",
                                 [](LeftLogFixture &t) {
                                     t.click(t.main().ListView1, t.dosMap("E1L1.MAP"));
                                     t.p.dialogs().expectMessage("Click OK when you have Finished Editing the Map...",
                                                                 "Waiting For Editing to Finish");
                                     t.main().EditMap();
                                 }}),
    [](const auto &info) { return std::string(info.param.name); });

// An editor in a folder of its own reads none of the game folder's files:
// it starts without the offer, and the log stays for the next launch.
TEST_F(LeftLogFixture, AnEditorOutsideTheGameFolderStartsWithoutTheOffer)
{
    leaveALog();
    ASSERT_TRUE(QDir().mkpath(game.file("EDITOR")));
    ASSERT_TRUE(QFile::copy(game.file("BUILD.EXE"), game.file("EDITOR/BUILD.EXE")));
    openBeforeTheStartUpOffer();
    options().medf->setText(game.file("EDITOR/BUILD.EXE"));
    options().med->setText(game.file("EDITOR"));
    main().loadedit();
    p.dialogs().verify();
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts.at(0).workingFolder, game.file("EDITOR"));
    EXPECT_TRUE(QFile::exists(p.programPath("Depend.dat")));
}

// Closed without an answer at the launch, the log stays: the next launch
// offers it again, the start-up's timer never does (by then the game may be
// running on what the log names).
TEST_F(LeftLogFixture, ALogClosedAtALaunchIsOfferedByTheNextLaunchNotByTheStartUp)
{
    leaveALog();
    openBeforeTheStartUpOffer();
    expectTheOffer([](FrmDependantsData &) {});
    expectGameWait();
    main().loadduke->trigger();
    p.dialogs().verify();
    ASSERT_TRUE(QFile::exists(p.programPath("Depend.dat")));
    letTheStartUpOfferCome();
    p.dialogs().verify();

    p.processes().starts.clear();
    expectTheOffer([](FrmDependantsData &dialog) { dialog.Command1->click(); });
    expectGameWait();
    main().loadduke->trigger();
    p.dialogs().verify();
    EXPECT_EQ(fileBytes(game.file("GAME.CON")), gamesOwn);
}

// Answered at start-up, the log is not asked about again by a launch while
// it stands as the answer left it (here the game's own file could not go
// back: a folder stands at its name); once a later copy writes it anew, it
// is offered again.
TEST_F(LeftLogFixture, ALogAnsweredAtStartUpIsNotAskedAboutAgainByALaunch)
{
    leaveALog();
    ASSERT_TRUE(QFile::remove(game.file("GAME.CON")));
    ASSERT_TRUE(QDir().mkpath(game.file("GAME.CON")));
    p.dialogs().expectModal("FrmDependantsData", [&](QWidget &w) {
        p.dialogs().expectMessageWith([](const MessageRequest &r) {
            EXPECT_TRUE(r.text.startsWith("KIV Cannot Restore this Backedup File")) << r.text.toStdString();
            return Msg::Ok;
        });
        p.dialogs().expectMessageContaining("Some Dependant Files could not be Restored.", "Dependant Files");
        auto *dialog = qobject_cast<FrmDependantsData *>(&w);
        ASSERT_NE(dialog, nullptr);
        dialog->Command1->click();
    });
    main().Timer2->setInterval(1);
    openWithTheSave();
    letTheStartUpOfferCome();
    p.dialogs().verify();
    const QByteArray left = fileBytes(p.programPath("Depend.dat"));
    ASSERT_FALSE(left.isEmpty());

    expectGameWait();
    main().loadduke->trigger();
    p.dialogs().verify();
    EXPECT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(fileBytes(p.programPath("Depend.dat")), left);

    // The log written anew (another launch's copy took it over) is offered.
    DependantLog::Reading reading = DependantLog::read(QString::fromLatin1(left), p.programFolder());
    ASSERT_TRUE(reading.ok);
    reading.log.playedOn = QStringLiteral("15 Dec 2026 10:00:00");
    Conv::writeLines8(p.programPath("Depend.dat"), reading.log.lines(p.programFolder()));
    p.dialogs().expectModal("FrmDependantsData");
    expectGameWait();
    main().loadduke->trigger();
    p.dialogs().verify();
}

} // namespace
