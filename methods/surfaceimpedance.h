#pragma once

#include "complex.h"

namespace shielding
{

// Surface impedance of a good conductor of conductivity sigma (S/m) at
// frequency f: Zs = Rs (1 + j), Rs = sqrt(pi f mu / sigma).
Complex surfaceImpedance(double f, double sigma);

} // namespace shielding
