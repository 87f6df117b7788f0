// Physical constants shared by the methods.  Several methods use rounded
// values of their own on purpose; those are written where they are used.
#pragma once

#include <cstdint>

namespace shielding
{

// Free-space wave impedance, 120*pi ohms.
constexpr double eta0 = 376.99111843077515;
// Speed of light in vacuum, m/s.
constexpr double speedOfLight = 299792458.0;
constexpr double pi = 3.141592653589793;
constexpr double fourPi = 12.566370614359172;

// Every method call adds to the sweep's counter; a fine integration grid
// adds a million per point, so the counter is 64-bit.
using IterationCount = std::int64_t;

} // namespace shielding
