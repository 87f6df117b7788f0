#pragma once

#include "constants.h"
#include "methodcatalogue.h"
#include "parameters.h"
#include "workspace.h"

namespace shielding
{

// Dispatch type 2k evaluates method k in its plain form, at fMinVal and
// pVal whatever f and x are; 2k + 1 evaluates it at the given frequency f
// and observation distance x.  Other types give 0 and count nothing.
double evaluateMethod(int dispatchType, double f, double x, const MethodParameters &params,
                      IterationCount &iterations, MethodWorkspace &workspace);

} // namespace shielding
