#pragma once

#include "constants.h"
#include "pointshielding.h"

namespace shielding
{

// Electric shielding effectiveness (dB) on the axis of a cylindrical box
// with one circular aperture in its end wall, by Wamg et al.: the aperture
// is a square of equal area with Robinson's slot impedance (the cylinder
// diameter in the role of the box height and width), the cylinder a
// circular TE11 guide shorted by the far end wall.
//   f frequency (Hz), R cylinder radius, r0 aperture radius, t wall
//   thickness, d length from the aperture wall to the far wall,
//   p observation distance (m).
// Adds 1 to the counter per call.
// After Wamg et al., built on the circuit of Robinson et al., IEEE Trans.
// EMC 40(3), 1998.  Assumed: TE11 alone in the round guide (below the
// cut-off of TM11, the next mode seen on the axis), a thin wall, an aperture
// shorter than a wavelength.
double wamgSE(IterationCount &iterations, double f, double R, double r0, double t, double d,
              double p);

// The electric SE above and the magnetic SE from the current at P.
PointShielding wamgShielding(IterationCount &iterations, double f, double R, double r0, double t,
                             double d, double p);

} // namespace shielding
