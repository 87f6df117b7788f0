#pragma once

#include "complex.h"
#include "constants.h"
#include "loopcontrol.h"
#include "pointshielding.h"

namespace shielding
{

// Shielding effectiveness (dB) of a box of width a, height b and depth d,
// fed at the aperture by the source (v1, z1) and seen at distance p, as the
// sum of the voltages of its TEmn waveguide modes, m = 1, 2, ... while
// m <= M and n = 0, 1, ... while n <= N (bounds compared as doubles), each
// mode shorted by the back wall: SE = -20 log10 |2 sum V3|.  No mode gives
// +inf.  Adds 1 to the counter per mode.  `control` is asked along the way.
double cavityModeSum(IterationCount &iterations, double lambda, double a, double b, double p,
                     double d, double M, double N, Complex v1, Complex z1,
                     const LoopControl &control = LoopControl());

// The electric SE above and the magnetic SE from the sum of the modes'
// currents, SE_H = -20 log10 |2 eta0 sum I / V0|: the transverse H of a TE
// mode has the shape of its E, so the currents add as the voltages do.
PointShielding cavityModeShielding(IterationCount &iterations, double lambda, double a, double b,
                                   double p, double d, double M, double N, Complex v1, Complex z1,
                                   const LoopControl &control = LoopControl());

} // namespace shielding
