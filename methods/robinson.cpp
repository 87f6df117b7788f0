#include "robinson.h"

#include "complex.h"
#include "slotline.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

double robinsonSE(IterationCount &iterations, double f, double t, double w, double b, double l,
                  double a, double d, double p)
{
    return robinsonShielding(iterations, f, t, w, b, l, a, d, p).electric;
}

PointShielding robinsonShielding(IterationCount &iterations, double f, double t, double w, double b,
                                 double l, double a, double d, double p)
{
    ++iterations;

    const double z0s = stripLineImpedance(effectiveApertureHeight(w, t), b);

    const double lambda = speedOfLight / f;
    const double k0 = 2.0 * pi / lambda;

    // Shorted strip line of length l/2 on either side of the centre,
    // scaled by l / 2a: a pure reactance.
    const Complex zap{0.0, z0s * l * std::tan(k0 * l / 2.0) / (2.0 * a)};
    const TheveninSource source = apertureSource(zap);

    const GuideWave guide = te10Guide(lambda, k0, a);
    const LineAtPoint line = lineAtObservationPoint(source.voltage, source.impedance, guide, d, p);

    const Complex v0{1.0, 0.0};
    return {20.0 * std::log10(abs(v0 / (2.0 * line.voltage))), magneticSE(line.current)};
}

} // namespace shielding
