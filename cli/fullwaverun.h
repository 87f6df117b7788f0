#pragma once

#include "commandline.h"

#include <enclosuremodel.h>
#include <fullwaveresult.h>
#include <surfacepoint.h>
#include <sweeprequest.h>

#include <optional>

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

// A single job collected with parameters other than its own would put one
// enclosure's formula beside another's full-wave curve: the job's
// parameter file is the truth, and a set that differs from it in anything
// but what is written (fieldVal) is refused, naming each difference, as is
// a parameter file changed after the job was written.  A job folder of an
// earlier version without a parameter file is left to the grid check.
Failure checkCollectedParameters(const SweepRequest &request, const QString &folder);

// What can be found wrong before the analytic sweep.
Failure checkFullwaveRequest(const SweepRequest &request, const CliOptions &options);

// The same enclosure as the analytic sweep of `request` that gave
// `points`.  `progress` gets the fraction done and the seconds left
// (negative while unknown); `notice` a remark that is no failure.  SIGINT,
// SIGTERM or SIGHUP during a solver run stops the solver, waits for it and
// ends with 128 + the signal's number.
FullwaveOutcome runFullwave(const SweepRequest &request, const SurfacePoints &points,
                            const CliOptions &options,
                            const std::function<void(double, double)> &progress,
                            const std::function<void(const QString &)> &notice);

// Runs the solver on one model and waits for its curves, as runFullwave
// does (signals included).
FullwaveOutcome simulate(const fullwave::EnclosureModel &model,
                         const std::function<void(double, double)> &progress,
                         const std::function<void(const QString &)> &notice);
