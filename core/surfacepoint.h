#pragma once

#include <QMetaType>
#include <QVector>

// One result point: frequency (Hz), shielding effectiveness (dB) and the
// observation distance from the aperture wall (m).
struct SurfacePoint {
    double frequency = 0.0;
    double se = 0.0;
    double position = 0.0;
};

using SurfacePoints = QVector<SurfacePoint>;

Q_DECLARE_METATYPE(SurfacePoint)
Q_DECLARE_METATYPE(SurfacePoints)

// Makes arrays of points travel by value in queued signals between the
// calculation thread and the interface thread.
void registerPointTypes();
