#pragma once

#include "constants.h"
#include "loopcontrol.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box whose front
// wall carries a nap x map array of equal apertures w x l, by Ren et al.:
// the array is one equivalent aperture of the total open area, shrunk by an
// empirical factor that falls with the number of apertures, with the
// Robinson slot impedance; the box is a sum of TEmn modes up to the orders
// M (width) and N (height).
//   f frequency (Hz), a box width, b box height, p observation distance,
//   d box depth, t wall thickness, w aperture height, l aperture width (m).
// Adds 1 to the counter on entry and 1 per mode.
// Paper: D. Ren, P.-A. Du, Y. He, K. Chen, J.-W. Luo and D. G. Michelson,
// "A fast calculation approach for the shielding effectiveness of an
// enclosure with numerous small apertures", IEEE Trans. EMC 58(4), 2016.
// Assumed: the modes up to (M, N) are all that propagate, small apertures
// (shorter than a wavelength) in a thin wall.
double renSE(IterationCount &iterations, double f, double a, double b, double p, double d, double t,
             double w, double l, double nap, double map, double M, double N,
             const LoopControl &control = LoopControl());

// The electric SE above and the magnetic SE from the modes' currents, for
// the same count.
PointShielding renShielding(IterationCount &iterations, double f, double a, double b, double p,
                            double d, double t, double w, double l, double nap, double map,
                            double M, double N, const LoopControl &control = LoopControl());

} // namespace shielding
