#pragma once

#include "constants.h"
#include "methodcatalogue.h"
#include "parameters.h"
#include "pointshielding.h"
#include "workspace.h"

namespace shielding
{

// Dispatch type 2k evaluates method k in its plain form, at fMinVal and
// pVal whatever f and x are; 2k + 1 evaluates it at the given frequency f
// and observation distance x.  Other types give 0 and count nothing.
double evaluateMethod(int dispatchType, double f, double x, const MethodParameters &params,
                      IterationCount &iterations, MethodWorkspace &workspace);

// The electric SE of evaluateMethod and the magnetic SE at the same point,
// from one evaluation with the same count.  Every method is a circuit with a
// current at the observation point: the guide's current for the one-mode
// methods, the sum of the modes' currents for the mode sums.
PointShielding evaluateShielding(int dispatchType, double f, double x,
                                 const MethodParameters &params, IterationCount &iterations,
                                 MethodWorkspace &workspace);

} // namespace shielding
