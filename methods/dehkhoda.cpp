#include "dehkhoda.h"

#include "cavitymodesum.h"
#include "complex.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

namespace
{

// J1(X) by the first two terms of its series, X/2 - X^3/16, at
// X = sqrt(pi w S / 2) / S^(5/2), S = M^2/dh^2 + N^2/dv^2.
double besselFactor(double w, double M, double N, double dh, double dv)
{
    const double s = M * M / (dh * dh) + N * N / (dv * dv);
    const double x = std::pow(pi * w * s * 0.5, 0.5) / std::pow(s, 2.5);
    return x / 2.0 - x * x * x / 16.0;
}

// Sum of 2 (i^2/dh^2 + j^2/dv^2) over the even lattice points
// 0 <= i <= M, 0 <= j <= N (bounds compared as doubles), one count each.
double latticeSum(IterationCount &iterations, double M, double N, double dh, double dv,
                  const LoopControl &control)
{
    double sum = 0.0;
    for (double i = 0.0; M >= i; i += 2.0) {
        for (double j = 0.0; N >= j; j += 2.0) {
            if (control.stopAt(i, M))
                return sum;
            ++iterations;
            sum += 2.0 * (i * i / (dh * dh) + j * j / (dv * dv));
        }
    }
    return sum;
}

} // namespace

double dehkhodaSE(IterationCount &iterations, double f, double a, double b, double p, double d,
                  double w, double nap, double map, double M, double N, double dh, double dv,
                  const LoopControl &control)
{
    return dehkhodaShielding(iterations, f, a, b, p, d, w, nap, map, M, N, dh, dv, control)
        .electric;
}

PointShielding dehkhodaShielding(IterationCount &iterations, double f, double a, double b, double p,
                                 double d, double w, double nap, double map, double M, double N,
                                 double dh, double dv, const LoopControl &control)
{
    ++iterations;
    // Stored as a multiplier, as the admittance is scaled by it.
    const double inverseEta0 = 0.0026525823848649226;

    const double bessel = besselFactor(w, M, N, dh, dv);
    const double lambda = speedOfLight / f;
    const double lattice = latticeSum(iterations, M, N, dh, dv, control);

    // Normalised susceptance of the array: a capacitive lattice part against
    // the inductive part of the holes.
    const double susceptance = 288.0 * bessel * lattice / (pi * lambda * (w * w)) -
                               3.0 * dh * dv * lambda / (pi * (w * w * w));
    const Complex arrayImpedance = 1.0 / Complex(0.0, susceptance * inverseEta0);

    // Scaled by the share of the front wall the array covers.
    const double arrayWidth = (map - 1.0) * dh + dh;
    const double arrayHeight = (nap - 1.0) * dv + dv;
    const Complex zah = arrayImpedance * arrayWidth * arrayHeight / (a * b);

    const TheveninSource source = apertureSource(zah);
    return cavityModeShielding(iterations, lambda, a, b, p, d, M, N, source.voltage,
                               source.impedance, control);
}

} // namespace shielding
