#include "modevoltage.h"

#include "constants.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

namespace
{

LineAtPoint propagatingModeLine(Complex v1, Complex z1, double k0, double root, double d, double p)
{
    const double zg = eta0 / root;
    const double beta = k0 * root;
    const double x = beta * p;
    const double tanX = std::tan(x);
    const Complex q = z1 / zg;

    const Complex v2 = v1 / (std::cos(x) + I * q * std::sin(x));
    const Complex z2 = (z1 + I * (zg * tanX)) / (1.0 + I * q * tanX);
    const Complex z3 = I * (zg * std::tan(beta * (d - p)));
    const Complex loop = z2 + z3;
    return {v2 * z3 / loop, v2 / loop};
}

LineAtPoint evanescentModeLine(Complex v1, Complex z1, double k0, double root, double d, double p)
{
    const Complex zg = eta0 / Complex(0.0, root);
    const double kappa = k0 * root;
    const double x = kappa * p;
    const double tanhX = std::tanh(x);
    const Complex q = z1 / zg;
    const Complex denominator = 1.0 - q * tanhX;

    const Complex v2 = (v1 / std::cosh(x)) / denominator;
    const Complex z2 = (z1 - zg * tanhX) / denominator;
    const Complex z3 = -(zg * std::tanh(kappa * (d - p)));
    const Complex loop = z2 + z3;
    return {v2 * z3 / loop, v2 / loop};
}

} // namespace

Complex modeVoltage(Complex v1, Complex z1, double k0, double dispersion, double d, double p)
{
    return modeLine(v1, z1, k0, dispersion, d, p).voltage;
}

LineAtPoint modeLine(Complex v1, Complex z1, double k0, double dispersion, double d, double p)
{
    if (dispersion > 0.0)
        return propagatingModeLine(v1, z1, k0, std::sqrt(dispersion), d, p);
    if (dispersion < 0.0)
        return evanescentModeLine(v1, z1, k0, std::sqrt(-dispersion), d, p);
    return lineAtObservationPoint(v1, z1, guideMode(k0, dispersion), d, p);
}

} // namespace shielding
