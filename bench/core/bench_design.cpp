// Design questions as the command line asks them: the longest slot of the
// default box that keeps 40 dB (Robinson's circuit) or 100 dB (Shi's, with
// a coupling integral of 1000 intervals a side, recomputed for every slot
// length the search tries) from 100 to 400 MHz at its centre.
#include "designquestion.h"

#include <benchmark/benchmark.h>

namespace
{

void longestSlot(benchmark::State &state, int method, double integralVal, double requiredSE)
{
    SweepRequest request;
    request.params.funcVal = method;
    request.params.integralVal = integralVal;
    DesignQuestion question;
    question.name = QStringLiteral("lVal");
    question.requiredSE = requiredSE;
    question.bandLow = 1e8;
    question.bandHigh = 4e8;
    DesignAnswer answer;
    for (auto _ : state) {
        answer = answerDesignQuestion(request, question);
        benchmark::DoNotOptimize(answer.value);
    }
    state.counters["lVal mm"] = 1000.0 * answer.value;
    state.counters["evaluations"] = double(answer.evaluations);
}

} // namespace

BENCHMARK_CAPTURE(longestSlot, robinson, 0, 100.0, 40.0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(longestSlot, shi_1000, 1, 1000.0, 100.0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
