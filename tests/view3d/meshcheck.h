// Measurements of solids that tell a sound boundary from a broken one.
#pragma once

#include "csg/solid.h"
#include "csg/trianglemesh.h"

namespace meshcheck
{

// Enclosed volume by the divergence theorem; negative if inside out.
double volume(const csg::Solid &solid);

// Directed edges that find no partner running the other way once vertices
// closer than `tolerance` are welded and every edge is split at the vertices
// lying on it (the cuts of the subtraction leave such T-junctions).  Zero for
// a closed, consistently oriented surface.
int unmatchedEdges(const csg::Solid &solid, double tolerance = 1e-7);

// The same count without splitting edges: zero only when neighbouring
// polygons share whole edges, as rasterisation needs.
int unpairedEdges(const csg::Solid &solid, double tolerance = 1e-7);

// About 1 inside the solid, 0 outside (the generalised winding number).
double windingNumber(const csg::Solid &solid, const csg::Vec3 &point);

// The triangles of a mesh as a solid of triangular polygons, with the stored
// normal as each one's plane normal.
csg::Solid fromTriangles(const csg::TriangleMesh &mesh);

} // namespace meshcheck
