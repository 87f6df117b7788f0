#pragma once

#include "constants.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box with one
// rectangular aperture, by the equivalent circuit of Robinson et al.:
// the plane wave is a source with the free-space impedance, the aperture a
// shorted coplanar-strip line, the box a TE10 waveguide shorted at the back.
//   f frequency (Hz), t wall thickness, w aperture height, b box height,
//   l aperture width, a box width, d box depth, p observation distance (m).
// Paper: M. P. Robinson et al., "Analytical formulation for the shielding
// effectiveness of enclosures with apertures", IEEE Trans. EMC 40(3),
// pp. 240-248, 1998.  Its assumptions, checked by validityWarnings(): TE10
// alone in the box (valid below the cut-off of the next mode a centred
// aperture excites, TE30), a thin wall, an aperture shorter than a
// wavelength, and an observation point where the higher modes have decayed.
double robinsonSE(IterationCount &iterations, double f, double t, double w, double b, double l,
                  double a, double d, double p);

// The electric SE above and the magnetic SE from the current at P, for the
// same count.
PointShielding robinsonShielding(IterationCount &iterations, double f, double t, double w, double b,
                                 double l, double a, double d, double p);

} // namespace shielding
