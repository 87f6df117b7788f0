#pragma once

#include "surfacepoint.h"
#include "sweep.h"
#include "sweeprequest.h"
#include "workhooks.h"

#include <workspace.h>

// The frequency x parameter-value sweep of request.varied: for each value
// the rules accept (checkVariation), the sweep's nPointsVal frequencies at
// the observation point pVal, the value standing in each point's position.
// Values the rules refuse are skipped, not computed.  As runSweep: a stopped
// sweep removes its points, not-a-number results are stored as 0, and the
// count is that of one plain evaluation plus that of all points.
SweepOutcome runParameterSweep(const SweepRequest &request, SurfacePoints &points,
                               const WorkHooks &hooks);

// The SE of one evaluation of the request's method at frequency f and
// observation distance x, NaN as it comes.
double seAt(const SweepRequest &request, double f, double x, shielding::IterationCount &iterations,
            shielding::MethodWorkspace &workspace);
