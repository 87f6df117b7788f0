#include "slotline.h"

#include "constants.h"

#include <cmath>

namespace shielding
{

double effectiveApertureHeight(double w, double t)
{
    return w - (std::log(w * fourPi / t) + 1.0) * (5.0 * t) / fourPi;
}

namespace
{
// m = (1 - (we/b)^2)^(1/4), real: NaN when |we| > b.
double stripShape(double we, double b)
{
    const double ratio = we / b;
    return std::pow(1.0 - ratio * ratio, 0.25);
}
} // namespace

double stripLineImpedance(double we, double b)
{
    const double m = stripShape(we, b);
    return (pi / std::log((2.0 * m + 2.0) / (1.0 - m))) * eta0;
}

double slotLineImpedance(double we, double b)
{
    // 120 pi^2.
    const double numerator = 1184.352528130723;
    const double q = stripShape(we, b);
    return numerator / std::log((2.0 * q + 2.0) / (1.0 - q));
}

Complex wallClosedLineRatio(Complex wallImpedance, double lineImpedance, double tangent)
{
    return (wallImpedance + I * lineImpedance * tangent) /
           (lineImpedance + I * wallImpedance * tangent);
}

} // namespace shielding
