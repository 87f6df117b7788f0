#pragma once

#include <QMetaType>
#include <QVector>

#include <limits>

// One result point: frequency (Hz), electric shielding effectiveness (dB)
// and the observation distance from the aperture wall (m); a method's
// sweep adds the magnetic shielding effectiveness (dB), which the data-file
// mode and a result file do not have (NaN).
struct SurfacePoint {
    double frequency = 0.0;
    double se = 0.0;
    double position = 0.0;
    double sm = std::numeric_limits<double>::quiet_NaN();
};

using SurfacePoints = QVector<SurfacePoint>;

Q_DECLARE_METATYPE(SurfacePoint)
Q_DECLARE_METATYPE(SurfacePoints)

// The points with the magnetic SE in the place of the electric one, for the
// writers and curves that hold one SE per point.
SurfacePoints magneticPoints(const SurfacePoints &points);

// Some point holds a magnetic SE.
bool hasMagneticSE(const SurfacePoints &points);

// Makes arrays of points travel by value in queued signals between the
// calculation thread and the interface thread.
void registerPointTypes();
