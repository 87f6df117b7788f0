// One default sweep per method, as the calculation thread runs it: a fresh
// workspace, one plain evaluation, then nPointsVal frequencies at each
// observation position (10 x 1000 points with the defaults).
#include "dispatch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

using namespace shielding;

namespace
{

double sweep(const MethodParameters &params, IterationCount &iterations)
{
    MethodWorkspace workspace;
    const int method = params.funcVal;
    double total = evaluateMethod(2 * method, 0.0, 0.0, params, iterations, workspace);
    const double frequencyStep = (params.fMaxVal - params.fMinVal) / params.nPointsVal;
    // Positions in whole thousandths of a metre: the first may equal dVal,
    // the later ones must stay below it.
    const auto thousandths = [](double x) { return static_cast<std::int32_t>(1000.0 * x); };
    // pstepVal 10, as the program's default.
    const double positionStep = (params.dVal - params.pVal) / 10.0;
    double x = params.pVal;
    for (bool first = true; first ? thousandths(x) <= thousandths(params.dVal)
                                  : thousandths(x) < thousandths(params.dVal);
         first = false, x += positionStep) {
        for (double i = 0.0; i < params.nPointsVal; i += 1.0) {
            const double f = i * frequencyStep + params.fMinVal;
            total += evaluateMethod(2 * method + 1, f, x, params, iterations, workspace);
        }
    }
    return total;
}

void runSweep(benchmark::State &state, MethodParameters params)
{
    IterationCount iterations = 0;
    for (auto _ : state) {
        iterations = 0;
        benchmark::DoNotOptimize(sweep(params, iterations));
    }
    state.counters["iterations"] = static_cast<double>(iterations);
}

void registerSweep(const std::string &name, int method, double integralDivisions = 100.0,
                   bool runge = false)
{
    MethodParameters params;
    params.funcVal = method;
    params.integralVal = integralDivisions;
    params.RungeVal = runge;
    benchmark::RegisterBenchmark(("sweep/" + name).c_str(), runSweep, params)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    registerSweep("Robinson", Robinson);
    registerSweep("Shi N=100", Shi);
    registerSweep("Shi N=1000", Shi, 1000.0);
    registerSweep("Shi Runge", Shi, 100.0, true);
    registerSweep("Po'ad N=100", Poad);
    registerSweep("Po'ad Runge", Poad, 100.0, true);
    registerSweep("Vessik", Vessik);
    registerSweep("Nie waveguide", NieWaveguide);
    registerSweep("Ren", Ren);
    registerSweep("Dehkhoda", Dehkhoda);
    registerSweep("Nie array", NieArray);
    registerSweep("Wamg", Wamg);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
