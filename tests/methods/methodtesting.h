// Helpers of the method tests: table rows made of the default parameter
// block (the enclosures the examples use) with a change of one or two
// fields, and an exact comparison of results.
#pragma once

#include "parameters.h"

#include <QMetaType>
#include <cstdint>
#include <cstring>
#include <limits>

Q_DECLARE_METATYPE(shielding::MethodParameters)

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

template <typename Change> shielding::MethodParameters withChange(Change change)
{
    shielding::MethodParameters params;
    change(params);
    return params;
}

inline shielding::MethodParameters defaults()
{
    return shielding::MethodParameters();
}

// Bit-for-bit equality of two results (NaN payloads and signed zeros too).
inline bool sameBits(double a, double b)
{
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
