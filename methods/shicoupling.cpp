#include "shicoupling.h"

#include <climits>
#include <cmath>
#include <vector>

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
// change the integral.  The weight factors into a function of x times one of
// y, which lets the grid sum evaluate each factor once per column and row.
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
// columns, the steps computed from N itself.
double gridSum(IterationCount &iterations, double y0, double y1, double x0, double x1, double N,
               double w, double l, double m, double n)
{
    const double hy = (y1 - y0) / N;
    const double hx = (x1 - x0) / N;
    // The row count is N truncated to a 32-bit integer; a count outside
    // that range (NaN, infinite) gives no rows, as a failed conversion does.
    const double rows = std::trunc(N);
    if (!(rows >= 1.0) || rows > INT_MAX)
        return 0.0;

    std::vector<double> columns;
    columns.reserve(static_cast<std::size_t>(std::ceil(N)));
    for (double j = 0.0; j < N; j += 1.0)
        columns.push_back(columnFactor(j * hx + (0.5 * hx + x0), l, m));

    const double cellArea = hx * hy;
    double sum = 0.0;
    for (double i = 0.0; i < rows; i += 1.0) {
        const double row = rowFactor(i * hy + (0.5 * hy + y0), w, n);
        for (const double column : columns)
            sum = sum + row * column * cellArea; // F(y_i, x_j) (hx hy)
    }
    iterations += static_cast<IterationCount>(rows) * static_cast<IterationCount>(columns.size());
    return sum;
}

} // namespace

double shiCouplingWeight(double y, double x, double w, double l, double m, double n)
{
    return rowFactor(y, w, n) * columnFactor(x, l, m);
}

double shiCouplingIntegral(IterationCount &iterations, double y0, double y1, double x0, double x1,
                           double N, double w, double l, double m, double n, bool runge)
{
    if (!runge)
        return gridSum(iterations, y0, y1, x0, x1, N, w, l, m, n);

    // Refine until two successive grids agree to 0.001 (absolute, m^2).
    const double settled = 0.001;
    double grid = 2.0;
    double previous = gridSum(iterations, y0, y1, x0, x1, grid, w, l, m, n);
    for (;;) {
        grid += 2.0;
        const double current = gridSum(iterations, y0, y1, x0, x1, grid, w, l, m, n);
        if (!(std::fabs(current - previous) > settled))
            return current; // settled, or a NaN difference
        previous = current;
    }
}

} // namespace shielding
