// Reading a result file of a million points (about 25 MB) two ways: the
// reader alone, and the whole road the window takes, from load() through
// the controller's worker thread to the points in the controller.  The
// second also measures the longest pause of the interface thread's event
// loop, which is what a user feels as a frozen window.
#include "resultfile.h"
#include "sweepcontroller.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

constexpr int pointCount = 1000000;

// Ten positions of 100 000 frequencies, as a sweep writes them.
QString millionPointFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("million.txt"));
    SurfacePoints points;
    points.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i)
        points.append({1e6 + 1e4 * (i % 100000), 40.0 + 1e-4 * i, 0.15 + 0.01 * (i / 100000)});
    QString error;
    if (!writeResultFile(path, points, QStringLiteral("ru_RU"), &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return path;
}

} // namespace

static void readerAlone(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = millionPointFile(folder);
    SurfacePoints points;
    int progressReports = 0;
    WorkHooks hooks;
    hooks.stopRequested = [] { return false; };
    hooks.progress = [&progressReports](double) { ++progressReports; };
    for (auto _ : state) {
        progressReports = 0;
        SurfacePoints fresh;
        benchmark::DoNotOptimize(readResultFile(path, 1e9, hooks, fresh));
        points = fresh;
    }
    state.counters["points"] = double(points.size());
    state.counters["looks"] = progressReports;
}
BENCHMARK(readerAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

static void loadThroughTheWorker(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = millionPointFile(folder);
    SweepController controller;
    QEventLoop loop;
    QObject::connect(&controller, &SweepController::runFinished, &loop, &QEventLoop::quit);

    // A timer that fires as often as it can tells how long the event loop
    // was kept from it.
    QElapsedTimer sinceTick;
    double longestPause = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestPause = std::max(longestPause, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.start();
    });
    for (auto _ : state) {
        longestPause = 0;
        sinceTick.start();
        ticker.start();
        controller.load(path);
        loop.exec();
        ticker.stop();
    }
    state.counters["points"] = double(controller.items().size());
    state.counters["longest pause ms"] = longestPause;
}
BENCHMARK(loadThroughTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime();
