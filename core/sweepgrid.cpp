#include "sweepgrid.h"

SweepGrid sweepGridOf(const SurfacePoints &points)
{
    SweepGrid grid;
    for (const surfaceModelItem &point : points) {
        if (grid.positions.empty() || grid.positions.back() != point.z)
            grid.positions.push_back(point.z);
        if (grid.positions.size() == 1)
            grid.frequencies.push_back(point.x);
    }
    grid.complete = !points.isEmpty() &&
                    std::size_t(points.size()) == grid.positions.size() * grid.frequencies.size();
    return grid;
}
