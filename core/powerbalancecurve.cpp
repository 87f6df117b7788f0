#include "powerbalancecurve.h"

#include "sweep.h"

#include <cavitymodecount.h>
#include <powerbalance.h>

#include <algorithm>
#include <cmath>
#include <limits>

PowerBalanceCurve powerBalanceCurve(const SweepRequest &request)
{
    return powerBalanceCurve(request, sweepFrequencies(request));
}

PowerBalanceCurve powerBalanceCurve(const SweepRequest &request, const QVector<double> &frequencies)
{
    const shielding::MethodParameters &p = request.params;
    const shielding::PowerBalanceBox box = shielding::powerBalanceBox(p);
    PowerBalanceCurve result;
    for (double f : frequencies) {
        const shielding::PowerBalancePoint point = shielding::powerBalance(box, f);
        result.se.frequencies.append(f);
        result.se.values.append(point.se);
        result.q.append(point.q);
    }
    result.firstMode = shielding::cuboidModeFrequency(1, box.a, box.b, box.d);
    result.f60 = shielding::cuboidModeFrequency(60, box.a, box.b, box.d);
    result.f60Weyl = shielding::weylModeFrequency(60, box.a * box.b * box.d);
    result.schroeder = shielding::schroederFrequency(box);
    return result;
}

double averageHoldsFrom(const PowerBalanceCurve &curve)
{
    if (std::isnan(curve.schroeder))
        return std::numeric_limits<double>::infinity();
    return std::max(curve.f60, curve.schroeder);
}

QVector<FrequencyRange> fewModesRanges(const PowerBalanceCurve &curve)
{
    const QVector<double> &f = curve.se.frequencies;
    const double from = averageHoldsFrom(curve);
    if (f.isEmpty() || !(f.first() < from))
        return {};
    return {{f.first(), std::min(from, f.last())}};
}
