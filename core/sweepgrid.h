#pragma once

#include "surfacepoint.h"

#include <vector>

// The grid of a sweep's points: its positions in order and the frequencies
// of the first one.  A sweep gives every position the same frequencies.
struct SweepGrid {
    std::vector<double> positions;   // m
    std::vector<double> frequencies; // Hz
    // Every position holds every frequency, and nothing else is there.
    bool complete = false;
};

SweepGrid sweepGridOf(const SurfacePoints &points);
