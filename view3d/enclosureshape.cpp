#include "enclosureshape.h"

#include "csg/primitives.h"

#include <cmath>

namespace enclosureview
{

namespace
{

using csg::Solid;
using csg::Vec3;

// The walls are t / 2 thick: the outer box is t larger in every direction.
Solid hollowBox(const EnclosureDimensions &d)
{
    return csg::box(d.aa + d.t, d.bb + d.t, d.dd + d.t).subtract(csg::box(d.aa, d.bb, d.dd));
}

// The aperture box is as deep as the wall is thick and is centred on the
// inner face of the front wall, so it reaches through the wall.
Solid singleApertureBox(const EnclosureDimensions &d)
{
    const Solid aperture = csg::box(d.l, d.w, d.t);
    return hollowBox(d).subtract(
        aperture.translated({-d.aa / 2 + d.xx, -d.bb / 2 + d.yy, d.dd / 2}));
}

// The array is centred on the front wall.  Counts that are not whole give as
// many apertures as `i < map` allows.
Solid apertureArrayBox(const EnclosureDimensions &d)
{
    Solid enclosure = hollowBox(d);
    const Solid aperture = csg::box(d.l, d.w, d.t);
    // An infinite count would never end the loop; an empty aperture cuts nothing.
    if (aperture.isEmpty() || !std::isfinite(d.map) || !std::isfinite(d.nap))
        return enclosure;
    for (double i = 0; i < d.map; ++i) {
        for (double j = 0; j < d.nap; ++j) {
            const Vec3 centre{d.dh * i - d.dh * (d.map - 1) / 2, d.dv * j - d.dv * (d.nap - 1) / 2,
                              d.dd / 2};
            enclosure = enclosure.subtract(aperture.translated(centre));
        }
    }
    return enclosure;
}

// The cylinders are built along y and turned a quarter about x, so their
// axis becomes z.  The aperture is first moved half its length along its own
// axis: it then runs from the centre out through the front end wall.
Solid cylindricalEnclosure(const EnclosureDimensions &d)
{
    const double quarterTurn = M_PI / 2;
    const Solid outer = csg::cylinder(d.radius + d.t, d.cylHeight + d.t, cylinderSegments)
                            .rotatedAboutX(quarterTurn);
    const Solid inner =
        csg::cylinder(d.radius, d.cylHeight, cylinderSegments).rotatedAboutX(quarterTurn);
    const Solid aperture = csg::cylinder(d.apRadius, d.cylHeight, cylinderSegments)
                               .translated({0, d.cylHeight / 2, 0})
                               .rotatedAboutX(quarterTurn);
    return outer.subtract(inner).subtract(aperture);
}

} // namespace

Solid buildEnclosure(const EnclosureDimensions &dimensions)
{
    switch (dimensions.sometype) {
    case SingleAperture:
        return singleApertureBox(dimensions);
    case ApertureArray:
        return apertureArrayBox(dimensions);
    case Cylinder:
        return cylindricalEnclosure(dimensions);
    default:
        return {};
    }
}

} // namespace enclosureview
