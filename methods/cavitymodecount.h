// How many resonant modes a closed box has below a frequency: where the
// average of a power balance starts to describe what one point sees.
#pragma once

namespace shielding
{

// Frequency (Hz) of the n-th mode (n >= 1) of a cuboid a x b x d with
// perfectly conducting walls, by exact count, degenerate modes one by one:
//   f_mnp = (c0 / 2) sqrt((m/a)^2 + (n/b)^2 + (p/d)^2),
// a triple with three non-zero indices carrying a TE and a TM mode, one
// with exactly two a single mode, and none with fewer.  f60 is the 60th.
// NaN for a box so elongated that the count would visit more than 1e7
// index triples.
double cuboidModeFrequency(int n, double a, double b, double d);

// Weyl's smooth mode density dN/df = 8 pi V f^2 / c0^3, from the count
// N(f) = 8 pi V f^3 / (3 c0^3).
double weylModeDensity(double f, double volume);

// Frequency at which Weyl's count reaches n: f = c0 (3 n / (8 pi V))^(1/3).
double weylModeFrequency(double n, double volume);

} // namespace shielding
