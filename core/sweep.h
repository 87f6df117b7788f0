#pragma once

#include "surfacepoint.h"
#include "sweeprequest.h"
#include "workhooks.h"

#include <constants.h>

// The frequency x position sweep of one method, free of threads and
// signals so that it can be driven and measured on its own; the hooks are
// asked and told before every point.

struct SweepOutcome {
    shielding::IterationCount iterations = 0;
    int pointCount = 0;     // points computed, also when the sweep was stopped
    int undefinedCount = 0; // of those, points whose SE was not a number
    bool interrupted = false;
};

// Appends the points of the sweep to `points`, position by position, each
// position holding nPointsVal ascending frequencies.  A stopped sweep
// removes the points it had appended.  Not-a-number results are kept as
// they are, electric and magnetic alike, so that no writer passes them off
// as 0 dB (the result file alone writes them as 0, see resultfile.h);
// undefinedCount counts the electric ones.
SweepOutcome runSweep(const SweepRequest &request, SurfacePoints &points, const WorkHooks &hooks);

// The nPointsVal frequencies of every position, from fMinVal in steps of
// (fMaxVal - fMinVal) / nPointsVal.
QVector<double> sweepFrequencies(const SweepRequest &request);
