// The aperture seen as a slot line: a coplanar-strip line across the
// aperture, shorted at its ends by the wall.
#pragma once

#include "complex.h"

namespace shielding
{

// Effective height of an aperture of height w in a wall of thickness t:
// we = w - (5t / 4pi) (1 + ln(4pi w / t)).
double effectiveApertureHeight(double w, double t);

// Characteristic impedance of the strips of effective height we in a box of
// height b, Z0s = 120 pi^2 / ln(2 (1 + m) / (1 - m)), m = (1 - (we/b)^2)^(1/4),
// formed as (pi / ln(...)) eta0.
double stripLineImpedance(double we, double b);

// The same impedance formed with the numerator 120 pi^2 written out.
double slotLineImpedance(double we, double b);

// Input ratio of a line of impedance Z0s and electrical length with tangent
// T, closed by a wall of surface impedance Zs:
//   (Zs + j Z0s T) / (Z0s + j Zs T).
// A perfect wall (Zs = 0) gives j T.
Complex wallClosedLineRatio(Complex wallImpedance, double lineImpedance, double tangent);

} // namespace shielding
