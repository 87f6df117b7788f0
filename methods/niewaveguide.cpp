#include "niewaveguide.h"

#include "complex.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

namespace
{

// Admittance of the window from the waveguide diagrams.  The diagrams are
// read with the rounded constants pi = 3.14, 2 pi = 6.28,
// mu0 = 12.56e-7 and eps0 = 8.85e-12; they are part of the method and kept
// deliberately (sin(3.14 x / a) is small but not zero at x = a).
Complex windowAdmittance(double f, double w, double l, double x, double y, double b, double a)
{
    const double roundPi = 3.14;
    const double roundTwoPi = 6.28;
    const double mu0 = std::pow(10.0, -7.0) * 12.56;
    const double epsMu = (std::pow(10.0, -12.0) * 8.85) * mu0;

    // Cut-off term of TE10 (the order along b is 0) and the propagation
    // term; the cut-off term enters to the first power as written.
    const double alongWidth = roundPi / a;
    const double alongHeight = 0.0 / b;
    const double cutOff = std::sqrt((alongWidth * alongWidth + alongHeight * alongHeight) / epsMu);
    const double omega = roundTwoPi * f;
    const double beta = std::sqrt((cutOff + omega * omega) * epsMu);

    // Capacitive part: height w at vertical position y.
    const double heightScale = beta * beta * b / (mu0 * roundPi * roundPi * f);
    const double heightLog =
        std::log((1.0 / std::sin(roundPi * w / (2.0 * b))) * (1.0 / std::sin(roundPi * y / b)));
    // Inductive part: width l at horizontal position x.
    const double widthCosec = 1.0 / std::sin(roundPi * l / (2.0 * a));
    const double positionCosec = 1.0 / std::sin(roundPi * x / a);
    const double widthTerm = widthCosec * widthCosec * (positionCosec * positionCosec) - 1.0;

    // Y = Y1 + Y2 + Y1: the inductive term counts twice.  The zero real
    // coefficients are kept so that an infinite term gives a NaN real part.
    const double inductive = widthTerm / (mu0 * a * f);
    const Complex y1 = Complex(-0.0, -1.0) * inductive;
    const Complex y2 = Complex(0.0, 1.0) * heightScale * heightLog;
    return (y1 + y2) + y1;
}

} // namespace

double nieWaveguideSE(IterationCount &iterations, double f, double w, double l, double x, double y,
                      double p, double d, double b, double a, double t)
{
    return nieWaveguideShielding(iterations, f, w, l, x, y, p, d, b, a, t).electric;
}

PointShielding nieWaveguideShielding(IterationCount &iterations, double f, double w, double l,
                                     double x, double y, double p, double d, double b, double a,
                                     double /*t: not in the model*/)
{
    ++iterations;

    const Complex zap = Complex(1.0, 0.0) / windowAdmittance(f, w, l, x, y, b, a);
    const TheveninSource source = apertureSource(zap);

    const double lambda = speedOfLight / f;
    const double k0 = 2.0 * pi / lambda;
    const GuideWave guide = te10Guide(lambda, k0, a);
    const LineAtPoint line = lineAtObservationPoint(source.voltage, source.impedance, guide, d, p);

    const Complex v0{1.0, 0.0};
    return {-20.0 * std::log10(abs(2.0 * line.voltage / v0)), magneticSE(line.current)};
}

} // namespace shielding
