#include "methodcomparison.h"

#include "estimates.h"
#include "methodname.h"
#include "parameterrules.h"
#include "sweep.h"

#include <methodcatalogue.h>

#include <QCoreApplication>
#include <cmath>

std::optional<QVector<MethodCurve>> compareMethods(const SweepRequest &request, double position,
                                                   const WorkHooks &hooks)
{
    QVector<MethodCurve> curves;
    const shielding::MethodInfo *chosen = shielding::findMethod(request.params.funcVal);
    if (request.fileBool || !chosen)
        return curves;
    QVector<const shielding::MethodInfo *> compared;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind == chosen->kind)
            compared.append(&method);
    }
    for (int k = 0; k < compared.size(); ++k) {
        const shielding::MethodInfo &method = *compared.at(k);
        // Each method takes an equal share of the progress.
        WorkHooks share{hooks.stopRequested, {}};
        if (hooks.progress)
            share.progress = [&hooks, k, count = compared.size()](double percent) {
                hooks.progress((100.0 * k + percent) / count);
            };
        // One observation position: the sweep starts at pVal and a single
        // step reaches dVal, where it stops.
        SweepRequest one = request;
        one.params.funcVal = method.index;
        one.params.pVal = position;
        one.pstepVal = 1;
        SurfacePoints points;
        if (runSweep(one, points, share).interrupted)
            return std::nullopt;
        MethodCurve entry{method.index, methodDisplayName(method), {}};
        for (const SurfacePoint &point : qAsConst(points)) {
            entry.curve.frequencies.append(point.frequency);
            entry.curve.values.append(point.se);
        }
        curves.append(entry);
    }
    return curves;
}

namespace
{

// Longer than this, a comparison (one position of every method) is not
// worth its wait: a sweep of that length would rather be run method by
// method.
const double longestComparisonSeconds = 60;

} // namespace

QString comparisonProblem(const SweepRequest &request)
{
    const QVector<ParameterProblem> problems = problemsIn(request, windowContext(request));
    if (!problems.isEmpty())
        return problems.first().message;
    // One observation point, every method of the kind.
    const shielding::MethodInfo *chosen = shielding::findMethod(request.params.funcVal);
    double seconds = 0;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (chosen && method.kind == chosen->kind)
            seconds += estimatedSeconds(std::ceil(request.params.nPointsVal), method.index);
    }
    if (seconds > longestComparisonSeconds)
        return QCoreApplication::translate("SweepController",
                                           "Сравнение методов заняло бы около %1 с: уменьшите "
                                           "число частот")
            .arg(std::ceil(seconds));
    return QString();
}
