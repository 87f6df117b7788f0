// NaN-aware comparison of doubles shared by all tests.
#pragma once

#include <QString>
#include <cmath>

namespace testing_support
{

// True when both are NaN, both are the same infinity, or they differ by at
// most the absolute tolerance.
inline bool closeTo(double actual, double expected, double tolerance)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    if (std::isinf(expected))
        return actual == expected;
    return std::fabs(actual - expected) <= tolerance;
}

inline QString describe(double actual, double expected, double tolerance)
{
    return QStringLiteral("actual %1, expected %2 +/- %3")
        .arg(actual, 0, 'g', 17)
        .arg(expected, 0, 'g', 17)
        .arg(tolerance, 0, 'g', 3);
}

} // namespace testing_support

// QVERIFY2 with a message that prints both values.
#define FUZZY_COMPARE(actual, expected, tolerance)                                                 \
    do {                                                                                           \
        const double a_ = (actual), e_ = (expected), t_ = (tolerance);                             \
        QVERIFY2(testing_support::closeTo(a_, e_, t_),                                             \
                 qPrintable(testing_support::describe(a_, e_, t_)));                               \
    } while (false)
