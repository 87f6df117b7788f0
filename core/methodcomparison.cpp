#include "methodcomparison.h"

#include "sweep.h"

#include <methodcatalogue.h>

QVector<MethodCurve> compareMethods(const SweepRequest &request, double position)
{
    QVector<MethodCurve> curves;
    const shielding::MethodInfo *chosen = shielding::findMethod(request.params.funcVal);
    if (request.fileBool || !chosen)
        return curves;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind != chosen->kind)
            continue;
        // One observation position: the sweep starts at pVal and a single
        // step reaches dVal, where it stops.
        SweepRequest one = request;
        one.params.funcVal = method.index;
        one.params.pVal = position;
        one.pstepVal = 1;
        SurfacePoints points;
        runSweep(one, points, {});
        MethodCurve entry{method.index, QString::fromUtf8(method.displayName), {}};
        for (const SurfacePoint &point : qAsConst(points)) {
            entry.curve.frequencies.append(point.frequency);
            entry.curve.values.append(point.se);
        }
        curves.append(entry);
    }
    return curves;
}
