#include "mesher.h"

#include <algorithm>
#include <cmath>

namespace fullwave
{

namespace
{

// The size function grows with this fraction of the allowed excess ratio,
// so that rounding the cell count up keeps neighbours within the limit in
// almost every interval; the repair pass below handles the rest.
const double gradingMargin = 0.8;
// Samples of the size function per cell when the lines of one interval are
// placed.
const int samplesPerCell = 32;
// Placements of the lines while the cells beside fixed lines are matched.
const int matchingRounds = 6;

std::vector<FixedLine> mergedFixedLines(std::vector<FixedLine> fixed, double maxCell)
{
    std::sort(fixed.begin(), fixed.end(),
              [](const FixedLine &a, const FixedLine &b) { return a.position < b.position; });
    std::vector<FixedLine> merged;
    for (const FixedLine &line : fixed) {
        const double size = std::min(line.cellSize, maxCell);
        if (!merged.empty() && merged.back().position == line.position)
            merged.back().cellSize = std::min(merged.back().cellSize, size);
        else
            merged.push_back({line.position, size});
    }
    // A cell beside a fixed line cannot be wider than the gap to its
    // neighbouring fixed line.
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (i > 0)
            merged[i].cellSize =
                std::min(merged[i].cellSize, merged[i].position - merged[i - 1].position);
        if (i + 1 < merged.size())
            merged[i].cellSize =
                std::min(merged[i].cellSize, merged[i + 1].position - merged[i].position);
    }
    return merged;
}

// Wanted cell width at x: from each fixed line the width grows linearly with
// distance, slope (ratio - 1), which makes consecutive cells grow by the
// ratio.  A cell that starts at the line with a growing size function ends
// up (e^slope - 1) / slope times the size at the line, so the function
// starts that much lower and the first cell comes out at the size asked for.
double wantedCellSize(const std::vector<FixedLine> &fixed, double x, double slope, double maxCell)
{
    const double firstCellGrowth = std::expm1(slope) / slope;
    double size = maxCell;
    for (const FixedLine &line : fixed)
        size =
            std::min(size, line.cellSize / firstCellGrowth + slope * std::fabs(x - line.position));
    return size;
}

// Lines strictly inside (a, b), placed at equal steps of the integral of
// 1 / wanted size, so that the cells follow the size function.
void appendInnerLines(std::vector<double> &lines, double a, double b,
                      const std::vector<FixedLine> &fixed, double slope, double maxCell,
                      double sizeAtA, double sizeAtB)
{
    // A gap no wider than the cells asked for at both ends is one cell
    // (a wall's thickness, typically).
    if (b - a <= std::min(sizeAtA, sizeAtB))
        return;
    const double roughCells = (b - a) / std::min(wantedCellSize(fixed, a, slope, maxCell),
                                                 wantedCellSize(fixed, b, slope, maxCell));
    const int samples = samplesPerCell * int(std::ceil(std::min(roughCells, 1e5))) + samplesPerCell;
    std::vector<double> cumulative(samples + 1, 0.0);
    const double h = (b - a) / samples;
    double previous = 1.0 / wantedCellSize(fixed, a, slope, maxCell);
    for (int i = 1; i <= samples; ++i) {
        const double current = 1.0 / wantedCellSize(fixed, a + i * h, slope, maxCell);
        cumulative[i] = cumulative[i - 1] + 0.5 * h * (previous + current);
        previous = current;
    }
    const double total = cumulative.back();
    const int cells = std::max(1, int(std::ceil(total - 1e-9)));
    int sample = 0;
    for (int k = 1; k < cells; ++k) {
        const double target = total * k / cells;
        while (cumulative[sample + 1] < target)
            ++sample;
        const double fraction =
            (target - cumulative[sample]) / (cumulative[sample + 1] - cumulative[sample]);
        lines.push_back(a + (sample + fraction) * h);
    }
}

// The cell size asked for at a fixed line, or maxCell elsewhere.
double sizeLimitAt(const std::vector<FixedLine> &fixed, double x, double maxCell)
{
    const auto at =
        std::lower_bound(fixed.begin(), fixed.end(), x, [](const FixedLine &line, double position) {
            return line.position < position;
        });
    return at != fixed.end() && at->position == x ? at->cellSize : maxCell;
}

std::vector<double> placeLines(const std::vector<FixedLine> &fixed, double slope, double maxCell)
{
    std::vector<double> lines;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        lines.push_back(fixed[i].position);
        if (i + 1 < fixed.size())
            appendInnerLines(lines, fixed[i].position, fixed[i + 1].position, fixed, slope, maxCell,
                             fixed[i].cellSize, fixed[i + 1].cellSize);
    }
    return lines;
}

// Rounding the cell count up shrinks the cells of a short interval by up to
// a half, so the two cells beside a fixed line can differ by more than the
// ratio.  Asking for the narrower of them on both sides and placing again
// brings them together; true when something changed.
bool matchCellsAcrossFixedLines(std::vector<FixedLine> &fixed, const std::vector<double> &lines,
                                double maxRatio)
{
    bool changed = false;
    std::size_t k = 0;
    for (FixedLine &line : fixed) {
        while (lines[k] != line.position)
            ++k;
        if (k == 0 || k + 1 == lines.size())
            continue;
        const double left = lines[k] - lines[k - 1];
        const double right = lines[k + 1] - lines[k];
        const double narrower = std::min(left, right);
        if (std::max(left, right) > maxRatio * narrower && narrower < line.cellSize) {
            line.cellSize = narrower;
            changed = true;
        }
    }
    return changed;
}

// One pass that splits every cell that is too wide: wider than maxCell,
// than the size asked for at a fixed line it touches, or than maxRatio
// times a neighbour.  True when it split any.
bool splitWideCells(std::vector<double> &lines, const std::vector<FixedLine> &fixed, double maxCell,
                    double maxRatio)
{
    std::vector<double> result{lines.front()};
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const double cell = lines[i + 1] - lines[i];
        const double left = i > 0 ? lines[i] - lines[i - 1] : cell;
        const double right = i + 2 < lines.size() ? lines[i + 2] - lines[i + 1] : cell;
        const double limit = std::min(sizeLimitAt(fixed, lines[i], maxCell),
                                      sizeLimitAt(fixed, lines[i + 1], maxCell));
        if (cell > limit || cell > maxRatio * left || cell > maxRatio * right)
            result.push_back(0.5 * (lines[i] + lines[i + 1]));
        result.push_back(lines[i + 1]);
    }
    const bool split = result.size() != lines.size();
    lines.swap(result);
    return split;
}

} // namespace

std::vector<double> gradedMeshLines(std::vector<FixedLine> fixedLines, double maxCell,
                                    double maxRatio)
{
    std::vector<FixedLine> fixed = mergedFixedLines(std::move(fixedLines), maxCell);
    if (fixed.empty())
        return {};
    const double slope = gradingMargin * (maxRatio - 1.0);
    std::vector<double> lines = placeLines(fixed, slope, maxCell);
    for (int round = 0;
         round < matchingRounds && matchCellsAcrossFixedLines(fixed, lines, maxRatio); ++round)
        lines = placeLines(fixed, slope, maxCell);
    // What matching left over is split away; splitting only ever narrows
    // cells, so this ends.
    while (splitWideCells(lines, fixed, maxCell, maxRatio)) {
    }
    return lines;
}

double largestGradingRatio(const std::vector<double> &lines)
{
    double largest = 1.0;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const double a = lines[i + 1] - lines[i];
        const double b = lines[i + 2] - lines[i + 1];
        largest = std::max(largest, std::max(a / b, b / a));
    }
    return largest;
}

} // namespace fullwave
