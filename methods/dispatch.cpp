#include "dispatch.h"

#include "dehkhoda.h"
#include "niearray.h"
#include "niewaveguide.h"
#include "poad.h"
#include "ren.h"
#include "robinson.h"
#include "shi.h"
#include "vessik.h"
#include "wamg.h"

namespace shielding
{

double evaluateMethod(int dispatchType, double f, double x, const MethodParameters &p,
                      IterationCount &iterations, MethodWorkspace &workspace)
{
    return evaluateShielding(dispatchType, f, x, p, iterations, workspace).electric;
}

PointShielding evaluateShielding(int dispatchType, double f, double x, const MethodParameters &p,
                                 IterationCount &iterations, MethodWorkspace &workspace)
{
    if (dispatchType < 0 || dispatchType >= 2 * methodCount)
        return {};
    if (dispatchType % 2 == 0) {
        f = p.fMinVal;
        x = p.pVal;
    }
    switch (dispatchType / 2) {
    case Robinson:
        return robinsonShielding(iterations, f, p.tVal, p.wVal, p.bVal, p.lVal, p.aVal, p.dVal, x);
    case Shi:
        return shiShielding(iterations, workspace.shiCoupling, f, p.tVal, p.wVal, p.bVal, p.lVal,
                            p.aVal, p.dVal, x, p.xVal, p.yVal, p.nVal, p.mVal, p.sigmaVal,
                            p.integralVal, p.RungeVal, workspace.control);
    case Poad:
        return poadShielding(iterations, workspace.poadCoupling, f, p.tVal, p.wVal, p.bVal, p.lVal,
                             p.aVal, p.dVal, x, p.xVal, p.nVal, p.mVal, p.sigmaVal, p.integralVal,
                             p.RungeVal, workspace.control);
    case Vessik:
        return vessikShielding(iterations, f, p.tVal, p.wVal, p.bVal, p.lVal, p.aVal, p.dVal, x,
                               p.xVal, p.yVal, p.sigmaVal);
    case NieWaveguide:
        return nieWaveguideShielding(iterations, f, p.wVal, p.lVal, p.xVal, p.yVal, x, p.dVal,
                                     p.bVal, p.aVal, p.tVal);
    case Ren:
        return renShielding(iterations, f, p.aVal, p.bVal, x, p.dVal, p.tVal, p.wVal, p.lVal,
                            p.napVal, p.mapVal, p.mVal, p.nVal, workspace.control);
    case Dehkhoda:
        return dehkhodaShielding(iterations, f, p.aVal, p.bVal, x, p.dVal, p.wVal, p.napVal,
                                 p.mapVal, p.mVal, p.nVal, p.dhVal, p.dvVal, workspace.control);
    case NieArray:
        return nieArrayShielding(iterations, f, p.aVal, p.bVal, x, p.dVal, p.tVal, p.wVal, p.napVal,
                                 p.mapVal, p.mVal, p.nVal, p.dhVal, p.dvVal, workspace.control);
    case Wamg:
        return wamgShielding(iterations, f, p.rVal, p.apVal, p.tVal, p.dVal, x);
    default:
        return {};
    }
}

} // namespace shielding
