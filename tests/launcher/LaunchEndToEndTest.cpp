// A map launched from the main window runs in a real, headless DOSBox
// through Kiv's own runner: the fake DOS game records the switches it gets,
// its dependants stand in the game folder while it runs, DOSBox ends when the
// game does (waited for with a bound), and once the restore has run the game
// folder is byte for byte as before. Then the same through Shell.bat.

#include "mainwindow/MainWindowFixture.h"
#include "platform/ProcessStarter.h"
#include "support/EnvironmentValue.h"
#include "support/FakeDosProgram.h"
#include "support/FileBytes.h"
#include "support/WatchedProcessStarter.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QThread>

namespace {

// What a file holds once done() accepts it, or after a minute.
QByteArray awaitFile(const QString &path, const std::function<bool(const QByteArray &)> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        const QByteArray bytes = fileBytes(path);
        if (QFile::exists(path) && done(bytes))
            return bytes;
        QThread::msleep(50);
    }
    return QFile::exists(path) ? fileBytes(path) : QByteArray("<no file>");
}

// Every file of a folder and below with its bytes, less the two files the
// fake game itself writes (as a real game writes its saves).
QMap<QString, QByteArray> gameFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (name != QLatin1String("TAIL.TXT") && name != QLatin1String("ENV.TXT"))
            files.insert(name, fileBytes(path));
    }
    return files;
}

class LaunchEndToEnd : public MainWindowFixture {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dosbox")).isEmpty())
            GTEST_SKIP() << "dosbox is not installed (Debian's dosbox package): the DOS game cannot run";
        ASSERT_TRUE(QFileInfo(QStringLiteral(KIV_DOS_RUNNER_FILE)).isExecutable());
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(home.isValid());
        QDir().mkpath(dosMaps);
        // The fixture's game folder, its program a real DOS program.
        game.withDosProgram("DUKE3D.EXE")
            .withFile("GAME.CON", "the game's own GAME.CON")
            .withFile("USER.CON", "the game's own USER.CON");
        touch(dosMaps + "/E1L1.MAP", "the map");
        touch(dosMaps + "/GAME.CON", "the map's GAME.CON");
        touch(dosMaps + "/TILES020.ART", "the map's tiles");
        touch(dosMaps + "/E1L1.KMP",
              "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 0\r\n"
              "Last Loaded = Never\r\nDuke Options = 0\r\nSingle Player = 0\r\nDuke Match = 0\r\n"
              "Cooperative = 0\r\nRating = 1\r\nDesign = 0\r\nDifficultness = 0\r\n"
              "Map Size = 0\r\nDescription = \r\n\r\n###End Description\r\nDependants = 1\r\n"
              "File 0 = GAME.CON\r\nFile 1 = TILES020.ART\r\n<< END OF FILE >>\r\n");
        p.store("Program Options", "Maps Dir", dosMaps);
        p.store("Program Options", "Batch File Pause", "0");
        p.store("Program Options", "Pause After", "0");
        // The recording starter hands every start on to the real one.
        host.setDosView([this] { return p.ctx().dosView(); });
        p.processes().passTo = &host;
    }

    // The double-click on the map, the wait until the game has recorded its
    // switches, and the restore's Yes.
    void launchAndRestore(const QMap<QString, QByteArray> &before)
    {
        QFile::remove(game.file("TAIL.TXT"));
        QFile::remove(game.file("ENV.TXT"));
        p.dialogs().expectModal("FrmWaiting", [&](QWidget &w) {
            const QByteArray tail = awaitFile(game.file("TAIL.TXT"), [](const QByteArray &b) { return !b.isEmpty(); });
            EXPECT_EQ(tail, " -MAP " + mapOnE.toLatin1());
            // The game ran with its dependants in its folder.
            EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the map's GAME.CON"));
            EXPECT_EQ(fileBytes(game.file("TILES020.ART")), QByteArray("the map's tiles"));
            // The game ends by itself, and DOSBox and the runner with it,
            // before the player confirms the wait.
            EXPECT_TRUE(host.allEnded(60000)) << "DOSBox still runs a minute after the game";
            p.dialogs().expectModal("FrmRestore", [&](QWidget &restore) {
                // Still there when the restore asks.
                EXPECT_EQ(fileBytes(game.file("GAME.CON")), QByteArray("the map's GAME.CON"));
                EXPECT_TRUE(QFile::exists(game.file("TILES020.ART")));
                EXPECT_EQ(restore.findChild<QListWidget *>("List1")->count(), 6);
                restore.findChild<QPushButton *>("Command1")->click();
            });
            w.findChild<QPushButton *>("Command1")->click();
        });
        doubleClick(main().ListView1, dosMaps + "/E1L1.MAP");
        p.dialogs().verify();
        // The fake game has ended once it has written its environment.
        awaitFile(game.file("ENV.TXT"), [](const QByteArray &b) { return b.endsWith(QByteArray(2, '\0')); });
        EXPECT_EQ(gameFiles(game.path()), before);
        EXPECT_FALSE(QFile::exists(p.programPath("Depend.dat")));
    }

    DosTempDir root; // every name of its path a DOS name: the maps are reached through E:
    QTemporaryDir home;
    const QString dosMaps = root.filePath("MAPS");
    const QString mapOnE =
        "E:" + dosMaps.toUpper().replace(QLatin1Char('/'), QLatin1Char('\\')) + QStringLiteral("\\E1L1.MAP");
    // Ends whatever it started when the test ends.
    WatchedProcessStarter host{QStringLiteral(KIV_DOS_RUNNER_FILE), QStringLiteral("dosbox")};
    EnvironmentValue video{"SDL_VIDEODRIVER", "dummy"};
    EnvironmentValue audio{"SDL_AUDIODRIVER", "dummy"};
    EnvironmentValue ownHome{"HOME", home.path().toLocal8Bit()};
    EnvironmentValue noNamedRunner{"KIV_DOS_RUNNER", QByteArray()};
};

TEST_F(LaunchEndToEnd, AMapWithDependantsRunsInDosBoxAndTheGameFolderIsAsBeforeAfterTheRestore)
{
    main().load();
    main().show();
    main().activated();
    waitForItems(main().ListView1, 4);
    const QMap<QString, QByteArray> before = gameFiles(game.path());

    click(main().ListView1, dosMaps + "/E1L1.MAP");
    EXPECT_EQ(main().ls->text(), "DUKE3D.EXE -MAP " + mapOnE);
    launchAndRestore(before);
    EXPECT_TRUE(fileBytes(dosMaps + "/E1L1.KMP").contains("\r\nTimes Loaded = 1\r\n"));

    // The same through Shell.bat, which DOSBox's own interpreter runs.
    p.ctx().state().Loading = true; // the box's notices are not what is tested here
    p.ctx().frmOptions().usp->setChecked(true);
    p.ctx().state().Loading = false;
    click(main().ListView1, dosMaps + "/E1L1.MAP");
    launchAndRestore(before);
    const QByteArray batch = fileBytes(p.programPath("Shell.bat"));
    EXPECT_TRUE(batch.contains("\r\nC:\r\ncd C:\\\r\nDUKE3D.EXE -MAP " + mapOnE.toLatin1() + "\r\n"))
        << batch.constData();
    EXPECT_EQ(p.processes().starts.size(), 2);
    EXPECT_EQ(p.processes().starts.at(1).commandLine, p.programPath("Shell.bat"));
}

} // namespace
