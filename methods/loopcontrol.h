// The way into a long loop from outside.  The loops whose length the user
// sets (the mode sums, the integration grids) ask it every few thousand
// steps whether to stop and tell it how far along they are.  Once a stop is
// requested every loop ends at its next check, so a method returns soon,
// with a value that means nothing: the caller discards it.
#pragma once

#include <cstdint>
#include <functional>

namespace shielding
{

class LoopControl
{
public:
    // True once the user has asked to stop.
    std::function<bool()> stopRequested;
    // The share (0 to 1) done of the loop under way.
    std::function<void(double)> progress;

    // Called at every step of a long loop, `done` of `total` steps; true
    // when the loop must end.  Asks and tells only every checkInterval
    // steps, so that a step stays cheap.
    bool stopAt(double done, double total) const
    {
        if (m_stopped)
            return true;
        if (++m_steps % checkInterval != 0)
            return false;
        if (progress && total > 0.0)
            progress(done / total);
        m_stopped = stopRequested && stopRequested();
        return m_stopped;
    }

private:
    static constexpr std::uint64_t checkInterval = 1 << 14;
    mutable std::uint64_t m_steps = 0;
    mutable bool m_stopped = false;
};

} // namespace shielding
