#include "surfaceimpedance.h"

#include "constants.h"

#include <cmath>

namespace shielding
{

Complex surfaceImpedance(double f, double sigma)
{
    // Deliberately the bare relative permeability of the wall metal, not
    // multiplied by mu0 = 4 pi 1e-7: the methods' wall losses are defined
    // with this (larger) resistance.
    const double permeability = 1.000023;
    const double rs = std::pow(pi * f * permeability / sigma, 0.5);
    return {rs, rs};
}

} // namespace shielding
