#pragma once

#include "constants.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box with one
// rectangular aperture anywhere on the front wall, by Nie et al. from
// waveguide window diagrams: the aperture is a window across the TE10
// guide with a purely imaginary admittance (a capacitive term of its height
// and vertical position against an inductive term of its width and
// horizontal position); the box is the shorted TE10 guide of Robinson.
//   f frequency (Hz), w aperture height, l aperture width, x, y aperture
//   centre, p observation distance, d box depth, b box height, a box
//   width, t wall thickness (m; it does not enter the model).
// Adds 1 to the counter per call.
// Paper: B.-L. Nie, P.-A. Du, Y.-T. Yu and Z. Shi, "Study of the shielding
// properties of enclosures with apertures at higher frequencies using the
// transmission-line modeling method", IEEE Trans. EMC 53(1), 2011.  Assumed:
// TE10 alone in the box, a thin wall (its thickness is not in the model),
// an aperture shorter than a wavelength.
double nieWaveguideSE(IterationCount &iterations, double f, double w, double l, double x, double y,
                      double p, double d, double b, double a, double t);

// The electric SE above and the magnetic SE from the current at P.
PointShielding nieWaveguideShielding(IterationCount &iterations, double f, double w, double l,
                                     double x, double y, double p, double d, double b, double a,
                                     double t);

} // namespace shielding
