#pragma once

#include "complex.h"
#include "constants.h"

#include <cmath>

namespace shielding
{

// Electric and magnetic shielding effectiveness (dB) at one observation
// point, from the voltage across the line there (the electric field) and
// the current along it (the magnetic field).
struct PointShielding {
    double electric = 0.0;
    double magnetic = 0.0;
};

// SE_H = 20 log10 |V0 / (2 eta0 I_p)|, V0 = 1: the wave without the box
// has H = V0 / (2 eta0) at P (Robinson et al., IEEE Trans. EMC 40(3), 1998,
// the magnetic shielding effectiveness beside the electric one).
inline double magneticSE(Complex current)
{
    return 20.0 * std::log10(abs(Complex(1.0, 0.0) / (2.0 * eta0 * current)));
}

} // namespace shielding
