#include "aperturecrosssection.h"

#include "constants.h"

#include <algorithm>
#include <cmath>

namespace shielding
{

namespace
{

double sumOfSquares(const AperturePolarisabilities &aperture)
{
    return aperture.electric * aperture.electric +
           aperture.magneticAlongA * aperture.magneticAlongA +
           aperture.magneticAlongB * aperture.magneticAlongB;
}

double wavenumber(double f)
{
    return 2.0 * pi * f / speedOfLight;
}

} // namespace

AperturePolarisabilities circularAperture(double radius)
{
    const double cube = radius * radius * radius;
    return {pi * radius * radius, 2.0 * cube / 3.0, 4.0 * cube / 3.0, 4.0 * cube / 3.0};
}

AperturePolarisabilities rectangularAperture(double width, double height)
{
    const double longer = std::max(width, height);
    const double aspect = std::min(width, height) / longer;
    const double cube = longer * longer * longer;
    const double alongLonger = cube * 0.132 / std::log(1.0 + 0.660 / aspect);
    const double alongShorter = cube * pi / 16.0 * aspect * aspect * (1.0 + 0.3221 * aspect);
    const double electric =
        cube * pi / 16.0 * aspect * aspect * (1.0 - 0.5663 * aspect + 0.1398 * aspect * aspect);
    const bool widthIsLonger = width >= height;
    return {width * height, electric, widthIsLonger ? alongLonger : alongShorter,
            widthIsLonger ? alongShorter : alongLonger};
}

double apertureCutOffFrequency(const AperturePolarisabilities &aperture)
{
    return speedOfLight / (2.0 * pi) *
           std::pow(9.0 * pi * aperture.area / (8.0 * sumOfSquares(aperture)), 0.25);
}

double diffuseTransmissionCrossSection(const AperturePolarisabilities &aperture, double f)
{
    if (f >= apertureCutOffFrequency(aperture))
        return aperture.area / 4.0;
    const double k = wavenumber(f);
    return 2.0 * std::pow(k, 4.0) * sumOfSquares(aperture) / (9.0 * pi);
}

double planeWaveTransmissionCrossSection(const AperturePolarisabilities &aperture, double f)
{
    const double k = wavenumber(f);
    const double dipole =
        4.0 * std::pow(k, 4.0) * aperture.magneticAlongA * aperture.magneticAlongA / (3.0 * pi);
    return std::min(dipole, aperture.area);
}

} // namespace shielding
