#pragma once

#include "surfacepoint.h"

#include <QVector>

// One curve of SE against frequency, cut out of the shown points (or, cut
// across at one frequency, of SE against the second axis: `frequencies`
// then holds that axis' values).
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

// The frequency among the points nearest to f; f itself when there are no
// points.
double nearestFrequency(const SurfacePoints &points, double f);

// SE against the second axis (the observation point or the varied
// parameter) at the computed frequency nearest to f, in the points' order;
// empty when f is not a number or nothing is shown.
Curve curveAcrossAt(const SurfacePoints &points, double f);
