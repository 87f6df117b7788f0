// The enclosure as a solid: walls with the apertures cut out.
#pragma once

#include "csg/solid.h"
#include "enclosuredimensions.h"

namespace enclosureview
{

// Sides of the prisms that stand for the cylinders.
constexpr int cylinderSegments = 36;

// Outer solid minus inner solid minus the apertures, the front wall facing
// +z.  An unknown kind gives the empty solid.
csg::Solid buildEnclosure(const EnclosureDimensions &dimensions);

} // namespace enclosureview
