#include "surfacepoint.h"

#include <algorithm>
#include <cmath>

SurfacePoints magneticPoints(const SurfacePoints &points)
{
    SurfacePoints magnetic = points;
    for (SurfacePoint &point : magnetic)
        point.se = point.sm;
    return magnetic;
}

bool hasMagneticSE(const SurfacePoints &points)
{
    return std::any_of(points.begin(), points.end(),
                       [](const SurfacePoint &point) { return std::isfinite(point.sm); });
}

void registerPointTypes()
{
    qRegisterMetaType<QVector<SurfacePoint>>("QVector<SurfacePoint>");
}
