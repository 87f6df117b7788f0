#pragma once

#include <vector>

namespace fullwave
{

// A coordinate that must be a mesh line (an edge of the geometry) and the
// cell size wanted beside it.
struct FixedLine {
    double position;
    double cellSize;
};

// Mesh lines of one axis for the FDTD grid.  Every fixed position appears
// unchanged (bit for bit: a sheet off its line by one rounding step is
// silently dropped by the solver); between them the cells grow and shrink
// geometrically, neighbouring cells differ by at most `maxRatio` and no
// cell is wider than `maxCell`.  Cells near a fixed line are no wider than
// its cellSize, nor than the gap to the next fixed line.
std::vector<double> gradedMeshLines(std::vector<FixedLine> fixed, double maxCell, double maxRatio);

// The largest ratio of neighbouring cell widths (1 for fewer than two cells).
double largestGradingRatio(const std::vector<double> &lines);

} // namespace fullwave
