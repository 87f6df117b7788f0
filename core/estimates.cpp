#include "estimates.h"

#include <methodcatalogue.h>

#include <algorithm>
#include <cmath>

namespace
{

// Held before any point, and per result point, as measured with ten
// thousand to a million points: the command line holds its list of points
// (32 bytes each) and little else (bench/methods/check-estimates.py); the
// window, on its 3D page, also holds the shown points, the surface's data
// and the vertices, normals and indices the 3D graph draws (its peak
// resident set under Xvfb with Mesa's software OpenGL: 234 MB for 10 000
// points, 330 MB for 100 000, 866 MB for a million).
struct FaceCost {
    double startMegabytes;
    double bytesPerPoint;
};

FaceCost costOf(EstimateFace face)
{
    switch (face) {
    case EstimateFace::CommandLine:
        return {19, 32};
    case EstimateFace::Window:
    default:
        return {230, 700};
    }
}

double secondsPerPoint(int method)
{
    if (const shielding::MethodInfo *known = shielding::findMethod(method))
        return known->secondsPerPoint;
    const auto &catalogue = shielding::methodCatalogue();
    return std::max_element(catalogue.begin(), catalogue.end(),
                            [](const shielding::MethodInfo &a, const shielding::MethodInfo &b) {
                                return a.secondsPerPoint < b.secondsPerPoint;
                            })
        ->secondsPerPoint;
}

} // namespace

double estimatedPointCount(const SweepRequest &request)
{
    const double frequencies = std::ceil(request.params.nPointsVal);
    // Positions pVal, pVal + step, ... stop short of dVal: ceil(pstepVal)
    // of them, and one when pVal is dVal.
    const double positions = request.varied.active() ? double(request.varied.values.size())
                                                     : std::max(1.0, std::ceil(request.pstepVal));
    return frequencies * positions;
}

double estimatedSeconds(double points, int method)
{
    return points * secondsPerPoint(method);
}

double twoSignificantDigits(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    const double exponent = std::floor(std::log10(std::fabs(value))) - 1;
    // Dividing by a whole power of ten gives the double nearest to the
    // decimal (0.00012, not 0.00012000000000000002).
    if (exponent < 0) {
        const double inverse = std::pow(10.0, -exponent);
        return std::round(value * inverse) / inverse;
    }
    const double scale = std::pow(10.0, exponent);
    return std::round(value / scale) * scale;
}

double heldBytesPerPoint(EstimateFace face)
{
    return costOf(face).bytesPerPoint;
}

RunEstimate estimateRun(const SweepRequest &request, EstimateFace face)
{
    const double points = estimatedPointCount(request);
    const FaceCost cost = costOf(face);
    return {twoSignificantDigits(estimatedSeconds(points, request.params.funcVal)),
            twoSignificantDigits(cost.startMegabytes + points * cost.bytesPerPoint / 1048576.0)};
}

double complexityOf(const RunEstimate &estimate)
{
    // Full at 10 s, so that the heavy runs fill more than 0.7 of it.
    return estimate.seconds / 10.0;
}

bool isHeavy(const RunEstimate &estimate)
{
    return estimate.seconds > heavyRunSeconds;
}
