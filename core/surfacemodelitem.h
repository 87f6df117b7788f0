#pragma once

#include <QMetaType>
#include <QVector>

// One result point: frequency (Hz), shielding effectiveness (dB) and the
// observation distance from the aperture wall (m).
struct surfaceModelItem {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

using SurfacePoints = QVector<surfaceModelItem>;

Q_DECLARE_METATYPE(surfaceModelItem)
Q_DECLARE_METATYPE(SurfacePoints)

// Makes arrays of points travel by value in queued signals between the
// calculation thread and the interface thread.
void registerPointTypes();
