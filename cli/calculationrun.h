#pragma once

#include <QtGlobal>
#include <functional>

class surfaceModelList;

struct RunSummary {
    int points = 0;
    double iterations = 0;   // the controller's iteration count, as the window shows it
    qint64 milliseconds = 0; // from the start of the run to the arrival of its points
};

// Starts the controller's calculation exactly as the window does
// (recalculate()) and waits in an event loop until its points have reached
// the controller.  `tick` is
// called every tenth of a second meanwhile.
RunSummary runCalculation(surfaceModelList &controller, const std::function<void()> &tick);
