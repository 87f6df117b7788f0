#pragma once

#include "curve.h"
#include "surfacemodelitem.h"

// The computed position nearest to x (the first of two equally near ones);
// x itself when there are no points.
double nearestPosition(const SurfacePoints &points, double x);

// Frequencies and SE of the points at exactly that position, in their order.
Curve curveAtPosition(const SurfacePoints &points, double position);
