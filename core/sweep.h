#pragma once

#include "surfacepoint.h"
#include "sweeprequest.h"

#include <constants.h>

#include <functional>

// The frequency x position sweep of one method, free of threads and
// signals so that it can be driven and measured on its own.
struct SweepHooks {
    // Asked before every point; true stops the sweep.
    std::function<bool()> stopRequested;
    // Told the running percentage before every point.
    std::function<void(double)> progress;
};

struct SweepOutcome {
    shielding::IterationCount iterations = 0;
    int pointCount = 0;     // points computed, also when the sweep was stopped
    int undefinedCount = 0; // of those, points whose SE was not a number (stored as 0)
    bool interrupted = false;
};

// Appends the points of the sweep to `points`, position by position, each
// position holding nPointsVal ascending frequencies.  A stopped sweep
// removes the points it had appended.  Not-a-number results are stored as 0.
SweepOutcome runSweep(const SweepRequest &request, SurfacePoints &points, const SweepHooks &hooks);
