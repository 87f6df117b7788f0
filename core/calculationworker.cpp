#include "calculationworker.h"

#include "filemode.h"
#include "pointlimit.h"
#include "sweep.h"

#include <methodcatalogue.h>

#include <QDebug>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <new>

namespace
{

// Progress is shown per tenth of a percent, and no more often than a screen
// refreshes: a report for every point would cost the interface thread more
// than the sweep itself on the fast methods.
double shownProgress(double percent)
{
    return std::floor(percent * 10.0);
}
constexpr qint64 reportIntervalMilliseconds = 16;

} // namespace

void registerCalculationTypes()
{
    registerPointTypes();
    qRegisterMetaType<SweepRequest>("SweepRequest");
    qRegisterMetaType<CalculationResult>("CalculationResult");
}

void CalculationWorker::run(const SweepRequest &request)
{
    emit finished(compute(request));
}

// The parameter rules keep a run within the machine's memory, but the
// memory may still run out (other programs, a limit on the process): the
// run then ends as a stopped one does, its points dropped, and says why.
CalculationResult CalculationWorker::compute(const SweepRequest &request)
{
    try {
        return request.fileBool ? evaluateFile(request) : sweep(request);
    } catch (const std::bad_alloc &) {
        CalculationResult result;
        result.failure =
            tr("Расчёт прерван: не хватило памяти для его точек. Уменьшите число частот или "
               "точек наблюдения.");
        return result;
    }
}

CalculationResult CalculationWorker::sweep(const SweepRequest &request)
{
    QElapsedTimer timer;
    timer.start();
    SweepHooks hooks;
    hooks.stopRequested = [this] { return m_stopRequested.load(std::memory_order_relaxed); };
    double latest = 0.0;
    double reported = qQNaN();
    QElapsedTimer sinceReport;
    hooks.progress = [this, &latest, &reported, &sinceReport](double percent) {
        latest = percent;
        if (shownProgress(percent) == shownProgress(reported))
            return;
        if (sinceReport.isValid() && sinceReport.elapsed() < reportIntervalMilliseconds)
            return;
        sinceReport.start();
        reported = percent;
        emit progress(percent);
    };

    CalculationResult result;
    const SweepOutcome outcome = runSweep(request, result.points, hooks);
    // The last point's value (100 up to rounding) is always shown.
    if (outcome.pointCount > 0 && !outcome.interrupted && latest != reported)
        emit progress(latest);
    result.pointCount = outcome.pointCount;
    result.undefinedPoints = outcome.undefinedCount;
    result.stopped = outcome.interrupted;
    result.iterations = double(outcome.iterations);
    result.swept = true;

    const qint64 elapsed = timer.elapsed();
    result.milliseconds = double(elapsed);
    const shielding::MethodInfo *method = shielding::findMethod(request.params.funcVal);
    if (method && method->durationLogText)
        qDebug() << method->durationLogText << elapsed << "milliseconds";
    return result;
}

CalculationResult CalculationWorker::evaluateFile(const SweepRequest &request)
{
    CalculationResult result;
    QVector<DataLine> lines;
    const double maximumLines = maximumDataLines(request);
    switch (readDataFile(request.file, maximumLines, lines)) {
    case DataFileStatus::CannotOpen:
        result.produced = false;
        return result;
    case DataFileStatus::TooManyLines:
        result.failure = tr("Файл данных не прочитан: при этом числе точек наблюдения в "
                            "память поместится не больше %L1 строк данных.")
                             .arg(maximumLines, 0, 'f', 0);
        return result;
    case DataFileStatus::Read:
        break;
    }
    result.pointCount = evaluateDataFile(request, lines, result.points);
    result.undefinedPoints =
        int(std::count_if(result.points.cbegin(), result.points.cend(),
                          [](const SurfacePoint &point) { return std::isnan(point.se); }));
    return result;
}
