#include "vessik.h"

#include "complex.h"
#include "slotline.h"
#include "surfaceimpedance.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

namespace
{

// Factor by which the aperture's position on the front wall scales the
// slot impedance:
//   B = (x - y)/l - 1/2
//   K = (l^2 a / (pi x y)) (cos((y/a + B) pi) / (a - l) - sqrt(cos(((y/a - B) pi)^2)) / (a + l))
//   G = sqrt(sin((pi w (a - l) / (2 a l))^2)),  Q = K G / 2.
// The cosine and the sine are taken of the squares; a negative cosine under
// the complex root makes Q complex.
Complex positionFactor(double w, double l, double a, double x, double y)
{
    const double shift = (x - y) / l - 0.5;
    const double outer = (y / a - shift) * pi;
    const Complex outerRoot = sqrt(Complex(std::cos(outer * outer), 0.0));
    const double heightArgument = pi * w * (a - l) / (2.0 * a * l);
    const double heightFactor = std::sqrt(std::sin(heightArgument * heightArgument));
    const double inner = std::cos((y / a + shift) * pi);
    const Complex k = (l * l * a / (pi * x * y)) * (inner / (a - l) - outerRoot / (a + l));
    return k * heightFactor / 2.0;
}

} // namespace

double vessikSE(IterationCount &iterations, double f, double t, double w, double b, double l,
                double a, double d, double p, double x, double y, double sigma)
{
    return vessikShielding(iterations, f, t, w, b, l, a, d, p, x, y, sigma).electric;
}

PointShielding vessikShielding(IterationCount &iterations, double f, double t, double w, double b,
                               double l, double a, double d, double p, double x, double y,
                               double sigma)
{
    ++iterations;

    const double z0s = stripLineImpedance(effectiveApertureHeight(w, t), b);
    const Complex zs = surfaceImpedance(f, sigma);
    const Complex q = positionFactor(w, l, a, x, y);

    const double lambda = speedOfLight / f;
    const double k0 = 2.0 * pi / lambda;
    const double tangent = std::tan(k0 * l / 2.0);

    // Slot line closed by the lossy wall at its ends, scaled by the position.
    const Complex zap = wallClosedLineRatio(zs, z0s, tangent) * (I * z0s * q);
    const TheveninSource source = apertureSource(zap);

    const GuideWave guide = te10Guide(lambda, k0, a);
    const LineAtPoint line =
        lineAtObservationPoint(source.voltage, source.impedance, guide, d, p, zs);

    const Complex v0{1.0, 0.0};
    return {20.0 * std::log10(abs(v0 / (2.0 * line.voltage))), magneticSE(line.current)};
}

} // namespace shielding
