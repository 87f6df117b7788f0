#include "curve.h"

#include <cmath>

double nearestPosition(const SurfacePoints &points, double x)
{
    double nearest = x;
    double smallestDistance = INFINITY;
    for (const surfaceModelItem &point : points) {
        const double distance = std::fabs(point.z - x);
        if (distance < smallestDistance) {
            smallestDistance = distance;
            nearest = point.z;
        }
    }
    return nearest;
}

Curve curveAtPosition(const SurfacePoints &points, double position)
{
    Curve curve;
    for (const surfaceModelItem &point : points) {
        if (point.z == position) {
            curve.frequencies.append(point.x);
            curve.values.append(point.y);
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
