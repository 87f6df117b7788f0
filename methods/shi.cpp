#include "shi.h"

#include "complex.h"
#include "slotline.h"
#include "surfaceimpedance.h"
#include "waveguide.h"

#include <cmath>

namespace shielding
{

namespace
{

// The coupling integral runs over the aperture centred on the front wall,
// wherever (x, y) puts it: the centre only scales the impedance.
ShiCouplingMemo::Inputs couplingInputs(double w, double b, double l, double a, double n, double m,
                                       double N, bool runge)
{
    const double y0 = (b - w) * 0.5;
    const double x0 = (a - l) * 0.5;
    return {y0, y0 + w, x0, x0 + l, N, w, l, m, n, runge ? 1.0 : 0.0};
}

double integrate(IterationCount &iterations, const ShiCouplingMemo::Inputs &in,
                 const LoopControl &control = LoopControl())
{
    return shiCouplingIntegral(iterations, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7],
                               in[8], in[9] != 0.0, control);
}

PointShielding shieldingWithCoupling(double coupling, double f, double t, double w, double b,
                                     double l, double a, double d, double p, double x, double y,
                                     double n, double m, double sigma)
{
    const double z0s = slotLineImpedance(effectiveApertureHeight(w, t), b);
    const Complex zs = surfaceImpedance(f, sigma);

    const double lambda = speedOfLight / f;
    const double k0 = 2.0 * pi / lambda;
    const double tangent = std::tan(k0 * l * 0.5);
    const Complex lineRatio = wallClosedLineRatio(zs, z0s, tangent);

    // Slot impedance weighted by the coupling and the aperture centre.
    const double weight = (coupling / (x * y)) * 0.5;
    const Complex zap = (I * weight * z0s) * lineRatio;
    const TheveninSource source = apertureSource(zap);

    // Mode (m, n): s = 1 - (lambda n / 2b)^2 - (lambda m / 2a)^2.
    const double alongHeight = lambda * n / (2.0 * b);
    const double alongWidth = lambda * m / (2.0 * a);
    const GuideWave mode = guideMode(k0, 1.0 - alongHeight * alongHeight - alongWidth * alongWidth);
    const LineAtPoint line =
        lineAtObservationPoint(source.voltage, source.impedance, mode, d, p, zs);

    return {20.0 * std::log10(abs(Complex(1.0, 0.0) / (2.0 * line.voltage))),
            magneticSE(line.current)};
}

} // namespace

double shiSE(IterationCount &iterations, double f, double t, double w, double b, double l, double a,
             double d, double p, double x, double y, double n, double m, double sigma, double N,
             bool runge)
{
    ++iterations;
    const double coupling = integrate(iterations, couplingInputs(w, b, l, a, n, m, N, runge));
    return shieldingWithCoupling(coupling, f, t, w, b, l, a, d, p, x, y, n, m, sigma).electric;
}

double shiSE(IterationCount &iterations, ShiCouplingMemo &memo, double f, double t, double w,
             double b, double l, double a, double d, double p, double x, double y, double n,
             double m, double sigma, double N, bool runge, const LoopControl &control)
{
    return shiShielding(iterations, memo, f, t, w, b, l, a, d, p, x, y, n, m, sigma, N, runge,
                        control)
        .electric;
}

PointShielding shiShielding(IterationCount &iterations, ShiCouplingMemo &memo, double f, double t,
                            double w, double b, double l, double a, double d, double p, double x,
                            double y, double n, double m, double sigma, double N, bool runge,
                            const LoopControl &control)
{
    ++iterations;
    const ShiCouplingMemo::Inputs inputs = couplingInputs(w, b, l, a, n, m, N, runge);
    const double coupling =
        memo.value(iterations, inputs, [&inputs, &control](IterationCount &cost) {
            return integrate(cost, inputs, control);
        });
    return shieldingWithCoupling(coupling, f, t, w, b, l, a, d, p, x, y, n, m, sigma);
}

} // namespace shielding
