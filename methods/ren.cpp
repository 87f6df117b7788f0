#include "ren.h"

#include "cavitymodesum.h"
#include "complex.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

double renSE(IterationCount &iterations, double f, double a, double b, double p, double d, double t,
             double w, double l, double nap, double map, double M, double N,
             const LoopControl &control)
{
    return renShielding(iterations, f, a, b, p, d, t, w, l, nap, map, M, N, control).electric;
}

PointShielding renShielding(IterationCount &iterations, double f, double a, double b, double p,
                            double d, double t, double w, double l, double nap, double map,
                            double M, double N, const LoopControl &control)
{
    ++iterations;
    // 120 pi^2.
    const double slotNumerator = 1184.352528130723;

    const double light = std::pow(10.0, 8.0) * 2.99792458;
    const double lambda = light / f;
    const double k0 = 2.0 * pi / lambda;

    // Equivalent aperture: the open area of the array as one aperture of
    // the shape w : l, shrunk by the empirical array factor
    // kf = 1.283 count^-0.1407 - 0.2829.  Its height role takes the side
    // that scales with l, its width role the side that scales with w.
    const double count = nap * map;
    const double arrayFactor = std::pow(count, -0.1407) * 1.283 - 0.2829;
    const double ratio = w / l;
    const double side = std::sqrt(count * (w * l) / ratio);
    const double height = arrayFactor * side;
    const double width = arrayFactor * (ratio * side);

    // Robinson's slot line with the equivalent aperture.
    const double logTerm = std::log(height * fourPi / t);
    const double shape = (height - (logTerm + 1.0) * (t * 5.0 / fourPi)) / b;
    const double q = std::pow(1.0 - shape * shape, 0.25);
    const double z0s = std::pow(std::log((q + 1.0) * 2.0 / (1.0 - q)), -1.0) * slotNumerator;

    const double reactance = z0s * ((width / a) * 0.5) * std::tan(width * k0 * 0.5);
    const TheveninSource source = apertureSource(Complex(0.0, reactance));

    return cavityModeShielding(iterations, lambda, a, b, p, d, M, N, source.voltage,
                               source.impedance, control);
}

} // namespace shielding
