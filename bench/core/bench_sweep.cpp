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
// sweep itself costs.  Last, the time calyxon-cli itself reports for that
// sweep ("... points, ... iterations, N ms", from the start of its run to
// the points in hand, thread hand-over included) against the bare loop run
// right after it, so that both see the same load on the machine.
#include "calculationworker.h"
#include "sweep.h"
#include "sweepcontroller.h"

#include <robinson.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <cstdio>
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

// The formula alone over the sweep's frequencies and positions, into `se`.
void robinsonInATightLoop(const SweepRequest &request, std::vector<double> &se)
{
    const shielding::MethodParameters &p = request.params;
    const double frequencyStep = (p.fMaxVal - p.fMinVal) / p.nPointsVal;
    const double step = positionStep(request);
    const int frequencies = int(p.nPointsVal);
    const int positions = int(request.pstepVal);
    se.resize(std::size_t(frequencies) * std::size_t(positions));
    shielding::IterationCount iterations = 0;
    std::size_t k = 0;
    double x = p.pVal;
    for (int position = 0; position < positions; ++position, x += step) {
        for (int i = 0; i < frequencies; ++i) {
            const double f = double(i) * frequencyStep + p.fMinVal;
            se[k++] = shielding::robinsonSE(iterations, f, p.tVal, p.wVal, p.bVal, p.lVal, p.aVal,
                                            p.dVal, x);
        }
    }
    benchmark::DoNotOptimize(se.data());
    benchmark::ClobberMemory();
}

// The milliseconds calyxon-cli reports for its run, or a negative number
// when it did not run or said nothing of the kind.
double cliReportedMilliseconds(const char *arguments)
{
    const std::string command = std::string(CALYXON_CLI) + " " + arguments;
    FILE *output = popen(command.c_str(), "r");
    if (!output)
        return -1;
    double milliseconds = -1;
    char line[512];
    while (std::fgets(line, sizeof line, output)) {
        long long points = 0;
        double iterations = 0;
        long long reported = 0;
        if (std::sscanf(line, "%lld points, %lf iterations, %lld ms", &points, &iterations,
                        &reported) == 3)
            milliseconds = double(reported);
    }
    return pclose(output) == 0 ? milliseconds : -1;
}

} // namespace

static void millionRobinsonPointsBare(benchmark::State &state)
{
    const SweepRequest request = millionPointRequest();
    std::vector<double> se;
    for (auto _ : state)
        robinsonInATightLoop(request, se);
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

// Each iteration: calyxon-cli's reported time, then the bare loop's wall
// time; "ratio" is their quotient over all iterations (goal: at most 1.5).
static void millionRobinsonPointsCliAgainstBareFormula(benchmark::State &state)
{
    const SweepRequest request = millionPointRequest();
    std::vector<double> se;
    double cliMilliseconds = 0;
    double bareMilliseconds = 0;
    for (auto _ : state) {
        const double reported = cliReportedMilliseconds("--set nPointsVal=100000");
        if (reported < 0) {
            state.SkipWithError("calyxon-cli failed or did not report its time");
            return;
        }
        cliMilliseconds += reported;
        QElapsedTimer clock;
        clock.start();
        robinsonInATightLoop(request, se);
        bareMilliseconds += double(clock.nsecsElapsed()) / 1e6;
    }
    const double iterations = double(state.iterations());
    state.counters["cli_reported_ms"] = cliMilliseconds / iterations;
    state.counters["bare_ms"] = bareMilliseconds / iterations;
    state.counters["ratio"] = cliMilliseconds / bareMilliseconds;
}
BENCHMARK(millionRobinsonPointsCliAgainstBareFormula)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
