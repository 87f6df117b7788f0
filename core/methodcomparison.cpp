#include "methodcomparison.h"

#include "sweep.h"

#include <methodcatalogue.h>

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
        MethodCurve entry{method.index, QString::fromUtf8(method.displayName), {}};
        for (const SurfacePoint &point : qAsConst(points)) {
            entry.curve.frequencies.append(point.frequency);
            entry.curve.values.append(point.se);
        }
        curves.append(entry);
    }
    return curves;
}
