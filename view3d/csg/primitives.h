// The solids the enclosure is cut from, centred on the origin.
#pragma once

#include "solid.h"

namespace csg
{

// Box of the given extents along x, y and z.  Empty unless all three are
// positive.
Solid box(double width, double height, double depth);

// Prism of `segments` sides approximating a cylinder whose axis is the y
// axis.  The corners sit at angles 2πk/segments measured from +z towards +x.
// Empty unless radius and length are positive and there are three sides.
Solid cylinder(double radius, double length, int segments);

} // namespace csg
