// The main window's file commands against named baselines doing the same
// work in the same round, the two sides taking turns going first so that
// neither always meets the caches the other left:
//
//   folder   the explorer tree's folder copied ("&Copy File to..." from the
//            File menu): 2,000 files of mixed sizes (about 300 MB) in ten
//            folders, against `cp -r` of the folder and `sync`;
//   select   every file of a folder selected in the explorer list (a click
//            on the first row, Shift+click on the last) and copied with the
//            same command: files of 1 to 40 kB, against `cp` of the same
//            files into the same target and `sync`;
//   move     the same selection moved ("&Move File to...") to a folder of
//            the same file system, against `mv` of the same files;
//   delete   the same selection deleted to the trash ("&Delete File/Folder",
//            Yes to its question), against `mv` of the same files into a
//            trash folder.
//
// With "cold", every cache of the kernel (pages, folders, file entries) is
// dropped before each side, as after a fresh start (needs root).
//
// A timer of 2 ms on the window's thread measures how long the command
// holds the event loop before it first runs, and the longest stall of the
// event loop from the command's start until the window has settled 300 ms
// after it (the views taking in the changed folders count too). Before the
// first round a window opens over the main window and closes, as the
// start-up tips do in a player's session (see shownOnce).
//
// Figures: the median of the rounds' ratios Kiv / baseline with their lowest
// and highest; each side's median time; the first event and the longest
// stall, median and worst round.
#include "Rounds.h"
#include "app/ProgramWindows.h"
#include "frame/ProgramContext.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmMain.h"
#include "platform/FileOperations.h"
#include "platform/HostDesktop.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SystemInfo.h"
#include "platform/WidgetDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Rounds::median;

enum class Mode { Folder, Select, Move, Delete };

// The player's answers: the target for the folder picker and Yes to the
// deletion's question; any other question is a fault of the benchmark.
class BenchDialogs : public WidgetDialogs {
public:
    QString target;

    Msg::Answer message(const MessageRequest &request) override
    {
        if (request.title == QLatin1String("Delete File(s)"))
            return Msg::Yes;
        std::fprintf(stderr, "unexpected message: %s | %s\n", qPrintable(request.title), qPrintable(request.text));
        return Msg::No;
    }
    QString pickFolder(const QString &, const QString &) override { return target; }
    void runModal(QWidget &) override {}
};

void writeFile(const QString &path, qint64 size, const QByteArray &block)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    for (qint64 left = size; left > 0;) {
        const qint64 n = qMin<qint64>(left, block.size());
        f.write(block.constData(), n);
        left -= n;
    }
}

QByteArray randomBlock(QRandomGenerator &random)
{
    QByteArray block(1 << 20, '\0');
    for (char &c : block)
        c = char(random.bounded(256));
    return block;
}

// 2,000 files in ten folders: mostly small maps and texts, some demos and
// saved games, a few large group files; about 300 MB in all.
qint64 makeFolder(const QString &folder, int files)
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
    const QByteArray block = randomBlock(random);
    qint64 total = 0;
    for (int i = 0; i < files; ++i) {
        const QString sub = QStringLiteral("%1/set%2").arg(folder).arg(i % 10);
        QDir().mkpath(sub);
        const qint64 size = qint64(double(sizes[size_t(i)]) * scale);
        writeFile(QStringLiteral("%1/file%2.map").arg(sub).arg(i), size, block);
        total += size;
    }
    return total;
}

// Files of 1 to 40 kB side by side in one folder, as a folder of user maps.
qint64 makeFlat(const QString &folder, int files)
{
    QRandomGenerator random(1996);
    const QByteArray block = randomBlock(random);
    QDir().mkpath(folder);
    qint64 total = 0;
    for (int i = 0; i < files; ++i) {
        const qint64 size = random.bounded(1000, 40000);
        writeFile(QStringLiteral("%1/MAP%2.MAP").arg(folder).arg(i, 5, 10, QLatin1Char('0')), size, block);
        total += size;
    }
    return total;
}

void syncAll()
{
    QProcess::execute(QStringLiteral("sync"), {});
}

void emptyFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    syncAll();
}

// Everything written is on disk, then the kernel forgets the pages, folders
// and file entries it keeps; false when it may not (not root).
bool dropCaches()
{
    syncAll();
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

int filesIn(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::Files | QDir::Hidden).size());
}

// Moves every file of one folder into another, as the benchmark puts a
// moved or deleted selection back for the next round (not measured).
void moveFiles(const QString &from, const QString &to)
{
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::rename(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
}

double runShell(const QString &script, const QStringList &arguments)
{
    QElapsedTimer clock;
    clock.start();
    QProcess::execute(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), script} + arguments);
    return double(clock.elapsed());
}

// The window's event loop, watched by a timer of 2 ms while a command runs
// and until the window has settled after it.
class StallMeter {
public:
    StallMeter()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_ticker.start(2);
    }

    // The command's own time, ms; firstEvent and longest are set.
    double measure(const std::function<void()> &command)
    {
        m_longest = 0;
        m_firstEvent = -1;
        m_tick.restart();
        m_command.start();
        m_watching = true;
        command();
        const double ms = double(m_command.elapsed());
        QDeadlineTimer settled(300);
        while (!settled.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_watching = false;
        if (m_firstEvent < 0)
            m_firstEvent = qint64(ms);
        return ms;
    }
    qint64 firstEvent() const { return m_firstEvent; }
    qint64 longest() const { return m_longest; }

private:
    void tick()
    {
        if (m_watching) {
            m_longest = qMax(m_longest, m_tick.elapsed());
            if (m_firstEvent < 0)
                m_firstEvent = m_command.elapsed();
        }
        m_tick.restart();
    }

    QTimer m_ticker;
    QElapsedTimer m_tick, m_command;
    qint64 m_longest = 0, m_firstEvent = -1;
    bool m_watching = false;
};

struct Figures {
    std::vector<double> baseline, kiv, ratios, firsts, stalls;
};

void report(const Figures &f, const char *what, const char *baseline)
{
    std::printf("  Kiv / baseline (median)  %8.2f x  (lowest %.2f, highest %.2f)\n", median(f.ratios),
                *std::min_element(f.ratios.begin(), f.ratios.end()),
                *std::max_element(f.ratios.begin(), f.ratios.end()));
    std::printf("  %-24s %8.0f ms\n", baseline, median(f.baseline));
    std::printf("  %-24s %8.0f ms\n", what, median(f.kiv));
    std::printf("  first window event       %8.0f ms  (worst round %.0f ms)\n", median(f.firsts),
                *std::max_element(f.firsts.begin(), f.firsts.end()));
    std::printf("  longest window stall     %8.0f ms  (worst round %.0f ms)\n", median(f.stalls),
                *std::max_element(f.stalls.begin(), f.stalls.end()));
}

// Shows the folder in the explorer and selects every file of its list as a
// player does: a click on the first row, Shift+click on the last.
void selectEveryFile(FrmMain &main, const QString &folder, int files)
{
    main.FolderTree1->SelectNode(folder);
    QDeadlineTimer deadline(120000);
    while (main.ListView1->ItemCount() < files && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QAbstractItemModel *model = main.ListView1->model();
    const QModelIndex first = model->index(0, 0, main.ListView1->rootIndex());
    const QModelIndex last =
        model->index(model->rowCount(main.ListView1->rootIndex()) - 1, 0, main.ListView1->rootIndex());
    main.ListView1->selectionModel()->select(QItemSelection(first, last),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The player sees the selection before choosing the command.
    QDeadlineTimer shown(300);
    while (!shown.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (main.ListView1->SelectedCount() != files)
        std::fprintf(stderr, "selected %d files of %d\n", main.ListView1->SelectedCount(), files);
}

// A window opened over the main window and closed again, as the start-up
// tips or any earlier question are in a player's session: the main window's
// first paint as an inactive window (its style's and icons' first drawing in
// those colours, 50 to 80 ms here) belongs to the session, not to the first
// command that happens to open a window.
void shownOnce(QWidget &main)
{
    QDialog over(&main);
    over.resize(200, 100);
    over.show();
    QDeadlineTimer shown(300);
    while (!shown.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    over.hide();
    QCoreApplication::processEvents();
}

struct Bench {
    Mode mode = Mode::Folder;
    int files = 2000;
    int runs = 5;
    QString where;
    bool cold = false;
};

Bench benchOf(int argc, char *argv[])
{
    Bench b;
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = args.value(0);
    b.mode = mode == QLatin1String("select")   ? Mode::Select
             : mode == QLatin1String("move")   ? Mode::Move
             : mode == QLatin1String("delete") ? Mode::Delete
                                               : Mode::Folder;
    b.files = args.value(1, QStringLiteral("2000")).toInt();
    b.runs = args.value(2, QStringLiteral("5")).toInt();
    b.where = args.value(3, QDir::tempPath());
    b.cold = args.value(4) == QLatin1String("cold");
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return b;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const Bench b = benchOf(argc, argv);
    if (b.cold && !dropCaches()) {
        std::fprintf(stderr, "the caches cannot be dropped here (it needs root)\n");
        return 1;
    }

    QTemporaryDir root(b.where + QStringLiteral("/kiv-bench-copy-XXXXXX"));
    const QString programs = root.filePath(QStringLiteral("KIV"));
    const QString maps = root.filePath(QStringLiteral("maps"));
    const QString source = maps + QStringLiteral("/pack");
    const QString target = root.filePath(QStringLiteral("target"));
    const QString trash = root.filePath(QStringLiteral("data/Trash"));
    QDir().mkpath(programs + QStringLiteral("/Favorites"));
    QDir().mkpath(target);
    const qint64 bytes = b.mode == Mode::Folder ? makeFolder(source, b.files) : makeFlat(source, b.files);
    syncAll();

    qputenv("KIV_HOME", programs.toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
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
    shownOnce(main);
    StallMeter meter;

    // Before each side the selection's files are back in the source and the
    // target and the trash are empty.
    const auto reset = [&] {
        if (b.mode == Mode::Move)
            moveFiles(target, source);
        if (b.mode == Mode::Delete)
            moveFiles(trash + QStringLiteral("/files"), source);
        QDir(trash).removeRecursively();
        QDir().mkpath(trash + QStringLiteral("/files"));
        emptyFolder(target);
        if (b.cold)
            dropCaches();
    };
    const auto runBaseline = [&] {
        reset();
        double ms = 0;
        if (b.mode == Mode::Folder)
            ms = runShell(QStringLiteral("cp -r \"$0\" \"$1\" && sync"), {source, target});
        else if (b.mode == Mode::Select)
            ms = runShell(QStringLiteral("find \"$0\" -maxdepth 1 -type f -exec cp -t \"$1\" {} + && sync"),
                          {source, target});
        else
            ms = runShell(QStringLiteral("find \"$0\" -maxdepth 1 -type f -exec mv -t \"$1\" {} +"),
                          {source, b.mode == Mode::Move ? target : trash + QStringLiteral("/files")});
        if (b.mode != Mode::Delete && bytesUnder(target) != bytes)
            std::fprintf(stderr, "the baseline left %lld bytes of %lld\n", bytesUnder(target), bytes);
        return ms;
    };
    const auto runKiv = [&] {
        reset();
        if (b.mode == Mode::Folder) {
            main.FolderTree1->SelectNode(source);
            QCoreApplication::processEvents();
        } else {
            selectEveryFile(main, source, b.files);
        }
        if (b.cold)
            dropCaches();
        QAction *command = b.mode == Mode::Move ? main.movefile : b.mode == Mode::Delete ? main.delfile : main.copyfile;
        const double ms = meter.measure([command] { command->trigger(); });
        if (b.mode == Mode::Delete ? filesIn(source) != 0 : bytesUnder(target) != bytes)
            std::fprintf(stderr, "Kiv's command left %d files in the source, %lld bytes of %lld in the target\n",
                         filesIn(source), bytesUnder(target), bytes);
        return ms;
    };

    Figures f;
    for (int run = 0; run < b.runs; ++run) {
        double baselineMs = 0, kivMs = 0;
        for (int place = 0; place < 2; ++place) {
            if (Rounds::sideAt(run, place, 2) == 0)
                baselineMs = runBaseline();
            else
                kivMs = runKiv();
        }
        f.baseline.push_back(baselineMs);
        f.kiv.push_back(kivMs);
        f.ratios.push_back(kivMs / baselineMs);
        f.firsts.push_back(double(meter.firstEvent()));
        f.stalls.push_back(double(meter.longest()));
        std::fprintf(stderr,
                     "round %d (%s first): baseline %.0f ms, Kiv %.0f ms (%.2f x), first event %lld ms, "
                     "longest stall %lld ms\n",
                     run + 1, Rounds::sideAt(run, 0, 2) == 0 ? "baseline" : "Kiv", baselineMs, kivMs,
                     kivMs / baselineMs, meter.firstEvent(), meter.longest());
    }
    static const char *const names[] = {"Copy of a folder of", "Copy of a selection of", "Move of a selection of",
                                        "Deletion of a selection of"};
    static const char *const baselines[] = {"cp -r + sync", "cp + sync", "mv", "mv into a trash folder"};
    std::printf("%s %d files, %.0f MB, in %s, %s caches; %d rounds, the sides alternating:\n", names[int(b.mode)],
                b.files, double(bytes) / 1e6, qPrintable(b.where), b.cold ? "cold" : "warm", b.runs);
    report(f, "Kiv's command", baselines[int(b.mode)]);
    return 0;
}
