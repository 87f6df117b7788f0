#pragma once

#include "commandline.h"

#include <enclosuremodel.h>
#include <fullwaveresult.h>
#include <optional>

class SweepController;

// The full-wave side of a command-line run, after the analytic sweep: the
// same enclosure simulated by the solver (--fullwave), written as a job
// folder (--fullwave-job) or collected from a finished one
// (--fullwave-collect).
struct FullwaveOutcome {
    Failure failure;
    std::optional<fullwave::FullwaveResult> result; // for the CSV and the plot
    QString summary;                                // one line for the user
};

// The parameter file a job folder keeps beside its manifest.
QString fullwaveJobParameterFile(const QString &folder);

// What can be found wrong before the analytic sweep.
Failure checkFullwaveRequest(const QObject &controller, const CliOptions &options);

// `progress` gets the fraction done and the seconds left (negative while
// unknown).
FullwaveOutcome runFullwave(const SweepController &controller, const CliOptions &options,
                            const std::function<void(double, double)> &progress);

// Runs the solver on one model and waits for its curves.
FullwaveOutcome simulate(const fullwave::EnclosureModel &model,
                         const std::function<void(double, double)> &progress);
