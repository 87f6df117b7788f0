#include "cavitymodesum.h"

#include "modevoltage.h"

#include <cmath>
#include <limits>

namespace shielding
{

double cavityModeSum(IterationCount &iterations, double lambda, double a, double b, double p,
                     double d, double M, double N, Complex v1, Complex z1,
                     const LoopControl &control)
{
    return cavityModeShielding(iterations, lambda, a, b, p, d, M, N, v1, z1, control).electric;
}

PointShielding cavityModeShielding(IterationCount &iterations, double lambda, double a, double b,
                                   double p, double d, double M, double N, Complex v1, Complex z1,
                                   const LoopControl &control)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double k0 = 2.0 * pi / lambda;
    Complex sum;
    Complex currentSum;
    // The share done is told by rows of m.
    for (double m = 1.0; M >= m; m += 1.0) {
        for (double n = 0.0; N >= n; n += 1.0) {
            if (control.stopAt(m - 1.0, M))
                return {notANumber, notANumber};
            ++iterations;
            // TEmn: s = 1 - (m lambda / 2a)^2 - (n lambda / 2b)^2; modes
            // below cut-off have imaginary kg and decay along the depth.
            const double alongWidth = m * lambda / (2.0 * a);
            const double alongHeight = n * lambda / (2.0 * b);
            const LineAtPoint line = modeLine(
                v1, z1, k0, 1.0 - alongWidth * alongWidth - alongHeight * alongHeight, d, p);
            sum += line.voltage;
            currentSum += line.current;
        }
    }
    const Complex v0{1.0, 0.0};
    return {-20.0 * std::log10(abs(2.0 * sum / v0)), magneticSE(currentSum)};
}

} // namespace shielding
