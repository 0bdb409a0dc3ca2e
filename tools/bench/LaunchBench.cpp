// The time from the launch command to the game's start, measured against a
// named baseline in the same run: the bare start of the same DOS game through
// Kiv's DOS runner (kiv-dosbox), which is what any launch must pay for DOSBox.
//
// The game is the fake DOS game of the tests (FakeDosProgram): the first
// thing it does is write its command tail to TAIL.TXT, so the file's
// appearance is the game's start. A watcher thread polls for it, so the
// launch's own pause before the wait dialog does not count.
//
// Each round starts the game once each way, in an order that turns from one
// round to the next, so that no way always runs first (on caches another
// warmed, or a clock another raised):
//   bare runner     kiv-dosbox started on the game, to the game's start
//   loadmap         FrmMain::loadmap on a selected map with two dependants
//                   (property file counted, dependants backed up and copied,
//                   history row, switch check), to the game's start
//   loadmap + batch the same through Shell.bat
// Each round gives its own ratios to the bare runner; the figures are the
// medians of the times and of those ratios, with the ratios' spread (the
// middle half of the rounds, and lowest to highest).
#include "app/ProgramWindows.h"
#include "frame/ProgramContext.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/HostDesktop.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SystemInfo.h"
#include "platform/WidgetDialogs.h"
#include "support/FakeDosProgram.h"
#include "Rounds.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

using Rounds::at;
using Rounds::median;

void printRatio(const char *name, const std::vector<double> &ratios)
{
    std::printf("  %-34s %5.2f  (middle half %.2f to %.2f, lowest %.2f, highest %.2f)\n", name, median(ratios),
                at(ratios, 0.25), at(ratios, 0.75), at(ratios, 0), at(ratios, 1));
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Polls for a file from its own thread and keeps the time it appeared at.
class Watch : public QThread {
public:
    Watch(QString path, const QElapsedTimer &clock) : m_path(std::move(path)), m_clock(clock) {}
    std::atomic<qint64> seen{-1};

protected:
    void run() override
    {
        while (seen < 0 && m_clock.elapsed() < 60000) {
            if (QFileInfo(m_path).size() > 0)
                seen = m_clock.elapsed();
            else
                QThread::usleep(500);
        }
    }

private:
    QString m_path;
    const QElapsedTimer &m_clock;
};

// The player's answers: Ok to every message, the wait confirmed once the
// game has started, Yes to the restore.
class BenchDialogs : public WidgetDialogs {
public:
    Watch *watch = nullptr;

    Msg::Answer message(const MessageRequest &request) override
    {
        std::fprintf(stderr, "message: %s | %s\n", qPrintable(request.title), qPrintable(request.text));
        return request.buttons == Msg::YesNo ? Msg::Yes : Msg::Ok;
    }
    void runModal(QWidget &window) override
    {
        if (window.objectName() == QLatin1String("FrmWaiting") && watch)
            watch->wait();
        if (auto *ok = window.findChild<QPushButton *>(QStringLiteral("Command1")))
            ok->click();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    const QString runner =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../Kiv/kiv-dosbox"));

    // Every name of the path a DOS name, so DOS reaches the maps through E:.
    QTemporaryDir root(QStringLiteral("/tmp/KBXXXXXX"));
    const QString game = root.filePath(QStringLiteral("DUKE3D"));
    const QString maps = root.filePath(QStringLiteral("MAPS"));
    const QString programs = root.filePath(QStringLiteral("KIV"));
    QDir().mkpath(programs);
    QDir().mkpath(game);
    QDir().mkpath(programs + QStringLiteral("/Favorites"));
    FakeDosProgram::write(game + QStringLiteral("/DUKE3D.EXE"));
    write(game + QStringLiteral("/DUKE3D.CFG"), "[Setup]\r\nSetupVersion = \"1.5\"\r\n");
    write(game + QStringLiteral("/GAME.CON"), "the game's own GAME.CON");
    write(maps + QStringLiteral("/E1L1.MAP"), "the map");
    write(maps + QStringLiteral("/GAME.CON"), "the map's GAME.CON");
    write(maps + QStringLiteral("/TILES020.ART"), "the map's tiles");
    write(maps + QStringLiteral("/E1L1.KMP"),
          "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 0\r\nLast Loaded = Never\r\n"
          "Duke Options = 0\r\nSingle Player = 0\r\nDuke Match = 0\r\nCooperative = 0\r\nRating = 1\r\n"
          "Design = 0\r\nDifficultness = 0\r\nMap Size = 0\r\nDescription = \r\n\r\n###End Description\r\n"
          "Dependants = 1\r\nFile 0 = GAME.CON\r\nFile 1 = TILES020.ART\r\n<< END OF FILE >>\r\n");

    qputenv("KIV_HOME", programs.toLocal8Bit());
    qunsetenv("KIV_DOS_RUNNER");
    IniSettingsStore settings(root.filePath(QStringLiteral("kiv.ini")));
    const QString app_ = QStringLiteral("KIV");
    settings.write(app_, QStringLiteral("Settings"), QStringLiteral("First Run"), QStringLiteral("1"));
    const QList<QPair<QString, QString>> options{{QStringLiteral("Duke3D Full"), game + QStringLiteral("/DUKE3D.EXE")},
                                                 {QStringLiteral("Version"), QStringLiteral("4")},
                                                 {QStringLiteral("Maps Dir"), maps},
                                                 {QStringLiteral("Batch File Pause"), QStringLiteral("0")},
                                                 {QStringLiteral("Pause After"), QStringLiteral("0")}};
    for (const auto &o : options)
        settings.write(app_, QStringLiteral("Program Options"), o.first, o.second);
    settings.write(app_, QStringLiteral("Duke Options"), QStringLiteral("Config"),
                   game + QStringLiteral("/DUKE3D.CFG"));
    settings.write(app_, QStringLiteral("Duke Options"), QStringLiteral("GameCon File"),
                   game + QStringLiteral("/GAME.CON"));

    BenchDialogs dialogs;
    HostFileOperations files(dialogs, root.filePath(QStringLiteral("Operations")));
    HostProcessStarter processes(runner);
    HostSystemInfo system;
    HostDesktop desktop;
    HostProgramExit exit;
    ProgramContext ctx(Services{settings, dialogs, files, processes, system, desktop, exit, nullptr},
                       ProgramWindows::make);
    FrmMain &main = ctx.frmMain();
    main.load();
    main.show();
    ctx.activate(main);

    const QString tail = game + QStringLiteral("/TAIL.TXT");
    const QString mapOnE = QStringLiteral("E:") + QString(maps).toUpper().replace(QLatin1Char('/'), QLatin1Char('\\')) +
                           QStringLiteral("\\E1L1.MAP");
    processes.setDosView([&ctx] { return ctx.dosView(); });

    // The baseline: the runner alone, as the process layer starts it.
    const auto bareStart = [&] {
        QFile::remove(tail);
        QElapsedTimer clock;
        clock.start();
        Watch watch(tail, clock);
        watch.start();
        processes.startCommandLine(QStringLiteral("DUKE3D.EXE -MAP ") + mapOnE, game, WindowStyle::NormalFocus);
        watch.wait();
        return double(watch.seen);
    };
    const auto launch = [&](bool throughBatch) {
        ctx.state().Loading = true;
        ctx.frmOptions().usp->setChecked(throughBatch);
        ctx.state().Loading = false;
        main.umdi->setText(maps);
        main.umfi->setText(QStringLiteral("E1L1.MAP"));
        main.umdf = maps + QStringLiteral("/E1L1.MAP");
        main.loadpropsreg();
        ctx.frmDukeOptions().MakeCommandLine();
        main.MakeLaunchString();
        QFile::remove(tail);
        QElapsedTimer clock;
        clock.start();
        Watch watch(tail, clock);
        dialogs.watch = &watch;
        watch.start();
        main.loadmap();
        watch.wait();
        dialogs.watch = nullptr;
        return double(watch.seen);
    };

    enum Way { Bare, Launch, Batch };
    std::vector<double> times[3], launchRatios, batchRatios;
    for (int round = 0; round < runs; ++round) {
        double t[3] = {};
        for (int k = 0; k < 3; ++k) {
            const int way = Rounds::sideAt(round, k, 3);
            t[way] = way == Bare ? bareStart() : launch(way == Batch);
            QThread::msleep(1500); // DOSBox ends
        }
        for (int way = 0; way < 3; ++way)
            times[way].push_back(t[way]);
        launchRatios.push_back(t[Launch] / t[Bare]);
        batchRatios.push_back(t[Batch] / t[Bare]);
        std::printf("round %2d: bare %8.1f  loadmap %8.1f  Shell.bat %8.1f ms\n", round + 1, t[Bare], t[Launch],
                    t[Batch]);
    }
    const double b = median(times[Bare]), l = median(times[Launch]), s = median(times[Batch]);
    std::printf("%d rounds, each way once a round, the order turning every round.\n", runs);
    std::printf("Medians, ms from the launch command to the game's start:\n");
    std::printf("  bare runner start (baseline)  %8.1f\n", b);
    std::printf("  loadmap, map with dependants  %8.1f  (%+.1f ms)\n", l, l - b);
    std::printf("  loadmap through Shell.bat     %8.1f  (%+.1f ms)\n", s, s - b);
    std::printf("Ratios to the bare runner start, median of the rounds' own:\n");
    printRatio("loadmap / bare", launchRatios);
    printRatio("loadmap through Shell.bat / bare", batchRatios);
    return 0;
}
