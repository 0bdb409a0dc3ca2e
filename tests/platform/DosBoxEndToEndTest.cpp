// DOS programs through Kiv's own runner in a real, headless DOSBox: a real DOS
// program (FakeDosProgram) records what it receives.

#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "gameoptions/SwitchStrings.h"
#include "platform/DosView.h"
#include "platform/ProcessStarter.h"
#include "support/EnvironmentValue.h"
#include "support/FakeDosProgram.h"
#include "support/FakeGameFolder.h"
#include "support/WatchedProcessStarter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a file holds once it holds what is expected, or after a minute.
QByteArray awaitFile(const QString &path, const std::function<bool(const QByteArray &)> &done)
{
    QElapsedTimer waited;
    waited.start();
    QByteArray bytes;
    while (waited.elapsed() < 60000) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && done(bytes = f.readAll()))
            return bytes;
        QThread::msleep(50);
    }
    return QFile::exists(path) ? bytes : QByteArray("<no file>");
}

QByteArray awaitBytes(const QString &path, const QByteArray &expected)
{
    return awaitFile(path, [&](const QByteArray &bytes) { return bytes == expected; });
}

class DosBoxEndToEnd : public ::testing::Test {
public:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dosbox")).isEmpty())
            GTEST_SKIP() << "dosbox is not installed (Debian's dosbox package): the DOS programs cannot run";
        ASSERT_TRUE(QFileInfo(QStringLiteral(KIV_DOS_RUNNER_FILE)).isExecutable())
            << "the build installs the runner at " << KIV_DOS_RUNNER_FILE;
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(home.isValid());
        game.withDosProgram(QStringLiteral("FAKEGAME.EXE"));
        QDir().mkpath(kiv.file(QStringLiteral("Data")));
        view.gameFolder = game.path();
        view.programFolder = kiv.path();
        starter.setDosView([this] { return view; });
    }

    QString tailFile() const { return game.file(QStringLiteral("TAIL.TXT")); }
    QString envFile() const { return game.file(QStringLiteral("ENV.TXT")); }

    // The environment block ENV.TXT records, one NAME=value per entry.
    QList<QByteArray> awaitEnvironment()
    {
        const QByteArray block =
            awaitFile(envFile(), [](const QByteArray &bytes) { return bytes.endsWith(QByteArray(2, '\0')); });
        return block.split('\0');
    }

    // A batch file in the game folder copies a file, named by its short form,
    // into the game folder; the copy holds what the file holds.
    void copyThroughDos(const QString &source, const QString &expectedForm, const QByteArray &content)
    {
        const QString form = PathHelpers::GetShortPath(view, source);
        EXPECT_EQ(form, expectedForm);
        const QString copier = game.file(QStringLiteral("GETFILE.BAT"));
        Conv::writeLines8(
            copier, {QStringLiteral("@echo off"), QStringLiteral("COPY ") + form + QStringLiteral(" C:\\GOT.DAT")});
        QFile::remove(game.file(QStringLiteral("GOT.DAT")));
        starter.startProgram(copier, {}, game.path(), WindowStyle::Minimized, QString());
        EXPECT_EQ(awaitBytes(game.file(QStringLiteral("GOT.DAT")), content), content);
    }

    DosTempDir root;
    QTemporaryDir home;
    FakeGameFolder game{root.filePath(QStringLiteral("GAME"))};
    FakeGameFolder kiv{root.filePath(QStringLiteral("KIV"))};
    DosView view;
    // Ends whatever it started when the test ends.
    WatchedProcessStarter starter{QStringLiteral(KIV_DOS_RUNNER_FILE), QStringLiteral("dosbox")};
    // Headless, and away from the player's own DOSBox settings.
    EnvironmentValue video{"SDL_VIDEODRIVER", "dummy"};
    EnvironmentValue audio{"SDL_AUDIODRIVER", "dummy"};
    EnvironmentValue ownHome{"HOME", home.path().toLocal8Bit()};
    EnvironmentValue noNamedRunner{"KIV_DOS_RUNNER", QByteArray()};
};

// A switch string as the builder makes it for a DOS game, a path on D:, and
// a Latin-1 letter.
QString builtSwitchString(const FakeGameFolder &game, const FakeGameFolder &kiv, const DosView &view)
{
    SwitchInputs in;
    in.pd = game.path();
    in.cvno = 4;
    in.ConfigFile = kiv.file(QStringLiteral("Sets/Coop.cfg"));
    in.GameCon = game.file(QStringLiteral("GAME.CON"));
    in.Optdefault = false;
    in.leet = QStringLiteral("2");
    in.lelt = QStringLiteral("5");
    in.skillcde = 2;
    in.mpco = true;
    in.mprs = 2;
    in.wo = QStringLiteral("3425689071");
    in.newplayer = true;
    in.Text1 = QStringLiteral("J\u00f6rg");
    SwitchBuilder::readGameFolder(in, view);
    return SwitchBuilder::build(in).sww2;
}

// Each case starts DOS programs through the runner and checks what they did.
struct EndToEndCase {
    const char *name;
    std::function<void(DosBoxEndToEnd &)> run;
};

const EndToEndCase cases[] = {
    {"the game receives the switch string byte for byte, double blanks, D: path and Latin-1 letter included",
     [](DosBoxEndToEnd &t) {
         t.kiv.withFile(QStringLiteral("Sets/Coop.cfg"));
         t.game.withFile(QStringLiteral("DUKE3D.CFG")).withFile(QStringLiteral("GAME.CON"));
         const QString sww2 = builtSwitchString(t.game, t.kiv, t.view);
         ASSERT_EQ(sww2.toStdString(), " /setupfile D:\\SETS\\COOP.CFG /l5 /v2 /c2 /t1  /s2 -name J\xc3\xb6rg");
         t.starter.startCommandLine(QStringLiteral("FAKEGAME.EXE") + sww2, t.game.path(), WindowStyle::NormalFocus);
         const QByteArray expected(" /setupfile D:\\SETS\\COOP.CFG /l5 /v2 /c2 /t1  /s2 -name J\xf6rg");
         EXPECT_EQ(awaitBytes(t.tailFile(), expected), expected);
     }},
    {"a batch file in the program folder sets a value and runs the game, which finds it",
     [](DosBoxEndToEnd &t) {
         const QString batch = t.kiv.file(QStringLiteral("Data/KIVTEST.BAT"));
         Conv::writeLines8(batch, {QStringLiteral("@echo off"), QStringLiteral("SET KIVTEST=set by a batch file"),
                                   QStringLiteral("C:\\FAKEGAME.EXE /b  x")});
         t.starter.startProgram(batch, {}, t.game.path(), WindowStyle::Minimized, QString());
         EXPECT_TRUE(t.awaitEnvironment().contains("KIVTEST=set by a batch file"));
         EXPECT_EQ(awaitBytes(t.tailFile(), " /b  x"), QByteArray(" /b  x"));
     }},
    {"a map outside the game folder is reached through E:",
     [](DosBoxEndToEnd &t) {
         FakeGameFolder maps(t.root.filePath(QStringLiteral("MAPS")));
         maps.withFile(QStringLiteral("e1l1.map"), "a map outside the game folder");
         const QString onE =
             QStringLiteral("E:") + t.root.path().toUpper().replace(QLatin1Char('/'), QLatin1Char('\\'));
         t.copyThroughDos(maps.file(QStringLiteral("e1l1.map")), onE + QStringLiteral("\\MAPS\\E1L1.MAP"),
                          "a map outside the game folder");
     }},
    {"a file in the program folder is reached through D:",
     [](DosBoxEndToEnd &t) {
         t.kiv.withFile(QStringLiteral("Data/NOTE.TXT"), "a file of the program folder");
         t.copyThroughDos(t.kiv.file(QStringLiteral("Data/NOTE.TXT")), QStringLiteral("D:\\DATA\\NOTE.TXT"),
                          "a file of the program folder");
     }},
    {"a dosbox.conf of the game folder is the player's own and is used",
     [](DosBoxEndToEnd &t) {
         t.game.withFile(QStringLiteral("DosBox.Conf"), "[autoexec]\nSET KIVCONF=from the game folder\n");
         t.starter.startProgram(t.game.file(QStringLiteral("FAKEGAME.EXE")), {}, t.game.path(),
                                WindowStyle::NormalFocus, QString());
         EXPECT_TRUE(t.awaitEnvironment().contains("KIVCONF=from the game folder"));
         QFile::remove(t.game.file(QStringLiteral("DosBox.Conf")));
     }},
    {"standard output of a DOS program goes to the file named after >",
     [](DosBoxEndToEnd &t) {
         Conv::writeLines8(t.game.file(QStringLiteral("SAY.BAT")),
                           {QStringLiteral("@echo off"), QStringLiteral("echo said in DOS %1")});
         t.starter.startCommandLine(QStringLiteral("SAY.BAT 100% >Capture.txt"), t.game.path(),
                                    WindowStyle::NormalFocus);
         EXPECT_EQ(awaitBytes(t.game.file(QStringLiteral("CAPTURE.TXT")), "said in DOS 100%\r\n"),
                   QByteArray("said in DOS 100%\r\n"));
     }},
    {"a name that is not 8.3 has no DOS form and is refused clearly; nothing runs",
     [](DosBoxEndToEnd &t) {
         const QString program = t.game.file(QStringLiteral("Fake Game.exe"));
         FakeDosProgram::write(program);
         EXPECT_EQ(PathHelpers::GetShortPath(t.view, program), QString());
         try {
             t.starter.startProgram(program, {QStringLiteral("/x")}, t.game.path(), WindowStyle::NormalFocus,
                                    QString());
             ADD_FAILURE() << "started";
         } catch (const StartRefused &refused) {
             EXPECT_EQ(refused.description().toStdString(),
                       QStringLiteral("DOS programs cannot reach %1: every name in its path must be a DOS name of up "
                                      "to 8 letters or digits with an extension of up to 3 (such as DUKE3D.CFG), "
                                      "without blanks. Rename it, or choose another file.")
                           .arg(program)
                           .toStdString());
         }
         QThread::msleep(200);
         EXPECT_FALSE(QFile::exists(t.tailFile()));
     }},
};

TEST_F(DosBoxEndToEnd, ProgramsAndBatchFilesRunInDosBox)
{
    for (const EndToEndCase &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(tailFile());
        QFile::remove(envFile());
        c.run(*this);
        // DOSBox ends when its program does, and the runner with it.
        EXPECT_TRUE(starter.allEnded(60000)) << "DOSBox still runs a minute after its program";
        starter.endAll();
    }
}

} // namespace
