// The window's default enclosure in scene units (500 per metre), shared by
// the tests and the rebuild benchmark.
#pragma once

#include "enclosuredimensions.h"

inline enclosureview::EnclosureDimensions defaultEnclosure(int kind)
{
    enclosureview::EnclosureDimensions d;
    d.aa = 150;
    d.bb = 60;
    d.dd = 150;
    d.t = 0.75;
    d.l = 6;
    d.w = 6;
    d.xx = 75;
    d.yy = 30;
    d.dh = 10;
    d.dv = 10;
    d.map = 7;
    d.nap = 3;
    d.radius = 75;
    d.cylHeight = 150;
    d.apRadius = 40;
    d.sometype = kind;
    return d;
}
