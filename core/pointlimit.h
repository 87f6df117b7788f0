#pragma once

#include "sweeprequest.h"

// How much one run may compute, so that it never grows past what the
// machine (or a Qt 5 list) can hold.

// The most result points one run may hold.  A point is 32 bytes; the
// window holds several hundred bytes of it in all (the worker's list, the
// controller's, the 2D curves, the 3D surface: the measured figure of the
// estimates), which must fit in half of the machine's memory; and a Qt 5
// list stops at 2^31 bytes (67 million points).  A machine that does not
// tell its memory is taken as 2 GiB.
double maximumPointCount();

// Observation points of a run: at most floor(pstepVal) + 1, or the
// values of its varied parameter.
double observationPointCount(const SweepRequest &request);

// Points of a method sweep: frequencies x observation points.
double sweepPointCount(const SweepRequest &request);

// The most data lines a data file of the request may hold: one point per
// data line and observation point.
double maximumDataLines(const SweepRequest &request);
