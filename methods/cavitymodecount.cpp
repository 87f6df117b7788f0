#include "cavitymodecount.h"

#include "constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace shielding
{

namespace
{

// Polarisations of the mode triple (m, n, p) of a cuboid.
int modesOfTriple(int m, int n, int p)
{
    const int nonZero = (m > 0) + (n > 0) + (p > 0);
    return nonZero == 3 ? 2 : (nonZero == 2 ? 1 : 0);
}

// Index triples an exact count may visit: a box so elongated that its
// 60th mode lies beyond them (millions of times longer than wide) is
// not counted.
constexpr double mostTriples = 1e7;

double highestIndex(double side, double limit)
{
    return std::floor(2.0 * side * limit / speedOfLight);
}

// Every mode frequency below `limit`, one entry per mode.
std::vector<double> modeFrequenciesBelow(double limit, double a, double b, double d)
{
    std::vector<double> frequencies;
    const double half = speedOfLight / 2.0;
    const int mMax = int(highestIndex(a, limit));
    const int nMax = int(highestIndex(b, limit));
    const int pMax = int(highestIndex(d, limit));
    for (int m = 0; m <= mMax; ++m) {
        for (int n = 0; n <= nMax; ++n) {
            for (int p = 0; p <= pMax; ++p) {
                const int modes = modesOfTriple(m, n, p);
                const double x = m / a, y = n / b, z = p / d;
                const double f = half * std::sqrt(x * x + y * y + z * z);
                if (modes > 0 && f < limit)
                    frequencies.insert(frequencies.end(), modes, f);
            }
        }
    }
    return frequencies;
}

bool isBox(double a, double b, double d)
{
    return a > 0.0 && b > 0.0 && d > 0.0 && std::isfinite(a * b * d);
}

} // namespace

double cuboidModeFrequency(int n, double a, double b, double d)
{
    if (!isBox(a, b, d) || n < 1)
        return std::numeric_limits<double>::quiet_NaN();
    // Widen the search until it holds n modes, from a little above
    // Weyl's estimate.
    double limit = 1.5 * weylModeFrequency(n, a * b * d);
    const auto tooMany = [a, b, d](double below) {
        return (highestIndex(a, below) + 1.0) * (highestIndex(b, below) + 1.0) *
                   (highestIndex(d, below) + 1.0) >
               mostTriples;
    };
    std::vector<double> frequencies;
    while (!tooMany(limit)) {
        frequencies = modeFrequenciesBelow(limit, a, b, d);
        if (int(frequencies.size()) >= n)
            break;
        limit *= 1.5;
    }
    if (int(frequencies.size()) < n)
        return std::numeric_limits<double>::quiet_NaN();
    std::nth_element(frequencies.begin(), frequencies.begin() + (n - 1), frequencies.end());
    return frequencies[std::size_t(n - 1)];
}

double weylModeDensity(double f, double volume)
{
    return 8.0 * pi * volume * f * f / std::pow(speedOfLight, 3.0);
}

double weylModeFrequency(double n, double volume)
{
    return speedOfLight * std::cbrt(3.0 * n / (8.0 * pi * volume));
}

} // namespace shielding
