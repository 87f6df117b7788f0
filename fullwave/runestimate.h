#pragma once

#include "fdtdsetup.h"

#include <QMetaType>

namespace fullwave
{

// What a run will cost, shown before it starts: every time step of the
// record.  The solver stops earlier once the field's energy has fallen 60 dB,
// so for a box that lets the field out quickly this is an upper bound.
struct RunEstimate {
    long long cells = 0;
    long long timeSteps = 0;
    double seconds = 0.0;
};

// The solver's speed as measured on a shared two-core desktop (openEMS
// 0.0.35, two threads at low priority): 8 to 12 million cell updates a
// second on boxes of 50 000 to 460 000 cells, and about a millisecond a
// step beyond the cells (the absorbing layers' and the probes' work, the
// threads meeting), which weighs on small boxes.  The estimate is a guide;
// the run reports its real speed as it goes.
const double cellUpdatesPerThreadSecond = 5e6;
const double secondsPerStep = 1e-3;

RunEstimate estimateRun(const FdtdSetup &setup, int threads);

} // namespace fullwave

Q_DECLARE_METATYPE(fullwave::RunEstimate)
