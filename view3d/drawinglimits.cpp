#include "drawinglimits.h"

#include <cmath>
#include <initializer_list>

namespace enclosureview
{

namespace
{

bool anyTooLarge(std::initializer_list<double> lengths)
{
    for (double length : lengths) {
        // NaN is no length at all: the primitives draw nothing for it.
        if (std::fabs(length) > maxDrawnLength)
            return true;
    }
    return false;
}

// The loop draws an aperture for every i < map, so 2.5 gives three.
double drawnCount(double count)
{
    return count > 0 ? std::ceil(count) : 0;
}

void widen(double &length)
{
    if (length > 0 && length < minDrawnLength)
        length = minDrawnLength;
}

} // namespace

DrawingProblem drawingProblem(const EnclosureDimensions &d)
{
    switch (d.sometype) {
    case SingleAperture:
        return anyTooLarge({d.aa, d.bb, d.dd, d.t, d.l, d.w, d.xx, d.yy}) ? DrawingProblem::TooLarge
                                                                          : DrawingProblem::None;
    case ApertureArray:
        if (drawnCount(d.map) * drawnCount(d.nap) > maxDrawnApertures)
            return DrawingProblem::TooManyApertures;
        return anyTooLarge({d.aa, d.bb, d.dd, d.t, d.l, d.w, d.dh * drawnCount(d.map),
                            d.dv * drawnCount(d.nap)})
                   ? DrawingProblem::TooLarge
                   : DrawingProblem::None;
    case Cylinder:
        return anyTooLarge({d.radius, d.cylHeight, d.t, d.apRadius}) ? DrawingProblem::TooLarge
                                                                     : DrawingProblem::None;
    default:
        return DrawingProblem::None;
    }
}

EnclosureDimensions widenedToVisible(EnclosureDimensions d)
{
    for (double *length : {&d.aa, &d.bb, &d.dd, &d.t, &d.l, &d.w, &d.dh, &d.dv, &d.radius,
                           &d.cylHeight, &d.apRadius})
        widen(*length);
    return d;
}

} // namespace enclosureview
