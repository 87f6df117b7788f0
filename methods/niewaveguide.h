#pragma once

#include "constants.h"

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
double nieWaveguideSE(IterationCount &iterations, double f, double w, double l, double x, double y,
                      double p, double d, double b, double a, double t);

} // namespace shielding
