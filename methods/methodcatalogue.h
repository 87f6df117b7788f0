#pragma once

#include "validity.h"

#include <array>

namespace shielding
{

// Method indices as the calculation page offers them.
enum MethodIndex {
    Robinson = 0,
    Shi = 1,
    Poad = 2,
    Vessik = 3,
    NieWaveguide = 4,
    Ren = 5,
    Dehkhoda = 6,
    NieArray = 7,
    Wamg = 8,
};
constexpr int methodCount = 9;

// The enclosure a method models; the numbers are those of the window's kind
// selector.
enum EnclosureKind {
    NoKind = 0,
    SingleAperture = 1,
    ApertureArray = 2,
    Cylinder = 3,
};

// Everything the program says about one method besides its formulas.
struct MethodInfo {
    MethodIndex index;
    const char *commandLineName;
    // The authors' names, the same in every language.
    const char *displayName;
    EnclosureKind kind;
    // Processor seconds one result point of a sweep takes (both fields, as
    // the sweep computes them) with the default geometry and numerical
    // options, measured with a million points by
    // bench/methods/check-estimates.py --calibrate; the estimates of time
    // before a run are made from it.  Other mode orders, integration grids
    // or the Runge rule cost differently and are not modelled.
    double secondsPerPoint;
    // The duration line of a sweep in the log; nullptr for none.
    const char *durationLogText;
    // What the model takes for granted (see the method's header for the
    // paper), checked by validityWarnings().
    ModelAssumptions assumptions;
};

const std::array<MethodInfo, methodCount> &methodCatalogue();

// nullptr for an index that names no method.
const MethodInfo *findMethod(int index);

} // namespace shielding
