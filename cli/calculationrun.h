#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class SweepController;

struct RunSummary {
    int points = 0;
    int undefinedPoints = 0; // of `points`, those whose SE was not a number
    QString failure;         // why the run could not be done, if it could not
    double iterations = 0;   // the controller's iteration count, as the window shows it
    qint64 milliseconds = 0; // from the start of the run to the arrival of its points
};

// Starts the controller's calculation exactly as the window does
// (recalculate()) and waits in an event loop until its points have reached
// the controller.  `tick` is
// called every tenth of a second meanwhile.
RunSummary runCalculation(SweepController &controller, const std::function<void()> &tick);
