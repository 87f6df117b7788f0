#include "surfacepoint.h"

void registerPointTypes()
{
    qRegisterMetaType<QVector<SurfacePoint>>("QVector<SurfacePoint>");
}
