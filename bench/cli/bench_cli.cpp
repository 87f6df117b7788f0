// calyxon-cli runs measured from start to exit, with the peak resident
// memory of each run: a default sweep of every method, and a sweep of a
// million points (1000 positions x 1000 frequencies) written to CSV.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace
{

const char *const methods[] = {"robinson", "shi",      "poad",      "vessik", "nie-waveguide",
                               "ren",      "dehkhoda", "nie-array", "wamg"};

// Runs the command and returns its peak resident memory in megabytes, or a
// negative number when it did not end well.
double runCommand(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), CALYXON_CLI);
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, CALYXON_CLI, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss / 1024.0;
}

void measure(benchmark::State &state, const std::vector<std::string> &arguments)
{
    double peakMegabytes = 0;
    for (auto _ : state) {
        const double megabytes = runCommand(arguments);
        if (megabytes < 0) {
            state.SkipWithError("calyxon-cli failed");
            return;
        }
        peakMegabytes = std::max(peakMegabytes, megabytes);
    }
    state.counters["max_rss_MB"] = peakMegabytes;
}

void defaultSweep(benchmark::State &state)
{
    const char *method = methods[state.range(0)];
    state.SetLabel(method);
    measure(state, {"--method", method, "--quiet"});
}
BENCHMARK(defaultSweep)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

void millionPointsToCsv(benchmark::State &state)
{
    const std::filesystem::path csv =
        std::filesystem::temp_directory_path() / "bench_cli_million.csv";
    measure(state, {"--set", "pstepVal=1000", "--csv", csv.string(), "--quiet"});
    std::filesystem::remove(csv);
}
BENCHMARK(millionPointsToCsv)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
