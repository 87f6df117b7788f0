#pragma once

#include "constants.h"
#include "loopcontrol.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box whose front
// wall carries a nap x map array of small apertures of size w spaced dh
// (horizontally) and dv (vertically), by Dehkhoda et al.: the array is an
// equivalent wall impedance from a lattice sum, the box a sum of TEmn modes
// up to the orders M (width) and N (height), which also bound the lattice.
//   f frequency (Hz), a box width, b box height, p observation distance,
//   d box depth (m).
// Adds 1 to the counter on entry, 1 per lattice term and 1 per mode.
// Paper: P. Dehkhoda, A. Tavakoli and R. Moini, "An efficient and reliable
// shielding effectiveness evaluation of a rectangular enclosure with
// numerous apertures", IEEE Trans. EMC 50(1), pp. 208-212, 2008.  Assumed:
// the modes up to (M, N) are all that propagate, small holes in a thin wall,
// a pitch below half a wavelength.
double dehkhodaSE(IterationCount &iterations, double f, double a, double b, double p, double d,
                  double w, double nap, double map, double M, double N, double dh, double dv,
                  const LoopControl &control = LoopControl());

// The electric SE above and the magnetic SE from the modes' currents, for
// the same count.
PointShielding dehkhodaShielding(IterationCount &iterations, double f, double a, double b, double p,
                                 double d, double w, double nap, double map, double M, double N,
                                 double dh, double dv, const LoopControl &control = LoopControl());

} // namespace shielding
