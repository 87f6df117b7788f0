#pragma once

#include "constants.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box with one
// rectangular aperture, by Vessik's refinement of the Robinson circuit:
// lossy walls (surface impedance), an aperture centred at (x, y) on the
// front wall, and a lossy back wall.
//   f frequency (Hz), t wall thickness, w aperture height, b box height,
//   l aperture width, a box width, d box depth, p observation distance,
//   x, y aperture centre (m), sigma wall conductivity (S/m).
// Builds on Robinson et al., IEEE Trans. EMC 40(3), 1998, and keeps its
// assumptions: TE10 alone in the box (the aperture's position decides which
// higher mode it excites first), a thin wall, an aperture shorter than a
// wavelength.
double vessikSE(IterationCount &iterations, double f, double t, double w, double b, double l,
                double a, double d, double p, double x, double y, double sigma);

// The electric SE above and the magnetic SE from the current at P.
PointShielding vessikShielding(IterationCount &iterations, double f, double t, double w, double b,
                               double l, double a, double d, double p, double x, double y,
                               double sigma);

} // namespace shielding
