// Helpers of the method tests: table rows made of the default parameter
// block (the enclosures the examples use) with a change of one or two
// fields, and an exact comparison of results.
#pragma once

#include "dispatch.h"
#include "fuzzy.h"
#include "parameters.h"

#include <QtTest>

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

// A run of points through one workspace, as a sweep uses it, compared bit
// for bit with direct calls of the method, counter included: the coupling
// integral comes from memory after the first point.
template <typename Direct>
void compareSweepMemoryWithDirectCalls(int method, const shielding::MethodParameters &params,
                                       Direct direct, qint64 countPerCall)
{
    shielding::MethodWorkspace workspace;
    shielding::IterationCount swept = 0;
    shielding::IterationCount directCount = 0;
    for (double x : {0.15, 0.2, 0.3}) {
        for (double f = 1e6; f < 2e9; f += 99.7e6) {
            const double memoised =
                shielding::evaluateMethod(2 * method + 1, f, x, params, swept, workspace);
            const double computed = direct(directCount, params, f, x);
            QVERIFY2(sameBits(memoised, computed),
                     qPrintable(testing_support::describe(memoised, computed, 0.0)));
        }
    }
    QCOMPARE(swept, directCount);
    QCOMPARE(swept, 3 * 21 * countPerCall);
}
