// How fast the two text files of a result are written: the result file
// (six digits, "%g") and the CSV (17 digits), each from a million points of
// a Robinson sweep (100 positions x 10 000 frequencies), into a file in the
// temporary folder, as the window and calyxon-cli write them.  The bytes per
// second include the file's own writing and its replacement of the old one.
#include "csvfile.h"
#include "resultfile.h"
#include "sweep.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

const SurfacePoints &millionPoints()
{
    static const SurfacePoints points = [] {
        SweepRequest request;
        request.params.nPointsVal = 10000;
        request.pstepVal = 100;
        request.params.pVal = 0.001;
        SurfacePoints swept;
        runSweep(request, swept, WorkHooks());
        return swept;
    }();
    return points;
}

template <typename Write> void measure(benchmark::State &state, const char *name, Write write)
{
    const SurfacePoints &points = millionPoints();
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    for (auto _ : state) {
        QString error;
        if (!write(path, points, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    const qint64 bytes = QFileInfo(path).size();
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["points"] = double(points.size());
    state.counters["MB"] = double(bytes) / 1e6;
}

void resultFile(benchmark::State &state)
{
    measure(state, "points.txt",
            [](const QString &path, const SurfacePoints &points, QString *error) {
                return writeResultFile(path, points, QStringLiteral("ru_RU"), error);
            });
}
BENCHMARK(resultFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void csvFile(benchmark::State &state)
{
    measure(state, "points.csv",
            [](const QString &path, const SurfacePoints &points, QString *error) {
                return writeCsvFile(path, points, error);
            });
}
BENCHMARK(csvFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
