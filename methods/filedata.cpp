#include "filedata.h"

#include "complex.h"
#include "constants.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

double fileSE(double a, double d, double p, double col0, double unitFactor, double r)
{
    // 50-ohm reference: 100 = 2 Z50, 5000 = 2 Z50^2, 200 = 4 Z50.
    const double z50 = 50.0;
    const double z50Squared = std::pow(z50, 2.0);
    const double halfPi = 1.5707963267948966;

    const double f = col0 != 0.0 ? col0 * unitFactor : 1e-6;
    const double lambda = speedOfLight / f;
    const double k0 = 2.0 * pi / lambda;

    const GuideWave guide = te10Guide(lambda, k0, a);
    const Complex zg = guide.impedance;
    const Complex kg = guide.wavenumber;

    const Complex td = tan(kg * (d - p));
    const Complex tp = tan(kg * p);
    const Complex ta = tan(kg * (a - p));
    // Formed as the tangent of the complement, not as 1 / Ta, so that it
    // stays finite (and large) where Ta vanishes.
    const Complex ca = tan(halfPi - kg * (a - p));

    const Complex zb = I * zg * td;
    const Complex z =
        (ta + tp) * zg *
            (zb * (2.0 * z50 * r + I * eta0 * (1.0 - r)) - I * (2.0 * z50) * r * eta0) +
        2.0 * z50Squared * r * zb - 2.0 * z50 * r * zb * ta * tp;

    return 20.0 * std::log10(abs(ca * cos(kg * p) * z / (4.0 * z50 * r * zb * zg)));
}

} // namespace shielding
