// The main window's copy of a folder of 2,000 files of mixed sizes (about
// 300 MB), measured against a named baseline in the same round: `cp -r` of
// the same folder to the same target followed by `sync`, which is what any
// copy that is on disk when it ends must pay. The two sides take turns going
// first, round by round, so that neither always meets the caches the other
// left. With "cold", every cache of the kernel (pages, folders, file
// entries) is dropped before each side, as after a fresh start (needs root).
//
// Kiv's copy is the real command: the explorer tree's folder, "&Copy File
// to..." from the File menu, the folder picker answered with the target. A
// timer of 2 ms on the window's thread measures how long the command holds
// the event loop before it first runs (the copy's preparation) and the
// longest stall of the event loop while the command runs (the progress
// window shows after 0.5 s).
//
// Figures:
//   Kiv / cp       the median of the rounds' ratios, with their lowest and
//                  highest
//   cp -r + sync   the baseline, ms, median of the rounds
//   Kiv's copy     the command from the menu to its return, ms, median
//   first event    the wait for the window's first event, ms, median
//   longest stall  the longest pause of the window's event loop, ms, median
#include "app/ProgramWindows.h"
#include "frame/ProgramContext.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmMain.h"
#include "platform/FileOperations.h"
#include "platform/HostDesktop.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SystemInfo.h"
#include "platform/WidgetDialogs.h"
#include "Rounds.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Rounds::median;

// The player's answers: the target for the folder picker; any other
// question is a fault of the benchmark.
class BenchDialogs : public WidgetDialogs {
public:
    QString target;

    Msg::Answer message(const MessageRequest &request) override
    {
        std::fprintf(stderr, "unexpected message: %s | %s\n", qPrintable(request.title), qPrintable(request.text));
        return Msg::No;
    }
    QString pickFolder(const QString &, const QString &) override { return target; }
    void runModal(QWidget &) override {}
};

// 2,000 files in ten folders: mostly small maps and texts, some demos and
// saved games, a few large group files; about 300 MB in all.
qint64 makeSource(const QString &folder, int files)
{
    QRandomGenerator random(1996);
    std::vector<qint64> sizes;
    for (int i = 0; i < files; ++i) {
        const int kind = random.bounded(100);
        sizes.push_back(kind < 70   ? random.bounded(1000, 60000)
                        : kind < 95 ? random.bounded(100000, 400000)
                        : kind < 99 ? random.bounded(2000000, 6000000)
                                    : random.bounded(15000000, 25000000));
    }
    qint64 sum = 0;
    for (qint64 s : sizes)
        sum += s;
    const double scale = 300.0e6 / double(sum);
    QByteArray block(1 << 20, '\0');
    for (char &c : block)
        c = char(random.bounded(256));
    qint64 total = 0;
    for (int i = 0; i < files; ++i) {
        const QString sub = QStringLiteral("%1/set%2").arg(folder).arg(i % 10);
        QDir().mkpath(sub);
        QFile f(QStringLiteral("%1/file%2.map").arg(sub).arg(i));
        if (!f.open(QIODevice::WriteOnly))
            return -1;
        qint64 left = qint64(double(sizes[size_t(i)]) * scale);
        total += left;
        while (left > 0) {
            const qint64 n = qMin<qint64>(left, block.size());
            f.write(block.constData(), n);
            left -= n;
        }
    }
    return total;
}

void clear(const QString &target)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    QProcess::execute(QStringLiteral("sync"), {});
}

// Everything written is on disk, then the kernel forgets the pages, folders
// and file entries it keeps; false when it may not (not root).
bool dropCaches()
{
    QProcess::execute(QStringLiteral("sync"), {});
    QFile drop(QStringLiteral("/proc/sys/vm/drop_caches"));
    return drop.open(QIODevice::WriteOnly) && drop.write("3\n") == 2 && drop.flush();
}

qint64 bytesUnder(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    const QString where = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QDir::tempPath();
    const bool cold = argc > 4 && qstrcmp(argv[4], "cold") == 0;
    if (cold && !dropCaches()) {
        std::fprintf(stderr, "the caches cannot be dropped here (it needs root)\n");
        return 1;
    }

    QTemporaryDir root(where + QStringLiteral("/kiv-bench-copy-XXXXXX"));
    const QString programs = root.filePath(QStringLiteral("KIV"));
    const QString maps = root.filePath(QStringLiteral("maps"));
    const QString source = maps + QStringLiteral("/pack");
    const QString target = root.filePath(QStringLiteral("target"));
    QDir().mkpath(programs + QStringLiteral("/Favorites"));
    QDir().mkpath(target);
    const qint64 bytes = makeSource(source, files);
    if (bytes < 0) {
        std::fprintf(stderr, "cannot write the source folder in %s\n", qPrintable(where));
        return 1;
    }
    QProcess::execute(QStringLiteral("sync"), {});

    qputenv("KIV_HOME", programs.toLocal8Bit());
    IniSettingsStore settings(root.filePath(QStringLiteral("kiv.ini")));
    settings.write(QStringLiteral("KIV"), QStringLiteral("Settings"), QStringLiteral("First Run"), QStringLiteral("1"));
    settings.write(QStringLiteral("KIV"), QStringLiteral("Program Options"), QStringLiteral("Maps Dir"), maps);
    BenchDialogs dialogs;
    dialogs.target = target;
    HostFileOperations fileOps(dialogs, root.filePath(QStringLiteral("Operations")));
    HostProcessStarter processes(QString{});
    HostSystemInfo system;
    HostDesktop desktop;
    HostProgramExit exit;
    ProgramContext ctx(Services{settings, dialogs, fileOps, processes, system, desktop, exit, nullptr},
                       ProgramWindows::make);
    FrmMain &main = ctx.frmMain();
    main.load();
    main.show();
    ctx.activate(main);

    // The wait for the first tick, and the longest pause between two ticks,
    // while the command runs.
    QElapsedTimer tick, command;
    qint64 longest = 0, firstTick = -1;
    bool copying = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (copying) {
            longest = qMax(longest, tick.elapsed());
            if (firstTick < 0)
                firstTick = command.elapsed();
        }
        tick.restart();
    });
    ticker.start(2);

    const auto runCp = [&] {
        clear(target);
        if (cold)
            dropCaches();
        QElapsedTimer clock;
        clock.start();
        QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"), QStringLiteral("cp -r \"$0\" \"$1\" && sync"), source, target});
        const double ms = double(clock.elapsed());
        if (bytesUnder(target) != bytes)
            std::fprintf(stderr, "cp -r left %lld bytes of %lld\n", bytesUnder(target), bytes);
        return ms;
    };
    const auto runKiv = [&] {
        clear(target);
        main.FolderTree1->SelectNode(source);
        QCoreApplication::processEvents();
        if (cold)
            dropCaches();
        longest = 0;
        firstTick = -1;
        tick.restart();
        copying = true;
        command.start();
        main.copyfile->trigger();
        const double ms = double(command.elapsed());
        copying = false;
        longest = qMax(longest, tick.elapsed());
        if (firstTick < 0)
            firstTick = qint64(ms);
        if (bytesUnder(target) != bytes)
            std::fprintf(stderr, "Kiv's copy left %lld bytes of %lld\n", bytesUnder(target), bytes);
        return ms;
    };

    std::vector<double> baseline, kiv, ratios, firsts, stalls;
    for (int run = 0; run < runs; ++run) {
        // Odd rounds run Kiv first.
        double cpMs = 0, kivMs = 0;
        if (run % 2 == 0) {
            cpMs = runCp();
            kivMs = runKiv();
        } else {
            kivMs = runKiv();
            cpMs = runCp();
        }
        baseline.push_back(cpMs);
        kiv.push_back(kivMs);
        ratios.push_back(kivMs / cpMs);
        firsts.push_back(double(firstTick));
        stalls.push_back(double(longest));
        std::fprintf(stderr,
                     "round %d (%s first): cp -r + sync %.0f ms, Kiv %.0f ms (%.2f x), first event %lld ms, "
                     "longest stall %lld ms\n",
                     run + 1, run % 2 == 0 ? "cp" : "Kiv", cpMs, kivMs, kivMs / cpMs, firstTick, longest);
    }
    std::printf("Copy of %d files, %.0f MB, in %s, %s caches; %d rounds, the sides alternating:\n", files,
                double(bytes) / 1e6, qPrintable(where), cold ? "cold" : "warm", runs);
    std::printf("  Kiv / cp (median ratio)  %8.2f x  (lowest %.2f, highest %.2f)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    std::printf("  cp -r + sync (baseline)  %8.0f ms\n", median(baseline));
    std::printf("  Kiv's copy command       %8.0f ms\n", median(kiv));
    std::printf("  first window event       %8.0f ms  (worst round %.0f ms)\n", median(firsts),
                *std::max_element(firsts.begin(), firsts.end()));
    std::printf("  longest window stall     %8.0f ms  (worst round %.0f ms)\n", median(stalls),
                *std::max_element(stalls.begin(), stalls.end()));
    return 0;
}
