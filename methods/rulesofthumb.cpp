#include "rulesofthumb.h"

#include "constants.h"

#include <algorithm>
#include <cmath>

namespace shielding
{

double slotRuleSE(double f, double L)
{
    const double lambda = speedOfLight / f;
    return std::max(0.0, 20.0 * std::log10(lambda / (2.0 * L)));
}

double longestApertureFor(double se, double f)
{
    const double lambda = speedOfLight / f;
    return lambda / (2.0 * std::pow(10.0, se / 20.0));
}

double holesInLineChange(double n)
{
    return -10.0 * std::log10(n);
}

double holeArrayChange(double N)
{
    return -20.0 * std::log10(N);
}

// Rounded as the handbooks print them: 8.686 * pi = 27.29, and
// 8.686 * 2 pi / 1.706 = 31.99.
double rectangularDepthGain(double t, double l)
{
    return 27.3 * t / l;
}

double roundDepthGain(double t, double D)
{
    return 32.0 * t / D;
}

double halfWaveFrequency(double L)
{
    return speedOfLight / (2.0 * L);
}

// 1.706 = pi / 1.8412, 1.8412 the first zero of J1'.
double roundHoleCutOff(double D)
{
    return speedOfLight / (1.706 * D);
}

} // namespace shielding
