#pragma once

namespace shielding
{

// Shielding effectiveness (dB) for one line of a measured data file: the
// box as a TE10 waveguide of width a and depth d, combined with the line's
// dimensionless value r against a 50-ohm reference.  col0 is the frequency
// as written in the file and unitFactor turns it into hertz; a frequency of
// exactly zero is replaced by 1e-6 Hz.
double fileSE(double a, double d, double p, double col0, double unitFactor, double r);

} // namespace shielding
