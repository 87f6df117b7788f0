#include "curve.h"

#include <cmath>

namespace
{

// The value of `coordinate` among `points` nearest to x; x itself when there
// are no points.
double nearestOf(const SurfacePoints &points, double SurfacePoint::*coordinate, double x)
{
    double nearest = x;
    double smallestDistance = INFINITY;
    for (const SurfacePoint &point : points) {
        const double distance = std::fabs(point.*coordinate - x);
        if (distance < smallestDistance) {
            smallestDistance = distance;
            nearest = point.*coordinate;
        }
    }
    return nearest;
}

} // namespace

double nearestPosition(const SurfacePoints &points, double x)
{
    return nearestOf(points, &SurfacePoint::position, x);
}

Curve curveAtPosition(const SurfacePoints &points, double position)
{
    Curve curve;
    for (const SurfacePoint &point : points) {
        if (point.position == position) {
            curve.frequencies.append(point.frequency);
            curve.values.append(point.se);
        }
    }
    return curve;
}

Curve curveNearestTo(const SurfacePoints &points, double x)
{
    if (std::isnan(x))
        return Curve();
    return curveAtPosition(points, nearestPosition(points, x));
}

double nearestFrequency(const SurfacePoints &points, double f)
{
    return nearestOf(points, &SurfacePoint::frequency, f);
}

Curve curveAcrossAt(const SurfacePoints &points, double f)
{
    Curve curve;
    if (std::isnan(f) || points.isEmpty())
        return curve;
    const double frequency = nearestFrequency(points, f);
    for (const SurfacePoint &point : points) {
        if (point.frequency == frequency) {
            curve.frequencies.append(point.position);
            curve.values.append(point.se);
        }
    }
    return curve;
}
