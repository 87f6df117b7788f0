#pragma once

#include "constants.h"
#include "parameters.h"
#include "workspace.h"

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

// Dispatch type 2k evaluates method k in its plain form, at fMinVal and
// pVal whatever f and x are; 2k + 1 evaluates it at the given frequency f
// and observation distance x.  Other types give 0 and count nothing.
double evaluateMethod(int dispatchType, double f, double x, const MethodParameters &params,
                      IterationCount &iterations, MethodWorkspace &workspace);

} // namespace shielding
