#pragma once

#include "constants.h"
#include "loopcontrol.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) of a rectangular box whose front
// wall, of thickness t, carries a nap x map array of round holes of
// diameter w spaced dh (horizontally) and dv (vertically), by Nie et al.:
// a closed-form array impedance with the attenuation of the holes as short
// below-cut-off guides, and the box as a sum of TEmn modes up to the
// orders M (width) and N (height).
//   f frequency (Hz), a box width, b box height, p observation distance,
//   d box depth (m).
// Adds 1 to the counter on entry and 1 per mode.
// After B.-L. Nie, P.-A. Du et al. on perforated walls, with the mode sum
// of Dehkhoda et al., IEEE Trans. EMC 50(1), 2008.  Assumed: the modes up to
// (M, N) are all that propagate, holes shorter than a wavelength, a pitch
// below half a wavelength; the wall's thickness is in the model.
double nieArraySE(IterationCount &iterations, double f, double a, double b, double p, double d,
                  double t, double w, double nap, double map, double M, double N, double dh,
                  double dv, const LoopControl &control = LoopControl());

// The electric SE above and the magnetic SE from the modes' currents, for
// the same count.
PointShielding nieArrayShielding(IterationCount &iterations, double f, double a, double b, double p,
                                 double d, double t, double w, double nap, double map, double M,
                                 double N, double dh, double dv,
                                 const LoopControl &control = LoopControl());

} // namespace shielding
