#pragma once

#include "fdtdsetup.h"

#include <QMetaType>

namespace fullwave
{

// What a run will cost, shown before it starts: every time step of the
// record, which the solver always runs to its end.
struct RunEstimate {
    long long cells = 0;
    long long timeSteps = 0;
    double seconds = 0.0;
};

// The solver's speed as measured on a shared two-core desktop under the
// load of other work (openEMS 0.0.35, two threads at low priority): the
// time of a step fitted as cells / (rate x threads) + a fixed part, on
// boxes of 24 000 to 460 000 cells, both presets.  The fixed part (work
// that does not grow with the cells, the threads meeting every step; the
// probes cost nothing measurable) weighs on small boxes.  The estimate is a
// guide; the run reports its real speed as it goes.
const double cellUpdatesPerThreadSecond = 6.5e6;
const double secondsPerStep = 0.5e-3;

RunEstimate estimateRun(const FdtdSetup &setup, int threads);

} // namespace fullwave

Q_DECLARE_METATYPE(fullwave::RunEstimate)
