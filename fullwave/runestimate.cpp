#include "runestimate.h"

#include <algorithm>

namespace fullwave
{

RunEstimate estimateRun(const FdtdSetup &setup, int threads)
{
    RunEstimate estimate;
    estimate.cells = cellCount(setup);
    estimate.timeSteps = setup.timeSteps;
    estimate.seconds =
        double(estimate.timeSteps) *
        (double(estimate.cells) / (cellUpdatesPerThreadSecond * std::max(1, threads)) +
         secondsPerStep);
    return estimate;
}

} // namespace fullwave
