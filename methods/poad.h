#pragma once

#include "constants.h"
#include "poadcoupling.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box with one
// rectangular aperture centred in its front wall, by Po'ad et al.: the
// Robinson circuit with lossy walls in the slot line, the slot impedance
// weighted by the coupling integral of the aperture with the mode (m, n)
// across the width, that single mode in the box with its transverse factor
// sin(m pi p / a) on the voltage, and a shorted back wall.
//   f frequency (Hz), t wall thickness, w aperture height, b box height,
//   l aperture width, a box width, d box depth, p observation distance,
//   x horizontal aperture centre (m), n, m mode orders along b and a,
//   sigma wall conductivity (S/m), N trapezoid intervals, runge: refine the
//   intervals until the integral settles instead.
// Adds 1 to the counter on entry, and what the coupling integral adds.
// Paper: F. Po'ad, M. Z. M. Jenu, C. Christopoulos and D. W. P. Thomas,
// "Analytical and experimental study of the shielding effectiveness of a
// metallic enclosure with off-centered apertures", 17th Int. Zurich Symp.
// EMC, 2006.  Assumed: the chosen mode alone, a thin wall, an aperture
// shorter than a wavelength.
double poadSE(IterationCount &iterations, double f, double t, double w, double b, double l,
              double a, double d, double p, double x, double n, double m, double sigma, double N,
              bool runge);

// The same, taking the coupling integral from the sweep's memory when its
// inputs are unchanged; the value and the count are those of poadSE.
// The sweep's form: the coupling integral is kept in `coupling` and its
// trapezoid sum asks `control` along the way.
double poadSE(IterationCount &iterations, PoadCouplingMemo &coupling, double f, double t, double w,
              double b, double l, double a, double d, double p, double x, double n, double m,
              double sigma, double N, bool runge, const LoopControl &control);

// The sweep's form giving the electric SE above and the magnetic SE from
// the current at P (the mode's transverse factor scales both), for the
// same count.
PointShielding poadShielding(IterationCount &iterations, PoadCouplingMemo &coupling, double f,
                             double t, double w, double b, double l, double a, double d, double p,
                             double x, double n, double m, double sigma, double N, bool runge,
                             const LoopControl &control);

} // namespace shielding
