#pragma once

#include "complex.h"
#include "waveguide.h"

namespace shielding
{

// Voltage at distance p from the aperture of one guide mode shorted at
// depth d, fed by (v1, z1): the equations of voltageAtObservationPoint for
// the mode with dispersion term s = 1 - (lambda / lambda_c)^2.
//
// The mode's wave number is real above cut-off (s > 0) and imaginary below
// it (s < 0), so the line reduces to real trigonometric or hyperbolic
// functions, several times cheaper than their complex forms; sums over many
// modes per point spend most of their time here.  Below cut-off, with
// kg = j kappa:
//   V2 = (V1 / cosh x) / (1 - q tanh x),  Z2 = (Z1 - Zg tanh x) / (1 - q tanh x),
//   Z3 = -Zg tanh y,  x = kappa p,  y = kappa (d - p),  q = Z1 / Zg,
// where dividing by cosh first lets a deeply decayed mode give 0 rather
// than overflow.  Exactly at cut-off (s = 0) or for s NaN the general
// complex form gives its NaN.
Complex modeVoltage(Complex v1, Complex z1, double k0, double dispersion, double d, double p);

// The voltage above and the current I = V2 / (Z2 + Z3) at p.
LineAtPoint modeLine(Complex v1, Complex z1, double k0, double dispersion, double d, double p);

} // namespace shielding
