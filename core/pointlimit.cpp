#include "pointlimit.h"

#include "surfacepoint.h"
#include "systemmemory.h"

#include <algorithm>
#include <cmath>

double maximumPointCount()
{
    const double bytesHeldPerPoint = 200.0;
    const double listLimit = double((quint64(1) << 31) - 1) / double(sizeof(SurfacePoint));
    const double memory = double(totalPhysicalMemory().value_or(quint64(1) << 31));
    return std::floor(std::min(listLimit, 0.5 * memory / bytesHeldPerPoint));
}

double observationPointCount(const SweepRequest &request)
{
    if (request.varied.active())
        return request.varied.values.size();
    return std::floor(request.pstepVal) + 1.0;
}

double sweepPointCount(const SweepRequest &request)
{
    return std::ceil(request.params.nPointsVal) * observationPointCount(request);
}

double maximumDataLines(const SweepRequest &request)
{
    return std::floor(maximumPointCount() / observationPointCount(request));
}
