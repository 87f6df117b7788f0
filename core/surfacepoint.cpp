#include "surfacepoint.h"

SurfacePoints magneticPoints(const SurfacePoints &points)
{
    SurfacePoints magnetic = points;
    for (SurfacePoint &point : magnetic)
        point.se = point.sm;
    return magnetic;
}

void registerPointTypes()
{
    qRegisterMetaType<QVector<SurfacePoint>>("QVector<SurfacePoint>");
}
