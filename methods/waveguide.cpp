#include "waveguide.h"

#include "constants.h"

namespace shielding {

GuideWave te10Guide(double lambda, double k0, double a)
{
    const double ratio = lambda / (2.0 * a);
    const Complex r = sqrt(Complex(1.0 - ratio * ratio, 0.0));
    return {eta0 / r, k0 * r};
}

Complex voltageAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                  double p)
{
    const Complex zg = guide.impedance;
    const Complex kg = guide.wavenumber;
    const Complex z1OverZg = z1 / zg;
    const Complex tanP = tan(kg * p);

    const Complex v2 = v1 / (cos(kg * p) + I * z1OverZg * sin(kg * p));
    const Complex z2 = (z1 + I * zg * tanP) / (1.0 + I * z1OverZg * tanP);
    const Complex z3 = I * zg * tan(kg * (d - p));
    return v2 * z3 / (z2 + z3);
}

} // namespace shielding
