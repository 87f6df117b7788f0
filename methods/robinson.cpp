#include "robinson.h"

#include "complex.h"
#include "waveguide.h"

#include <cmath>

namespace shielding {

double robinsonSE(IterationCount &iterations, double f, double t, double w, double b, double l,
                  double a, double d, double p)
{
    ++iterations;

    // Effective aperture height for a wall of finite thickness:
    // we = w - (5t / 4pi) (1 + ln(4pi w / t)).
    const double s1 = std::log(w * fourPi / t);
    const double we = w - (s1 + 1.0) * (5.0 * t) / fourPi;

    // Characteristic impedance of the coplanar strips of the aperture:
    // Z0s = 120 pi^2 / ln(2 (1 + m) / (1 - m)), m = (1 - (we/b)^2)^(1/4).
    const double m = std::pow(1.0 - (we / b) * (we / b), 0.25);
    const double z0s = (pi / std::log((2.0 * m + 2.0) / (1.0 - m))) * eta0;

    const double lambda = speedOfLight / f;
    const double k0 = 2.0 * pi / lambda;

    // Shorted strip line of length l/2 on either side of the centre,
    // scaled by l / 2a: a pure reactance.
    const Complex zap{0.0, z0s * l * std::tan(k0 * l / 2.0) / (2.0 * a)};

    const Complex v0{1.0, 0.0};
    const Complex v1 = v0 * zap / (eta0 + zap);
    const Complex z1 = eta0 * zap / (eta0 + zap);

    const GuideWave guide = te10Guide(lambda, k0, a);
    const Complex v3 = voltageAtObservationPoint(v1, z1, guide, d, p);

    return 20.0 * std::log10(abs(v0 / (2.0 * v3)));
}

} // namespace shielding
