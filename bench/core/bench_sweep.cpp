// The default sweep (10 positions x 1000 frequencies) as the worker runs it,
// reusing the result array between runs as the thread does.
#include "sweep.h"

#include <benchmark/benchmark.h>

static void defaultRobinsonSweep(benchmark::State &state)
{
    SweepRequest request;
    request.pstepVal = 10;
    SweepHooks hooks;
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
BENCHMARK(defaultRobinsonSweep)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
