// Coupling integral of the Po'ad method: the aperture's field against the
// variation of the waveguide mode across the box width, by the trapezoidal
// rule.
#pragma once

#include "constants.h"
#include "integralmemo.h"
#include "loopcontrol.h"

namespace shielding
{

// Inputs of poadCouplingIntegral after the counter, in its argument order,
// runge as 0 or 1.
using PoadCouplingMemo = IntegralMemo<7>;

// Trapezoid sum with K intervals (compared as doubles: ceil(K) - 1 interior
// points spaced (hi - lo)/K) over [lo, hi] of
//   g(u) = sin(m pi (u - (a - l)/2) / l) sin(m pi u / a),
// the field of the centred aperture of width l times the mode's variation
// across the box width a.
// `control` is asked along the way.
double poadTrapezoid(double lo, double hi, double K, double m, double a, double l,
                     const LoopControl &control = LoopControl());

// Integral of g over [lo, hi] (metres).  Without runge: N intervals, and 1
// added to the counter.  With runge: K = 2, 4, 6, ... intervals until two
// successive sums differ by at most 0.001, 1 added per refinement pass; N is
// unused.
double poadCouplingIntegral(IterationCount &iterations, bool runge, double lo, double hi, double m,
                            double a, double l, double N,
                            const LoopControl &control = LoopControl());

} // namespace shielding
