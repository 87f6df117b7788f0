#pragma once

#include "surfacemodelitem.h"

#include <QString>
#include <QVector>

// One curve of SE against frequency, cut out of the shown points.
struct Curve {
    QVector<double> frequencies;
    QVector<double> values;
};

// The position is the fifth white-space separated word of the selection
// label (its comma read as a point) and is matched as text against each
// point's z written with five decimals.  The curve has n = nPointsVal
// entries (at most as many as there are points), padded with (0, 0) when
// fewer points match; only the first
// nPointsVal * pstepVal points are looked at.  A label of fewer than five
// words selects nothing and gives an empty curve.
Curve curveAtSelection(const SurfacePoints &points, const QString &selectionLabel,
                       double nPointsVal, double pstepVal);
