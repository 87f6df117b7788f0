#include "poad.h"

#include "complex.h"
#include "slotline.h"
#include "surfaceimpedance.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

namespace
{

// The integral runs across the width of the centred aperture.
PoadCouplingMemo::Inputs couplingInputs(double l, double a, double m, double N, bool runge)
{
    const double lo = (a - l) * 0.5;
    return {runge ? 1.0 : 0.0, lo, (a - l) * 0.5 + l, m, a, l, N};
}

double integrate(IterationCount &iterations, const PoadCouplingMemo::Inputs &in,
                 const LoopControl &control = LoopControl())
{
    return poadCouplingIntegral(iterations, in[0] != 0.0, in[1], in[2], in[3], in[4], in[5], in[6],
                                control);
}

PointShielding shieldingWithCoupling(double coupling, double f, double t, double w, double b,
                                     double l, double a, double d, double p, double x, double n,
                                     double m, double sigma)
{
    const double z0s = slotLineImpedance(effectiveApertureHeight(w, t), b);
    const Complex zs = surfaceImpedance(f, sigma);

    const double lambda = speedOfLight / f;
    const double k0 = 2.0 * pi / lambda;
    const double tangent = std::tan(k0 * l * 0.5);
    const Complex lineRatio = wallClosedLineRatio(zs, z0s, tangent);

    // Slot impedance weighted by the coupling and the aperture centre.
    const double weight = (coupling / x) * 0.5 * z0s;
    const Complex zap = lineRatio * (I * weight);
    const TheveninSource source = apertureSource(zap);

    // Mode (m, n): s = 1 - (lambda n / 2b)^2 - (lambda m / 2a)^2.
    const double alongHeight = lambda * n / (2.0 * b);
    const double alongWidth = lambda * m / (2.0 * a);
    const GuideWave mode = guideMode(k0, 1.0 - alongHeight * alongHeight - alongWidth * alongWidth);

    // The mode's transverse factor is taken at the observation distance p.
    const double transverse = std::sin(m * pi * p / a);
    const TheveninSource atPoint =
        sourceAtDistance(source.voltage, source.impedance, mode, p, transverse);
    const LineAtPoint line = loadLine(atPoint, shortedSectionImpedance(mode, d - p));

    return {20.0 * std::log10(abs(Complex(1.0, 0.0) / (2.0 * line.voltage))),
            magneticSE(line.current)};
}

} // namespace

double poadSE(IterationCount &iterations, double f, double t, double w, double b, double l,
              double a, double d, double p, double x, double n, double m, double sigma, double N,
              bool runge)
{
    ++iterations;
    const double coupling = integrate(iterations, couplingInputs(l, a, m, N, runge));
    return shieldingWithCoupling(coupling, f, t, w, b, l, a, d, p, x, n, m, sigma).electric;
}

double poadSE(IterationCount &iterations, PoadCouplingMemo &memo, double f, double t, double w,
              double b, double l, double a, double d, double p, double x, double n, double m,
              double sigma, double N, bool runge, const LoopControl &control)
{
    return poadShielding(iterations, memo, f, t, w, b, l, a, d, p, x, n, m, sigma, N, runge,
                         control)
        .electric;
}

PointShielding poadShielding(IterationCount &iterations, PoadCouplingMemo &memo, double f, double t,
                             double w, double b, double l, double a, double d, double p, double x,
                             double n, double m, double sigma, double N, bool runge,
                             const LoopControl &control)
{
    ++iterations;
    const PoadCouplingMemo::Inputs inputs = couplingInputs(l, a, m, N, runge);
    const double coupling =
        memo.value(iterations, inputs, [&inputs, &control](IterationCount &cost) {
            return integrate(cost, inputs, control);
        });
    return shieldingWithCoupling(coupling, f, t, w, b, l, a, d, p, x, n, m, sigma);
}

} // namespace shielding
