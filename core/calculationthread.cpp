#include "calculationthread.h"

#include <methodcatalogue.h>

#include <QDebug>
#include <QElapsedTimer>
#include <algorithm>

namespace
{

// A report per point would flood the interface thread on long sweeps (a
// fast method queues hundreds of thousands of events a second and the
// window stops answering), so a run reports about this many times: once per
// point for the default sweep, every k-th point for longer ones.
constexpr double progressReportsPerRun = 10000;

qint64 progressStride(const SweepRequest &sweep)
{
    const double expectedPoints = sweep.params.nPointsVal * sweep.pstepVal;
    if (!(expectedPoints > 2 * progressReportsPerRun))
        return 1;
    return qint64(std::min(expectedPoints / progressReportsPerRun, 1e15));
}

} // namespace

CalculationThread *calcThread()
{
    static CalculationThread *const thread = new CalculationThread;
    return thread;
}

void CalculationThread::run()
{
    pointCount = 0;
    resultPoints.clear();
    resultPoints.reserve(inputPoints.size());

    if (deliveryRequested || !inputPoints.isEmpty()) {
        resultPoints.append(inputPoints);
        inputPoints.clear();
        deliveryRequested = false;
    } else if (request.fileBool) {
        if (!runFileMode())
            return;
    } else {
        runSweep();
    }
    emit GUI(resultPoints);
    emit progress(0);
}

void CalculationThread::runSweep()
{
    const int funcVal = request.params.funcVal;
    QElapsedTimer timer;
    timer.start();
    SweepHooks hooks;
    hooks.stopRequested = [this] { return isInterruptionRequested(); };
    const qint64 stride = progressStride(request);
    qint64 pointsSinceReport = 0;
    hooks.progress = [this, stride, &pointsSinceReport](double percent) {
        if (++pointsSinceReport < stride)
            return;
        pointsSinceReport = 0;
        emit progress(percent);
    };
    const SweepOutcome outcome = ::runSweep(request, resultPoints, hooks);
    pointCount = outcome.pointCount;
    emit iterCount(double(outcome.iterations));

    const qint64 elapsed = timer.elapsed();
    emit time(double(elapsed));
    const shielding::MethodInfo *method = shielding::findMethod(funcVal);
    if (method && method->durationLogText)
        qDebug() << method->durationLogText << elapsed << "milliseconds";
}

bool CalculationThread::runFileMode()
{
    QVector<DataLine> lines;
    if (!readDataFile(request.file, lines))
        return false;
    pointCount = evaluateDataFile(request, lines, resultPoints);
    return true;
}
