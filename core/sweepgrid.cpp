#include "sweepgrid.h"

SweepGrid sweepGridOf(const SurfacePoints &points)
{
    SweepGrid grid;
    for (const SurfacePoint &point : points) {
        if (grid.positions.empty() || grid.positions.back() != point.position)
            grid.positions.push_back(point.position);
        if (grid.positions.size() == 1)
            grid.frequencies.push_back(point.frequency);
    }
    grid.complete = !points.isEmpty() &&
                    std::size_t(points.size()) == grid.positions.size() * grid.frequencies.size();
    return grid;
}
