// The default sweep (10 positions x 1000 frequencies of Robinson's method)
// two ways: the formulas alone, as the worker's sweep runs them, and the
// whole road the window takes, from recalculate() through the controller's
// worker thread and its progress reports to the points in the controller.
// The second should cost little more than the first.
#include "sweep.h"
#include "sweepcontroller.h"

#include <QEventLoop>
#include <benchmark/benchmark.h>

static void defaultRobinsonSweep(benchmark::State &state)
{
    SweepRequest request;
    WorkHooks hooks;
    double lastProgress = 0;
    hooks.stopRequested = [] { return false; };
    hooks.progress = [&lastProgress](double percent) { lastProgress = percent; };
    SurfacePoints points;
    for (auto _ : state) {
        points.clear();
        const SweepOutcome outcome = runSweep(request, points, hooks);
        benchmark::DoNotOptimize(outcome.iterations);
        benchmark::DoNotOptimize(points.constData());
    }
    state.counters["points"] = double(points.size());
    state.counters["progress"] = lastProgress;
}
BENCHMARK(defaultRobinsonSweep)->Unit(benchmark::kMillisecond)->UseRealTime();

static void defaultRobinsonThroughTheWorker(benchmark::State &state)
{
    SweepController controller;
    int progressReports = 0;
    QObject::connect(&controller, &SweepController::progressChanged,
                     [&progressReports] { ++progressReports; });
    QEventLoop loop;
    QObject::connect(&controller, &SweepController::runFinished, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        progressReports = 0;
        controller.recalculate();
        loop.exec();
    }
    state.counters["points"] = double(controller.items().size());
    state.counters["iterations"] = controller.iter();
    state.counters["progress reports"] = progressReports;
}
BENCHMARK(defaultRobinsonThroughTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime();
