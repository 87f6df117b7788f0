#include "parametersweep.h"

#include "parametertable.h"
#include "parametervariation.h"
#include "pointlimit.h"

#include <dispatch.h>

#include <cmath>

double seAt(const SweepRequest &request, double f, double x, shielding::IterationCount &iterations,
            shielding::MethodWorkspace &workspace)
{
    const int sweptType = 2 * request.params.funcVal + 1;
    return shielding::evaluateMethod(sweptType, f, x, request.params, iterations, workspace);
}

SweepOutcome runParameterSweep(const SweepRequest &request, SurfacePoints &points,
                               const WorkHooks &hooks)
{
    SweepOutcome outcome;
    const ParameterRow *row = findParameter(request.varied.name);
    const shielding::MethodParameters &p = request.params;
    if (!row || !variationProblem(request, request.varied.name).isEmpty())
        return outcome;
    const QVector<double> values = checkVariation(request).accepted;
    // Reserved at once: a list that doubles as it grows held twice the
    // estimate (3.7 GB for 60 million points) while it moved.
    const double expected = double(values.size()) * std::ceil(p.nPointsVal);
    if (expected <= maximumPointCount())
        points.reserve(points.size() + int(expected));

    shielding::MethodWorkspace workspace;
    workspace.control.stopRequested = hooks.stopRequested;
    shielding::evaluateMethod(2 * p.funcVal, 0.0, 0.0, p, outcome.iterations, workspace);

    const double frequencyStep = (p.fMaxVal - p.fMinVal) / p.nPointsVal;
    const double total = double(values.size()) * p.nPointsVal;
    for (double value : values) {
        const SweepRequest one = withValue(request, *row, value);
        for (qint64 i = 0; double(i) < p.nPointsVal; ++i) {
            if (!hooks.goOn(100.0 * outcome.pointCount / total)) {
                points.resize(points.size() - outcome.pointCount);
                outcome.interrupted = true;
                return outcome;
            }
            const double f = double(i) * frequencyStep + p.fMinVal;
            const double se = seAt(one, f, one.params.pVal, outcome.iterations, workspace);
            outcome.undefinedCount += std::isnan(se);
            points.append({f, se, value});
            ++outcome.pointCount;
        }
    }
    if (hooks.progress && outcome.pointCount > 0)
        hooks.progress(100.0);
    return outcome;
}
