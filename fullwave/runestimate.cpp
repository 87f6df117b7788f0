#include "runestimate.h"

#include <algorithm>

namespace fullwave
{

RunEstimate estimateRun(const FdtdSetup &setup, int threads)
{
    RunEstimate estimate;
    estimate.cells = cellCount(setup);
    estimate.timeSteps = setup.timeSteps;
    estimate.seconds = double(estimate.cells) * double(estimate.timeSteps) /
                       (cellUpdatesPerThreadSecond * std::max(1, threads));
    return estimate;
}

} // namespace fullwave
