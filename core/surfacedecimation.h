#pragma once

#include "surfacepoint.h"

// What the 3D surface draws of a sweep too large to draw point by point:
// above maximumSurfacePoints points, a coarser grid of at most
// maximumSurfaceColumns frequencies and as many positions as keep it
// within maximumSurfacePoints.  The result itself keeps every point (files,
// cuts and the 2D page read those); only the surface is coarser.
constexpr int maximumSurfacePoints = 100000;
constexpr int maximumSurfaceColumns = 1000;

// Whether the surface of these points is drawn coarser.
bool surfaceIsDecimated(const SurfacePoints &points);

// The coarser grid, position by position as the sweep holds its points
// (position-major, every position with the same frequencies).
// Its rows and columns sit at positions and frequencies of the sweep,
// evenly spread and always including the first and the last.  Each cell
// holds the lowest SE (electric and magnetic each) of the block of points
// nearest to it, not-a-number only when the whole block is: a narrow,
// deep minimum (a cavity resonance) is the part of a shielding curve that
// matters, and a plain sample of every k-th point would step over it.
// Points that are not a complete frequency x position grid, or fit within
// the bounds, come back as they are.
SurfacePoints decimatedSurface(const SurfacePoints &points);
