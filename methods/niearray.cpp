#include "niearray.h"

#include "cavitymodesum.h"
#include "complex.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

double nieArraySE(IterationCount &iterations, double f, double a, double b, double p, double d,
                  double t, double w, double nap, double map, double M, double N, double dh,
                  double dv, const LoopControl &control)
{
    return nieArrayShielding(iterations, f, a, b, p, d, t, w, nap, map, M, N, dh, dv, control)
        .electric;
}

PointShielding nieArrayShielding(IterationCount &iterations, double f, double a, double b, double p,
                                 double d, double t, double w, double nap, double map, double M,
                                 double N, double dh, double dv, const LoopControl &control)
{
    ++iterations;
    const double sixtyPi = 188.49555921538757;
    const double sixteenPi = 50.26548245743669;
    // The field of a hole falls by 0.8 decades per radius of wall depth.
    const double decadesPerRadius = -0.8;
    const double incidenceAngle = 0.0; // normal incidence

    const double lambda = speedOfLight / f;
    const double radius = w * 0.5;

    // Coupling of the array: F = (1 + q)^(-1/2), q = (3 dh dv lambda / (16 pi r^3 cos theta))^2.
    const double ratio =
        3.0 * dh * dv * lambda / (radius * radius * radius * std::cos(incidenceAngle) * sixteenPi);
    const double coupling = std::pow(ratio * ratio + 1.0, -0.5);
    const double attenuation = std::pow(10.0, t * decadesPerRadius / radius);

    // Purely inductive array impedance, scaled by the share of the front
    // wall the array covers.
    const double arrayHeight = (nap - 1.0) * dv + dv;
    const double arrayWidth = (map - 1.0) * dh + dh;
    const Complex zah{0.0, attenuation * sixtyPi * coupling * arrayHeight * arrayWidth / (a * b)};

    const TheveninSource source = apertureSource(zah);
    return cavityModeShielding(iterations, lambda, a, b, p, d, M, N, source.voltage,
                               source.impedance, control);
}

} // namespace shielding
