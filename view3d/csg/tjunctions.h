// Mending the cracks that cutting leaves between neighbouring polygons.
#pragma once

#include "solid.h"

namespace csg
{

// A cut splits a polygon but not its neighbour, so a corner of one piece can
// lie in the middle of the neighbour's edge (a T-junction).  Rasterised, such
// edges leave pixel-wide cracks.  This adds every vertex lying inside an edge
// to that edge's polygon, so that neighbours share their edges exactly.  The
// polygons stay convex; some corners become straight.
Solid closeTJunctions(const Solid &solid);

} // namespace csg
