#pragma once

#include "timesignal.h"

#include <complex.h>

#include <vector>

namespace fullwave
{

// The right half of a Blackman window over the record: 1 at its start, 0 at
// its end.  The pulse at the start passes unchanged; a resonance still
// ringing when the record ends is tapered instead of cut, which trades a
// little resolution for far lower leakage (the Blackman window's side lobes
// are 58 dB down).  `fraction` runs from 0 to 1 over the record.
double halfBlackman(double fraction);

// X(f) = sum x(t_n) w(t_n) exp(-j 2 pi f t_n) dt at each frequency, with the
// half-Blackman taper when `tapered` (a rectangle otherwise).
std::vector<shielding::Complex>
fourierTransform(const TimeSignal &signal, const std::vector<double> &frequencies, bool tapered);

} // namespace fullwave
