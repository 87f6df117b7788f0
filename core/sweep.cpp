#include "sweep.h"

#include "methodevaluation.h"
#include "observationpositions.h"
#include "pointlimit.h"

#include <methodcatalogue.h>

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace
{

double progressIncrement(const shielding::MethodParameters &p, double step)
{
    // With pVal == dVal the single position carries the whole 100 %.
    if (step == 0.0)
        return 100.0 / p.nPointsVal;
    return 100.0 / ((p.dVal - p.pVal) * p.nPointsVal / step);
}

} // namespace

SweepOutcome runSweep(const SweepRequest &request, SurfacePoints &points, const WorkHooks &hooks)
{
    const shielding::MethodParameters &p = request.params;
    SweepOutcome outcome;

    const double step = positionStep(request);
    const double increment = progressIncrement(p, step);
    double progressSum = 0.0;

    // The long loops inside one evaluation (mode sums, integration grids)
    // see the stop request too and tell how far they are, in steps of at
    // least a thousandth of the run.
    shielding::LoopControl control;
    control.stopRequested = hooks.stopRequested;
    double lastLoopReport = 0.0;
    if (hooks.progress)
        control.progress = [&](double share) {
            const double start = std::max(progressSum - increment, 0.0);
            const double percent = start + increment * share;
            if (!(percent - lastLoopReport >= 0.1))
                return;
            lastLoopReport = percent;
            hooks.progress(percent);
        };
    MethodEvaluation method(request, control);
    outcome.iterations = method.iterations();

    const double frequencyStep = (p.fMaxVal - p.fMinVal) / p.nPointsVal;

    if (p.funcVal < 0 || p.funcVal >= shielding::methodCount) {
        qDebug() << "Unknown method index" << p.funcVal << "- no points computed";
        return outcome;
    }
    if (!(request.pstepVal > 0.0)) {
        qDebug() << "No observation points: the number of points" << request.pstepVal
                 << "is not a positive number";
        return outcome;
    }
    if (!std::isfinite(step)) {
        qDebug() << "No observation points: the position step" << step << "is not finite";
        return outcome;
    }

    // The points of the whole sweep in one allocation: a list grown point by
    // point is copied again at every growth.
    const double expected = sweepPointCount(request);
    if (expected <= maximumPointCount())
        points.reserve(points.size() + int(expected));

    const bool walked = visitPositions(request, [&](double x) {
        for (qint64 i = 0; double(i) < p.nPointsVal; ++i) {
            if (hooks.stopRequested && hooks.stopRequested()) {
                qDebug() << "we need to escape";
                return false;
            }
            progressSum += increment;
            if (hooks.progress)
                hooks.progress(progressSum);

            const double f = double(i) * frequencyStep + p.fMinVal;
            const shielding::PointShielding both = method.at(f, x);
            outcome.undefinedCount += std::isnan(both.electric);
            points.append({f, both.electric, x, both.magnetic});
            ++outcome.pointCount;
        }
        return true;
    });
    outcome.iterations = method.iterations();
    if (!walked) {
        points.resize(points.size() - outcome.pointCount);
        outcome.interrupted = true;
    }
    return outcome;
}

QVector<double> sweepFrequencies(const SweepRequest &request)
{
    const shielding::MethodParameters &p = request.params;
    const double step = (p.fMaxVal - p.fMinVal) / p.nPointsVal;
    QVector<double> frequencies;
    for (qint64 i = 0; double(i) < p.nPointsVal; ++i)
        frequencies.append(double(i) * step + p.fMinVal);
    return frequencies;
}
