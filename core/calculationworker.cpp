#include "calculationworker.h"

#include "filemode.h"
#include "sweep.h"

#include <methodcatalogue.h>

#include <QDebug>
#include <QElapsedTimer>
#include <cmath>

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
    emit finished(request.fileBool ? evaluateFile(request) : sweep(request));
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
    if (!readDataFile(request.file, lines)) {
        result.produced = false;
        return result;
    }
    result.pointCount = evaluateDataFile(request, lines, result.points);
    return result;
}
