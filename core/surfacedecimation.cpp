#include "surfacedecimation.h"

#include "sweepgrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Evenly spread indices into `count` items, at most `limit` of them, the
// first and the last included.
std::vector<int> keptIndices(int count, int limit)
{
    std::vector<int> kept;
    if (count <= limit) {
        for (int i = 0; i < count; ++i)
            kept.push_back(i);
        return kept;
    }
    for (int k = 0; k < limit; ++k)
        kept.push_back(int(std::lround(double(k) * (count - 1) / (limit - 1))));
    return kept;
}

// The block around each kept index: from halfway after the previous kept
// index to halfway before the next one, so that the blocks tile all items.
struct Block {
    int first;
    int end;
};

std::vector<Block> blocksAround(const std::vector<int> &kept, int count)
{
    std::vector<Block> blocks;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const int first = k == 0 ? 0 : (kept[k - 1] + kept[k]) / 2 + 1;
        const int end = k + 1 == kept.size() ? count : (kept[k] + kept[k + 1]) / 2 + 1;
        blocks.push_back({first, end});
    }
    return blocks;
}

// The lower of two values, a number winning over not-a-number.
double lowest(double a, double b)
{
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return std::min(a, b);
}

} // namespace

bool surfaceIsDecimated(const SurfacePoints &points)
{
    return points.size() > maximumSurfacePoints && sweepGridOf(points).complete;
}

SurfacePoints decimatedSurface(const SurfacePoints &points)
{
    if (!surfaceIsDecimated(points))
        return points;
    const SweepGrid grid = sweepGridOf(points);
    const int positionCount = int(grid.positions.size());
    const int frequencyCount = int(grid.frequencies.size());
    const std::vector<int> columns = keptIndices(frequencyCount, maximumSurfaceColumns);
    const int rowLimit = std::max(2, maximumSurfacePoints / int(columns.size()));
    const std::vector<int> rows = keptIndices(positionCount, rowLimit);
    const std::vector<Block> rowBlocks = blocksAround(rows, positionCount);
    const std::vector<Block> columnBlocks = blocksAround(columns, frequencyCount);

    SurfacePoints surface;
    surface.reserve(int(rows.size() * columns.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            SurfacePoint cell{grid.frequencies[std::size_t(columns[c])], qQNaN(),
                              grid.positions[std::size_t(rows[r])], qQNaN()};
            for (int p = rowBlocks[r].first; p < rowBlocks[r].end; ++p) {
                const SurfacePoint *row = points.constData() + std::size_t(p) * frequencyCount;
                for (int f = columnBlocks[c].first; f < columnBlocks[c].end; ++f) {
                    cell.se = lowest(cell.se, row[f].se);
                    cell.sm = lowest(cell.sm, row[f].sm);
                }
            }
            surface.append(cell);
        }
    }
    return surface;
}
