// The Search Assistant's searches, each timed against a named baseline that
// does the same work over the same files in the same run, and the longest
// stall of the window's event loop while each search runs:
//   letters   a search by letters over 100,000 files in 5,000 folders,
//             against  find <root> -iname '*<letters>*'
//   1 folder  the same over one folder of 100,000 files
//   words     a description search over 2,000 property files,
//             against  grep -ril <word> <root>
//   range     a rating search (7 to 10) over the same property files,
//             against  grep -rlE '^Rating = (7|8|9|10)' <root>
// The property tree holds 2,000 files, as many as the Search Assistant keeps
// from its walk: with more, it would read only the first 2,000 while grep
// read them all. After one round to warm the caches, each round runs both
// sides of every search, Kiv first in even rounds and the baseline first in
// odd ones, so neither side always finds the caches as the other left them.
// Figures: the medians of each side in ms, the median of the rounds' ratios
// (Kiv / baseline) with their lowest and highest, the median stall, and the
// rows each side found. The stall is the longest gap between two ticks of a
// 1 ms timer of the window's thread while the search runs (the Search
// button's click to its return).
#include "app/ProgramWindows.h"
#include "files/FSearch.h"
#include "frame/ProgramContext.h"
#include "platform/FileOperations.h"
#include "platform/HostDesktop.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramExit.h"
#include "platform/SystemInfo.h"
#include "platform/WidgetDialogs.h"
#include "Rounds.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Rounds::median;

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// 100,000 files in 5,000 folders: 50 folders of 99 subfolders each, 20
// files in every folder; one name in a hundred holds the letters.
int makeFileTree(const QString &root)
{
    int files = 0;
    for (int top = 0; top < 50; ++top) {
        const QString a = QStringLiteral("%1/Area%2").arg(root).arg(top, 2, 10, QLatin1Char('0'));
        QStringList folders{a};
        for (int s = 0; s < 99; ++s)
            folders << QStringLiteral("%1/Part%2").arg(a).arg(s, 2, 10, QLatin1Char('0'));
        for (const QString &folder : folders) {
            QDir().mkpath(folder);
            for (int f = 0; f < 20; ++f, ++files) {
                const QString name = files % 100 == 7 ? QStringLiteral("LavaPit%1.map").arg(files)
                                                      : QStringLiteral("level%1.map").arg(files);
                write(folder + QLatin1Char('/') + name, QByteArray());
            }
        }
    }
    return files;
}

QByteArray propertyFile(int i)
{
    const QByteArray description = i % 10 == 3 ? "A hot map\r\nwith a lava pit" : "A cold map\r\nof ice";
    return "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 2\r\nLast Loaded = Never\r\n"
           "Duke Options = 0\r\nSingle Player = 1\r\nDuke Match = 0\r\nCooperative = 0\r\nRating = " +
           QByteArray::number(i % 10 + 1) +
           "\r\nDesign = 3\r\nDifficultness = 2\r\nMap Size = 2\r\nDescription = \r\n" + description +
           "\r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n";
}

// 100,000 files in one folder, one name in a hundred with the letters.
void makeOneFolder(const QString &folder)
{
    QDir().mkpath(folder);
    for (int i = 0; i < 100000; ++i)
        write(folder + (i % 100 == 7 ? QStringLiteral("/LavaPit%1.map") : QStringLiteral("/level%1.map")).arg(i),
              QByteArray());
}

// The property files of the words and range searches: as many as the
// Search Assistant keeps from its walk, 20 to a folder.
constexpr int propertyFiles = 2000;

void makePropertyTree(const QString &root)
{
    for (int i = 0; i < propertyFiles; ++i) {
        const QString folder = QStringLiteral("%1/Pack%2").arg(root).arg(i / 20, 3, 10, QLatin1Char('0'));
        if (i % 20 == 0)
            QDir().mkpath(folder);
        write(QStringLiteral("%1/map%2.kmp").arg(folder).arg(i), propertyFile(i));
    }
}

double timeProcess(const QString &program, const QStringList &arguments, int *lines)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    const double ms = clock.nsecsElapsed() / 1e6;
    *lines = int(process.readAllStandardOutput().count('\n'));
    return ms;
}

// Answers every message with Ok and counts them.
class BenchDialogs : public WidgetDialogs {
public:
    int messages = 0;
    Msg::Answer message(const MessageRequest &) override
    {
        ++messages;
        return Msg::Ok;
    }
};

struct Figure {
    double ms = 0;
    double stall = 0;
    int rows = 0;
};

// One search through the window's Search button, with the stall monitor.
Figure runSearch(FSearch &search)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticks.start();
    search.Command2->click();
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - last);
    ticks.stop();
    return {end / 1e6, longest / 1e6, search.List1->count()};
}

// A search and its baseline, with the figures of their rounds.
struct Kind {
    const char *name;
    QString folder;
    std::function<void()> choose;
    QString program;
    QStringList arguments;
    std::vector<double> ms, stall, base, ratio;
    int rows = 0, baseRows = 0;
};

std::vector<Kind> makeKinds(FSearch &search, const QString &files, const QString &flat, const QString &props)
{
    const auto letters = [&search] {
        search.fft->setText(QStringLiteral("lavapit"));
        search.ofaf->setChecked(true);
    };
    return {
        {"letters",
         files,
         letters,
         QStringLiteral("find"),
         {files, QStringLiteral("-iname"), QStringLiteral("*lavapit*")}},
        {"1 folder",
         flat,
         letters,
         QStringLiteral("find"),
         {flat, QStringLiteral("-iname"), QStringLiteral("*lavapit*")}},
        {"words",
         props,
         [&search] {
             search.sst->setText(QStringLiteral("lava"));
             search.oss->setChecked(true);
         },
         QStringLiteral("grep"),
         {QStringLiteral("-ril"), QStringLiteral("lava"), props}},
        // The lists select "Maps With a" only when their value changes: the
        // kind is chosen outright.
        {"range",
         props,
         [&search] {
             search.mwcom1->setCurrentIndex(0);
             search.mwcom2->setCurrentIndex(6);
             search.mwcom3->setCurrentIndex(3);
             search.omw->setChecked(true);
         },
         QStringLiteral("grep"),
         {QStringLiteral("-rlE"), QStringLiteral("^Rating = (7|8|9|10)"), props}},
    };
}

// One round of a search and its baseline, in the order the round gives;
// the warm-up (round -1) keeps no figures.
void runRound(FSearch &search, Kind &kind, int round)
{
    Figure figure;
    double base = 0;
    int lines = 0;
    const auto kiv = [&] {
        search.ssf->setText(kind.folder);
        kind.choose();
        figure = runSearch(search);
    };
    if (round % 2 == 0) {
        kiv();
        base = timeProcess(kind.program, kind.arguments, &lines);
    } else {
        base = timeProcess(kind.program, kind.arguments, &lines);
        kiv();
    }
    if (round < 0)
        return;
    kind.ms.push_back(figure.ms);
    kind.stall.push_back(figure.stall);
    kind.base.push_back(base);
    kind.ratio.push_back(figure.ms / base);
    kind.rows = figure.rows;
    kind.baseRows = lines;
}

void report(const std::vector<Kind> &kinds, int fileCount, int runs, int messages)
{
    std::printf("%d files in 5,000 folders; %d property files. Median of %d rounds, sides alternating, ms:\n",
                fileCount, propertyFiles, runs);
    for (const Kind &kind : kinds) {
        const auto [low, high] = std::minmax_element(kind.ratio.begin(), kind.ratio.end());
        std::printf("  %-8s Kiv %8.1f  %s %8.1f  ratio %.2f (%.2f to %.2f)  longest stall %6.1f ms  (rows %d, "
                    "baseline lines %d)\n",
                    kind.name, median(kind.ms), qPrintable(kind.program), median(kind.base), median(kind.ratio), *low,
                    *high, median(kind.stall), kind.rows, kind.baseRows);
    }
    std::printf("  messages answered: %d\n", messages);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5);
    QTemporaryDir root;
    const QString files = root.filePath(QStringLiteral("files"));
    const QString props = root.filePath(QStringLiteral("props"));
    const QString flat = root.filePath(QStringLiteral("flat"));
    const QString programs = root.filePath(QStringLiteral("kiv"));
    QDir().mkpath(programs);
    std::fprintf(stderr, "Making the trees...\n");
    const int fileCount = makeFileTree(files);
    makePropertyTree(props);
    makeOneFolder(flat);

    qputenv("KIV_HOME", programs.toLocal8Bit());
    IniSettingsStore settings(root.filePath(QStringLiteral("kiv.ini")));
    BenchDialogs dialogs;
    HostFileOperations operations(dialogs, root.filePath(QStringLiteral("Operations")));
    HostProcessStarter processes;
    HostSystemInfo system;
    HostDesktop desktop;
    HostProgramExit exit;
    ProgramContext ctx(Services{settings, dialogs, operations, processes, system, desktop, exit, nullptr},
                       ProgramWindows::make);
    FSearch &search = ctx.fSearch();
    search.show();

    std::vector<Kind> kinds = makeKinds(search, files, flat, props);
    for (int round = -1; round < runs; ++round)
        for (Kind &kind : kinds)
            runRound(search, kind, round);
    report(kinds, fileCount, runs, dialogs.messages);
    return 0;
}
