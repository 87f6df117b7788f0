#pragma once

#include "sweeprequest.h"

// How much one run may compute, so that it never grows past what the
// machine (or a Qt 5 list) can hold.

// The most result points one run may hold.  A point is 32 bytes; the
// shown result holds one copy of it (the window was measured at 32 bytes a
// point over a coarse surface of at most 100 000 points:
// bench/window/measure-window-memory.sh), two snapshots and their
// difference three more, and the text of a save about as much again: about
// 200 bytes in all, which must fit in half of the machine's memory; and a
// Qt 5 list stops at 2^31 bytes (67 million points).  A machine that does
// not tell its memory is taken as 2 GiB.
double maximumPointCount();

// Observation points of a run: at most floor(pstepVal) + 1, or the
// values of its varied parameter.
double observationPointCount(const SweepRequest &request);

// Points of a method sweep: frequencies x observation points.
double sweepPointCount(const SweepRequest &request);

// The most data lines a data file of the request may hold: one point per
// data line and observation point.
double maximumDataLines(const SweepRequest &request);
