#include "wamg.h"

#include "complex.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

namespace
{

// Slot line of the equal-area square of side s0 = sqrt(pi) r0 across the
// cylinder diameter 2R.  The fourth root is taken of (1 - u^2) + j, the
// imaginary part 1 as the method defines it: the root is always complex and
// stays defined when the aperture is wider than the diameter.
Complex squareSlotImpedance(double R, double r0, double t)
{
    const double slotNumerator = 1184.352528130723; // 120 pi^2
    const double sqrtPi = std::sqrt(pi);
    const double side = sqrtPi * r0;
    const double we = side - (std::log(r0 * fourPi * sqrtPi / t) + 1.0) * (t * 5.0 / fourPi);
    const double u = we / (R + R);
    const Complex q = exp(0.25 * log(Complex(1.0 - u * u, 1.0)));
    return slotNumerator / log((q + 1.0) * 2.0 / (1.0 - q));
}

} // namespace

double wamgSE(IterationCount &iterations, double f, double R, double r0, double t, double d,
              double p)
{
    return wamgShielding(iterations, f, R, r0, t, d, p).electric;
}

PointShielding wamgShielding(IterationCount &iterations, double f, double R, double r0, double t,
                             double d, double p)
{
    ++iterations;
    // Rounded pi in the aperture's electrical length, kept as the method
    // defines it.
    const double roundPi = 3.14;
    // First zero of J1': TE11 cut-off at lambda_c = 2 pi R / 1.841.
    const double te11Root = 1.841;

    const double side = std::sqrt(pi) * r0;
    const double tangent = std::tan(f * r0 * std::sqrt(pi) * roundPi / speedOfLight);
    const Complex zap = (I * squareSlotImpedance(R, r0, t)) * (side / (4.0 * R)) * tangent;
    const TheveninSource source = apertureSource(zap);

    const double lambda = speedOfLight / f;
    const double cutOffWavelength = R * (2.0 * pi) / te11Root;
    const double ratio = lambda / cutOffWavelength;
    const double k0 = 2.0 * pi / lambda;
    const GuideWave guide = guideMode(k0, 1.0 - ratio * ratio);
    const LineAtPoint line = lineAtObservationPoint(source.voltage, source.impedance, guide, d, p);

    const Complex v0{1.0, 0.0};
    return {-20.0 * std::log10(abs(2.0 * line.voltage / v0)), magneticSE(line.current)};
}

} // namespace shielding
