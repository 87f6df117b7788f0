// The default sweep (10 positions x 1000 frequencies of Robinson's method)
// two ways: the formulas alone, as the worker's sweep runs them, and the
// whole road the window takes, from recalculate() through the controller's
// worker thread and its progress reports to the points in the controller.
// The second should cost little more than the first.
//
// And a million points of Robinson's method (10 positions x 100 000
// frequencies, the sweep of calyxon-cli --set nPointsVal=100000) side by
// side: the bare formula in a tight loop over the same frequencies and
// positions, and the worker's sweep that calyxon-cli times, with its stop
// and progress hooks and its points.  The ratio of the two is what the
// sweep itself costs.
#include "calculationworker.h"
#include "sweep.h"
#include "sweepcontroller.h"

#include <robinson.h>

#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <vector>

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

namespace
{

SweepRequest millionPointRequest()
{
    SweepRequest request;
    request.params.nPointsVal = 100000;
    return request;
}

} // namespace

static void millionRobinsonPointsBare(benchmark::State &state)
{
    const SweepRequest request = millionPointRequest();
    const shielding::MethodParameters &p = request.params;
    const double frequencyStep = (p.fMaxVal - p.fMinVal) / p.nPointsVal;
    const double step = positionStep(request);
    const int frequencies = int(p.nPointsVal);
    const int positions = int(request.pstepVal);
    std::vector<double> se(std::size_t(frequencies) * std::size_t(positions));
    for (auto _ : state) {
        shielding::IterationCount iterations = 0;
        std::size_t k = 0;
        double x = p.pVal;
        for (int position = 0; position < positions; ++position, x += step) {
            for (int i = 0; i < frequencies; ++i) {
                const double f = double(i) * frequencyStep + p.fMinVal;
                se[k++] = shielding::robinsonSE(iterations, f, p.tVal, p.wVal, p.bVal, p.lVal,
                                                p.aVal, p.dVal, x);
            }
        }
        benchmark::DoNotOptimize(se.data());
        benchmark::ClobberMemory();
    }
    state.counters["points"] = double(se.size());
}
BENCHMARK(millionRobinsonPointsBare)->Unit(benchmark::kMillisecond)->UseRealTime();

static void millionRobinsonPointsThroughTheWorkersSweep(benchmark::State &state)
{
    registerCalculationTypes();
    const SweepRequest request = millionPointRequest();
    CalculationWorker worker;
    CalculationResult result;
    QObject::connect(&worker, &CalculationWorker::finished,
                     [&result](const CalculationResult &finished) { result = finished; });
    double reportedMilliseconds = 0;
    for (auto _ : state) {
        result = CalculationResult();
        worker.run(request);
        reportedMilliseconds += result.milliseconds;
    }
    state.counters["points"] = double(result.points.size());
    // What calyxon-cli would say the run took, on average.
    state.counters["reported_ms"] = reportedMilliseconds / double(state.iterations());
}
BENCHMARK(millionRobinsonPointsThroughTheWorkersSweep)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
