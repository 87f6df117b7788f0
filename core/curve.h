#pragma once

#include "surfacepoint.h"

#include <QVector>

// One curve of SE against frequency, cut out of the shown points.
struct Curve {
    QVector<double> frequencies;
    QVector<double> values;
};

// The position among the points nearest to x (the first of two equally
// near ones); x itself when there are no points.
double nearestPosition(const SurfacePoints &points, double x);

// Frequencies and SE of the points at exactly that position, in their
// order: a curve as long as the points hold at that position.
Curve curveAtPosition(const SurfacePoints &points, double position);

// The curve at the computed position nearest to x; empty when x is not a
// number or nothing is shown.  The 2D page and the command line's plot
// both cut their curve here.
Curve curveNearestTo(const SurfacePoints &points, double x);
