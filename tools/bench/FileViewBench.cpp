// How the explorer's file list copes with a folder of 10,000 files, measured
// against a named baseline in the same run: the plain synchronous listing of
// the same folder (QDir::entryInfoList with name, size, type and date), which
// is what a list that reads the folder before it shows would cost.
//
// Figures, each the median of the runs:
//   baseline     the synchronous listing, ms
//   blocked      how long setting the list's folder holds the window, ms
//   first rows   until the first rows show, ms
//   full fill    until all 10,000 rows are in the list, ms
//   longest stall the longest pause of the event loop during the fill, ms
#include "mainwindow/FileView.h"
#include "Rounds.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Rounds::median;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    // A file pattern as the filter box sets it ("" shows every file).
    const QString pattern = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("maps"));
    QDir().mkpath(folder);
    for (int i = 0; i < files; ++i) {
        QFile f(QDir(folder).filePath(QStringLiteral("LEVEL%1.MAP").arg(i, 5, 10, QLatin1Char('0'))));
        f.open(QIODevice::WriteOnly);
        f.write("map");
    }

    std::vector<double> baseline, blocked, firstRows, fullFill, stall;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        const QFileInfoList listed = QDir(folder).entryInfoList(
            QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        qint64 touched = 0;
        for (const QFileInfo &info : listed)
            touched += info.size() + info.lastModified().toSecsSinceEpoch() % 2 + info.suffix().size();
        baseline.push_back(t.nsecsElapsed() / 1e6);
        if (touched < 0)
            return 1;

        // A fresh list each run, so nothing is cached in the model.
        FileView list;
        list.setFilePattern(pattern);
        list.resize(800, 600);
        list.show();
        QCoreApplication::processEvents();

        double longest = 0;
        QElapsedTimer beat;
        QTimer heartbeat;
        heartbeat.setInterval(0);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longest = std::max(longest, beat.nsecsElapsed() / 1e6);
            beat.restart();
        });

        double first = -1;
        bool filled = false;
        QObject::connect(&list, &FileView::afterFill, [&] { filled = true; });
        t.restart();
        list.setCurrentFolder(folder);
        blocked.push_back(t.nsecsElapsed() / 1e6);
        beat.start();
        heartbeat.start();
        while (!(filled && list.ItemCount() == files) && t.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (first < 0 && list.ItemCount() > 0)
                first = t.nsecsElapsed() / 1e6;
        }
        fullFill.push_back(t.nsecsElapsed() / 1e6);
        firstRows.push_back(first);
        heartbeat.stop();
        stall.push_back(longest);
        if (list.ItemCount() != files) {
            std::fprintf(stderr, "the list holds %d of %d files\n", list.ItemCount(), files);
            return 1;
        }
    }

    const double base = median(baseline);
    std::printf("files in the folder:            %d (median of %d runs), pattern \"%s\"\n", files, runs,
                qPrintable(pattern));
    std::printf("baseline, synchronous listing:  %8.1f ms\n", base);
    std::printf("window blocked by the list:     %8.1f ms  (%.2f x baseline)\n", median(blocked),
                median(blocked) / base);
    std::printf("first rows shown after:         %8.1f ms  (%.2f x baseline)\n", median(firstRows),
                median(firstRows) / base);
    std::printf("all rows in the list after:     %8.1f ms  (%.2f x baseline)\n", median(fullFill),
                median(fullFill) / base);
    std::printf("longest event-loop stall:       %8.1f ms  (%.2f x baseline)\n", median(stall), median(stall) / base);
    return 0;
}
