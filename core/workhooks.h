#pragma once

#include <functional>

// How a long loop of the worker (a sweep, the reading of a file) sees the
// stop request and tells how far it is; either may be left empty.
struct WorkHooks {
    // Asked before every step; true stops the work.
    std::function<bool()> stopRequested;
    // Told the running percentage.
    std::function<void(double)> progress;

    // Tells the percentage, then asks whether to go on.
    bool goOn(double percent) const
    {
        if (progress)
            progress(percent);
        return !(stopRequested && stopRequested());
    }

    // Steps (lines of a file, points of a file mode) between two looks at
    // the hooks: a look costs about as much as reading a short line.
    static constexpr int stepsPerLook = 4096;
};
