#include "shicoupling.h"

#include <climits>
#include <cmath>

namespace shielding
{

// The aperture is a short rectangular guide of cross-section l x w through
// the wall.  In its mode (m, n) the field across it is
//   E(x, y) ~ sin(m pi x / l) cos(n pi y / w),
// and the weight is that field projected on the same mode pattern:
//   F(y, x) = sin^2(m pi x / l) cos^2(n pi y / w),
// so the integral is the mode's normalisation over the aperture: l w / 4 for
// m, n >= 1, l w / 2 for n = 0, and 0 for m = 0 (a TE0n mode has no field
// across the slot height).  For whole orders the squares repeat every l/m
// and w/n, whole fractions of the aperture, so x and y may be measured from
// the wall's corner as the grid gives them: where the aperture sits does not
// change the integral.
namespace
{

double columnFactor(double x, double l, double m)
{
    const double field = std::sin(m * pi * x / l);
    return field * field;
}

double rowFactor(double y, double w, double n)
{
    const double field = std::cos(n * pi * y / w);
    return field * field;
}

// Midpoint rule of F over the rectangle with floor(N) rows and ceil(N)
// columns, the steps computed from N itself.  F(y, x) = R(y) C(x), so
//   sum_i sum_j R(y_i) C(x_j) hx hy = (sum_i R(y_i)) (sum_j C(x_j)) hx hy:
// the N^2 cells cost one pass over the rows and one over the columns.
double gridSum(IterationCount &iterations, double y0, double y1, double x0, double x1, double N,
               double w, double l, double m, double n, const LoopControl &control)
{
    const double hy = (y1 - y0) / N;
    const double hx = (x1 - x0) / N;
    // The row count is N truncated to a 32-bit integer; a count outside
    // that range (NaN, infinite) gives no rows, as a failed conversion does.
    const double rows = std::trunc(N);
    if (!(rows >= 1.0) || rows > INT_MAX)
        return 0.0;
    const double columns = std::ceil(N);

    double columnSum = 0.0;
    for (double j = 0.0; j < N; j += 1.0) {
        if (control.stopAt(j, rows + columns))
            return 0.0;
        columnSum = columnSum + columnFactor(j * hx + (0.5 * hx + x0), l, m);
    }
    double rowSum = 0.0;
    for (double i = 0.0; i < rows; i += 1.0) {
        if (control.stopAt(columns + i, rows + columns))
            return 0.0;
        rowSum = rowSum + rowFactor(i * hy + (0.5 * hy + y0), w, n);
    }
    iterations += static_cast<IterationCount>(rows) * static_cast<IterationCount>(columns);
    return rowSum * columnSum * (hx * hy);
}

} // namespace

double shiCouplingWeight(double y, double x, double w, double l, double m, double n)
{
    return rowFactor(y, w, n) * columnFactor(x, l, m);
}

double shiCouplingIntegral(IterationCount &iterations, double y0, double y1, double x0, double x1,
                           double N, double w, double l, double m, double n, bool runge,
                           const LoopControl &control)
{
    if (!runge)
        return gridSum(iterations, y0, y1, x0, x1, N, w, l, m, n, control);

    // Refine until two successive grids agree to 0.001 (absolute, m^2).
    const double settled = 0.001;
    double grid = 2.0;
    double previous = gridSum(iterations, y0, y1, x0, x1, grid, w, l, m, n, control);
    for (;;) {
        grid += 2.0;
        // The passes have no length known in advance: progress is not told.
        if (control.stopAt(0.0, 0.0))
            return previous;
        const double current = gridSum(iterations, y0, y1, x0, x1, grid, w, l, m, n, control);
        if (!(std::fabs(current - previous) > settled))
            return current; // settled, or a NaN difference
        previous = current;
    }
}

} // namespace shielding
