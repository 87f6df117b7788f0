#pragma once

#include <surfacepoint.h>
#include <sweeprequest.h>

#include <QString>
#include <QtGlobal>
#include <functional>

class CalculationRunner;

struct RunSummary {
    SurfacePoints points;
    int undefinedPoints = 0; // of `points`, those whose SE was not a number
    QString failure;         // why the run could not be done, if it could not
    double iterations = 0;   // the sweep's iteration count, as the window shows it
    qint64 milliseconds = 0; // from the start of the run to the arrival of its points
};

// Runs the calculation on the runner's thread, as the window does, and
// waits in an event loop until its answer has come.  `tick` is called every
// tenth of a second meanwhile.
RunSummary runCalculation(CalculationRunner &runner, const SweepRequest &request,
                          const std::function<void()> &tick);
