#include "estimates.h"

#include "surfacedecimation.h"

#include <methodcatalogue.h>

#include <algorithm>
#include <cmath>

namespace
{

// Held before any point, per result point and per point of the 3D
// surface, as measured: the command line holds its list of points (32
// bytes each) and little else (bench/methods/check-estimates.py); the
// window holds one shared copy of the points and the vertices, normals and
// indices of the surface it draws, which is a coarser grid of at most
// maximumSurfacePoints for a large sweep (bench/window/
// measure-window-memory.sh, peak resident set under Xvfb with Mesa's
// software OpenGL, Shi's method at 11 observation points: 234 MB with no
// points, 251 MB for 11 000, 334 MB for 99 000 drawn whole, 257 MB for
// 330 000, 285 MB for 1.1 million, 348 MB for 3.3 million, 453 MB for 6.6
// million, 578 MB for 11 million).
struct FaceCost {
    double startMegabytes;
    double bytesPerPoint;
    double bytesPerSurfacePoint;
};

FaceCost costOf(EstimateFace face)
{
    switch (face) {
    case EstimateFace::CommandLine:
        return {19, 32, 0};
    case EstimateFace::Window:
    default:
        return {230, 40, 1000};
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

RunEstimate estimateRun(const SweepRequest &request, EstimateFace face)
{
    const double points = estimatedPointCount(request);
    const FaceCost cost = costOf(face);
    return {twoSignificantDigits(estimatedSeconds(points, request.params.funcVal)),
            twoSignificantDigits(
                cost.startMegabytes +
                (points * cost.bytesPerPoint +
                 std::min(points, double(maximumSurfacePoints)) * cost.bytesPerSurfacePoint) /
                    1048576.0)};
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
