// Where the coordinate axes and the dimension letters stand beside the model.
#pragma once

#include "csg/vector3.h"
#include "enclosuredimensions.h"

namespace enclosureview
{

// Letters name the dimensions: "a", "b", "d" for the boxes, "r" and "h" for
// the cylinder, which has no second letter.  Positions are the baseline start
// of each letter.
struct DecorationLayout {
    csg::Vec3 axesPosition;
    const char *firstLetter = "";
    csg::Vec3 firstLetterPosition;
    bool secondLetterShown = false;
    csg::Vec3 secondLetterPosition;
    const char *thirdLetter = "";
    csg::Vec3 thirdLetterPosition;
};

// The letters are placed from aa, bb and dd also for the cylinder.
DecorationLayout layoutDecorations(const EnclosureDimensions &dimensions);

} // namespace enclosureview
