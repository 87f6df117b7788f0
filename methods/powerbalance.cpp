#include "powerbalance.h"

#include "cavitymodecount.h"
#include "constants.h"

#include <cmath>
#include <limits>

namespace shielding
{

namespace
{

// Permeability of free space, H/m, as the toolbox writes it.
constexpr double mu0 = 4.0e-7 * pi;

double wallArea(const PowerBalanceBox &box)
{
    const double faces = 2.0 * (box.a * box.b + box.b * box.d + box.a * box.d);
    return faces - box.apertureCount * box.aperture.area;
}

double volume(const PowerBalanceBox &box)
{
    return box.a * box.b * box.d;
}

// Everything that takes power out of the box's field but the apertures.
double absorption(const PowerBalanceBox &box, double f)
{
    return wallAbsorptionCrossSection(f, wallArea(box), volume(box), box.sigma, box.muR) +
           absorberCrossSection(box.absorberArea, box.absorberEfficiency) +
           box.antennas * matchedAntennaCrossSection(f);
}

double modalOverlap(const PowerBalanceBox &box, double f)
{
    const PowerBalancePoint point = powerBalance(box, f);
    return f / point.q * weylModeDensity(f, volume(box));
}

} // namespace

PowerBalanceBox powerBalanceBox(const MethodParameters &p)
{
    PowerBalanceBox box;
    box.a = p.aVal;
    box.b = p.bVal;
    box.d = p.dVal;
    box.sigma = p.sigmaVal;
    box.muR = p.muRVal;
    box.absorberArea = p.absorberAreaVal;
    box.absorberEfficiency = p.absorberEffVal;
    box.antennas = p.antennaVal;
    box.illumination = p.illuminationVal == 1 ? Illumination::PlaneWave : Illumination::Diffuse;
    switch (ApertureLayout(p.aperturesVal)) {
    case ApertureLayout::Circle:
        box.aperture = circularAperture(p.apVal);
        break;
    case ApertureLayout::RectangleArray:
        box.aperture = rectangularAperture(p.lVal, p.wVal);
        box.apertureCount = p.napVal * p.mapVal;
        break;
    case ApertureLayout::CircleArray:
        box.aperture = circularAperture(p.wVal / 2.0);
        box.apertureCount = p.napVal * p.mapVal;
        break;
    case ApertureLayout::Rectangle:
    default:
        box.aperture = rectangularAperture(p.lVal, p.wVal);
        break;
    }
    return box;
}

double wallAbsorptionCrossSection(double f, double area, double volume, double sigma, double muR)
{
    return 4.0 * area / (3.0 * speedOfLight) * std::sqrt(pi * muR * f / (sigma * mu0)) *
           (1.0 + 3.0 * speedOfLight * area / (32.0 * volume * f));
}

double absorberCrossSection(double area, double efficiency)
{
    return efficiency * area / 4.0;
}

double matchedAntennaCrossSection(double f)
{
    const double lambda = speedOfLight / f;
    return lambda * lambda / (8.0 * pi);
}

PowerBalancePoint powerBalance(const PowerBalanceBox &box, double f)
{
    PowerBalancePoint point;
    point.absorption = absorption(box, f);
    point.transmission = box.apertureCount * diffuseTransmissionCrossSection(box.aperture, f);
    const double leaving = point.absorption + point.transmission;
    point.q = 2.0 * pi * f * volume(box) / (speedOfLight * leaving);
    if (box.illumination == Illumination::PlaneWave) {
        const double entering =
            box.apertureCount * planeWaveTransmissionCrossSection(box.aperture, f);
        point.se = 10.0 * std::log10(leaving / entering);
    } else {
        point.se = 10.0 * std::log10(1.0 + point.absorption / point.transmission);
    }
    return point;
}

double schroederFrequency(const PowerBalanceBox &box)
{
    const double overlap = 3.0;
    const double highest = 1e12;
    double low = cuboidModeFrequency(1, box.a, box.b, box.d);
    if (!(low > 0.0) || modalOverlap(box, low) >= overlap)
        return low;
    // Step up by 1 % until the overlap is reached, then halve the bracket.
    double high = low;
    while (modalOverlap(box, high) < overlap) {
        low = high;
        high *= 1.01;
        if (!(high < highest))
            return std::numeric_limits<double>::quiet_NaN();
    }
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (low + high);
        (modalOverlap(box, middle) < overlap ? low : high) = middle;
    }
    return high;
}

} // namespace shielding
