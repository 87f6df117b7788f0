// Coupling integral of the Shi method: the aperture's field against the
// waveguide mode (m, n), integrated over the aperture by the midpoint rule.
#pragma once

#include "constants.h"
#include "integralmemo.h"
#include "loopcontrol.h"

namespace shielding
{

// Inputs of shiCouplingIntegral in its argument order, runge as 0 or 1.
using ShiCouplingMemo = IntegralMemo<10>;

// Dimensionless coupling weight of the cell with midpoint (y, x) of an
// aperture of height w and width l, for the mode orders m (along the width)
// and n (along the height).
double shiCouplingWeight(double y, double x, double w, double l, double m, double n);

// Integral of the weight over y0 <= y <= y1, x0 <= x <= x1 (an area, m^2).
// Without runge: the midpoint rule on floor(N) rows and ceil(N) columns of
// steps (y1 - y0)/N and (x1 - x0)/N.  With runge: grids of K = 2, 4, 6, ...
// per side until two successive sums differ by at most 0.001; N is unused.
// Adds 1 to the counter per grid cell, as a cell-by-cell sum would
// evaluate the weight once per cell; the sum itself takes one pass over the
// rows and one over the columns.  `control` is asked along both passes.
double shiCouplingIntegral(IterationCount &iterations, double y0, double y1, double x0, double x1,
                           double N, double w, double l, double m, double n, bool runge,
                           const LoopControl &control = LoopControl());

} // namespace shielding
