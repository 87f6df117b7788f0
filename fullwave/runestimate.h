#pragma once

#include "fdtdsetup.h"

#include <QMetaType>

namespace fullwave
{

// What a run will cost, shown before it starts.
struct RunEstimate {
    long long cells = 0;
    long long timeSteps = 0;
    double seconds = 0.0;
};

// Cell updates per second of one thread of the solver's multithreaded
// engine, as measured on a desktop core; the estimate is a guide, the run
// reports its real speed as it goes.
const double cellUpdatesPerThreadSecond = 15e6;

RunEstimate estimateRun(const FdtdSetup &setup, int threads);

} // namespace fullwave

Q_DECLARE_METATYPE(fullwave::RunEstimate)
