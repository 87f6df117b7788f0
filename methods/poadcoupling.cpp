#include "poadcoupling.h"

#include <cmath>

namespace shielding
{

double poadTrapezoid(double lo, double hi, double K, double m, double a, double l,
                     const LoopControl &control)
{
    const double mPi = m * pi;
    const double offset = (a - l) * 0.5;
    const auto g = [=](double u) {
        return std::sin((u - offset) * mPi / l) * std::sin(mPi * u / a);
    };

    const double h = (hi - lo) / K;
    double sum = (g(lo) + g(hi)) * 0.5;
    for (double k = 1.0; k < K; k += 1.0) {
        if (control.stopAt(k, K))
            break;
        sum = sum + g(k * h + lo);
    }
    return sum * h;
}

double poadCouplingIntegral(IterationCount &iterations, bool runge, double lo, double hi, double m,
                            double a, double l, double N, const LoopControl &control)
{
    if (!runge) {
        const double integral = poadTrapezoid(lo, hi, N, m, a, l, control);
        ++iterations;
        return integral;
    }

    // Refine until two successive sums agree to 0.001 (absolute, metres).
    const double settled = 0.001;
    double intervals = 2.0;
    double previous = poadTrapezoid(lo, hi, intervals, m, a, l, control);
    for (;;) {
        intervals += 2.0;
        // The passes have no length known in advance: progress is not told.
        if (control.stopAt(0.0, 0.0))
            return previous;
        ++iterations;
        const double current = poadTrapezoid(lo, hi, intervals, m, a, l, control);
        if (!(std::fabs(current - previous) > settled))
            return current; // settled, or a NaN difference
        previous = current;
    }
}

} // namespace shielding
