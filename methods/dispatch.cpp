#include "dispatch.h"

#include "robinson.h"

namespace shielding {

double evaluateMethod(int dispatchType, double f, double x, const MethodParameters &p,
                      IterationCount &iterations, MethodWorkspace &workspace)
{
    (void)workspace;
    if (dispatchType < 0 || dispatchType >= 2 * methodCount)
        return 0.0;
    if (dispatchType % 2 == 0) {
        f = p.fMinVal;
        x = p.pVal;
    }
    switch (dispatchType / 2) {
    case Robinson:
        return robinsonSE(iterations, f, p.tVal, p.wVal, p.bVal, p.lVal, p.aVal, p.dVal, x);
    default:
        return 0.0;
    }
}

} // namespace shielding
