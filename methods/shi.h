#pragma once

#include "constants.h"
#include "pointshielding.h"
#include "shicoupling.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box with one
// rectangular aperture, by Shi et al.: the Robinson circuit with lossy walls
// (in the slot line and at the back wall), the slot impedance weighted by
// the coupling integral of the aperture with the waveguide mode (m, n) and
// scaled by the aperture centre (x, y), and that single mode in the box.
//   f frequency (Hz), t wall thickness, w aperture height, b box height,
//   l aperture width, a box width, d box depth, p observation distance,
//   x, y aperture centre (m), n, m mode orders along b and a, sigma wall
//   conductivity (S/m), N grid divisions of the integral, runge: refine the
//   grid until the integral settles instead.
// Adds 1 to the counter on entry, and what the coupling integral adds.
// Paper: D. Shi, Y. Shen and Y. Gao, "High-order mode transmission line
// model of enclosure with off-center aperture", Int. Symp. EMC, Qingdao,
// 2007.  Assumed: the chosen mode alone (no mode with a higher cut-off
// propagating), a thin wall, an aperture shorter than a wavelength.
double shiSE(IterationCount &iterations, double f, double t, double w, double b, double l, double a,
             double d, double p, double x, double y, double n, double m, double sigma, double N,
             bool runge);

// The same, taking the coupling integral from the sweep's memory when its
// inputs are unchanged; the value and the count are those of shiSE.
// The sweep's form: the coupling integral is kept in `coupling` and its
// grid asks `control` along the way.
double shiSE(IterationCount &iterations, ShiCouplingMemo &coupling, double f, double t, double w,
             double b, double l, double a, double d, double p, double x, double y, double n,
             double m, double sigma, double N, bool runge, const LoopControl &control);

// The sweep's form giving the electric SE above and the magnetic SE from
// the current at P, for the same count.
PointShielding shiShielding(IterationCount &iterations, ShiCouplingMemo &coupling, double f,
                            double t, double w, double b, double l, double a, double d, double p,
                            double x, double y, double n, double m, double sigma, double N,
                            bool runge, const LoopControl &control);

} // namespace shielding
