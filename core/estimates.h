#pragma once

#include "sweeprequest.h"

// What a calculation is expected to cost before it runs: the footer's
// figures and those of calyxon-cli --estimate.  The time is the method's
// measured cost of one point (the method catalogue) times the points; the
// memory is what the program holds before the run plus what it holds per
// result point (and, in the window, per point of the 3D surface), measured
// by bench/methods/check-estimates.py and bench/window.  Both are
// rounded to two significant digits, as much as such a forecast knows.

// The two faces hold different things: the command line the sweep's list
// alone, the window also the 3D surface it draws of it.
enum class EstimateFace { Window, CommandLine };

struct RunEstimate {
    double seconds = 0;
    double megabytes = 0;
};

// The points a run of the request computes: its observation points (or
// its varied parameter's values) times its frequencies.
double estimatedPointCount(const SweepRequest &request);

// Seconds for `points` points of method `method`; an unknown method is
// estimated as the slowest, so that a warning errs on the safe side.
// Not rounded.
double estimatedSeconds(double points, int method);

RunEstimate estimateRun(const SweepRequest &request, EstimateFace face);

// `value` with two significant digits (0.00012, 1.5, 4 500 000).
double twoSignificantDigits(double value);

// The footer's bar: 1 and above means "more than the machine should be
// asked to do without a question".
double complexityOf(const RunEstimate &estimate);

// A calculation expected to take longer than this asks for confirmation.
constexpr double heavyRunSeconds = 7.0;
bool isHeavy(const RunEstimate &estimate);
