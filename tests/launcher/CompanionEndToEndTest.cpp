// The setup program and a game that takes screenshots, started from the main
// window in a real, headless DOSBox through Kiv's own runner. Each test waits
// for the runner (and so DOSBox) to end, and ends it if it does not.

#include "launcher/CompanionFixture.h"
#include "launcher/FrmShotRequest.h"
#include "platform/ProcessStarter.h"
#include "support/EnvironmentValue.h"
#include "support/FakeDosProgram.h"
#include "support/ProcessEnd.h"
#include "support/ShotsDosProgram.h"

#include <QAction>
#include <QListWidget>
#include <QStandardPaths>

namespace {

class CompanionEndToEnd : public CompanionFixture {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dosbox")).isEmpty())
            GTEST_SKIP() << "dosbox is not installed (Debian's dosbox package): the DOS programs cannot run";
        ASSERT_TRUE(QFileInfo(QStringLiteral(KIV_DOS_RUNNER_FILE)).isExecutable());
        ASSERT_TRUE(home.isValid());
        host.setDosView([this] { return p.ctx().dosView(); });
        p.processes().passTo = &host;
        p.store("Program Options", "Batch File Pause", "0");
        p.store("Program Options", "Pause After", "0");
        // The launch is prepared now; the game writes its screenshots seconds later.
        p.system().clock = QDateTime::currentDateTime();
    }

    // The wait for the game, confirmed once DOSBox has ended.
    void confirmOnceEnded(const std::function<void()> &check = {})
    {
        p.dialogs().expectModal("FrmWaiting", [this, check](QWidget &w) {
            EXPECT_TRUE(ends.awaitEnd(host.lastProcessId())) << "DOSBox did not end within a minute";
            if (check)
                check();
            w.findChild<QPushButton *>("Command1")->click();
        });
    }

    // The game folder's own files, less the maps folder that lies in it.
    QMap<QString, QByteArray> gameFiles() const
    {
        QMap<QString, QByteArray> files = folderFiles(game.path());
        files.removeIf([](const auto &file) { return file.key().startsWith(QLatin1String("MAPS/")); });
        return files;
    }

    QTemporaryDir home;
    HostProcessStarter host{QStringLiteral(KIV_DOS_RUNNER_FILE), QStringLiteral("dosbox")};
    ProcessEnd ends;
    EnvironmentValue video{"SDL_VIDEODRIVER", "dummy"};
    EnvironmentValue audio{"SDL_AUDIODRIVER", "dummy"};
    EnvironmentValue ownHome{"HOME", home.path().toLocal8Bit()};
    EnvironmentValue noNamedRunner{"KIV_DOS_RUNNER", QByteArray()};
};

TEST_F(CompanionEndToEnd, TheSetupProgramGetsTheMapsDosFormAndTheLaunchIsCleanedUpAfterTheWait)
{
    ASSERT_TRUE(FakeDosProgram::write(game.file("SETUP.EXE")));
    open();
    click(main().ListView1, dosMap("E1L1.MAP"));
    p.dialogs().expectMessageWith([](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Loading Setup");
        return Msg::Yes;
    });
    confirmOnceEnded([this] { EXPECT_EQ(fileBytes(game.file("TAIL.TXT")), " -MAP C:\\MAPS\\E1L1.MAP"); });
    main().mloadsetup->trigger();
    p.dialogs().verify();
    EXPECT_TRUE(fileBytes(dosMap("E1L1.KMP")).contains("\r\nTimes Loaded = 1\r\n"));
    EXPECT_FALSE(p.ctx().launchCycle().DukeLoading);
}

TEST_F(CompanionEndToEnd, ScreenshotsTakenDuringTheGameAreOfferedAfterItAndMovedToTheMapsFolder)
{
    ASSERT_TRUE(ShotsDosProgram::write(game.file("DUKE3D.EXE")));
    open();
    const QMap<QString, QByteArray> before = gameFiles();
    confirmOnceEnded();
    p.dialogs().expectModal("FrmShotRequest", [this](QWidget &w) {
        auto &d = static_cast<FrmShotRequest &>(w);
        ASSERT_EQ(d.List1->count(), 2);
        EXPECT_EQ(d.List1->item(0)->text(), "duke0000.pcx");
        EXPECT_EQ(d.List1->item(1)->text(), "duke0001.tga");
        EXPECT_EQ(d.Text1->text(), dosMap(QString()).chopped(1));
        d.Command2->click();
    });
    doubleClick(main().ListView1, dosMap("E1L1.MAP"));
    p.dialogs().verify();
    EXPECT_EQ(fileBytes(dosMap("Duke0000.pcx")), "shot");
    EXPECT_EQ(fileBytes(dosMap("Duke0001.tga")), "shot");
    EXPECT_EQ(gameFiles(), before);
}

} // namespace
