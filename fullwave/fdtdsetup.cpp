#include "fdtdsetup.h"

#include "mesher.h"

#include <constants.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fullwave
{

namespace
{

// The pulse reaches 10 % past the top frequency, so the top of the sweep is
// well inside its band.
const double pulseReach = 1.1;
// Free space between the box and the plane wave's box, and between that box
// and the absorbing layer, in widest cells.
const double totalFieldGapCells = 2.0;
const double scatteredGapCells = 3.0;
// The solver's own time step is a little under the Courant limit of the
// narrowest cells; this matches what it reports.
const double courantFactor = 0.98;

using Rect = ApertureRect;

bool insideAperture(const EnclosureModel &model, double x, double y)
{
    for (const Rect &r : model.apertures) {
        if (x > r.x0 && x < r.x1 && y > r.y0 && y < r.y1)
            return true;
    }
    return false;
}

std::vector<double> sortedUnique(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The front wall, outer rectangle minus the apertures, as strips: the
// rectangle is cut along every aperture edge and neighbouring open cells
// of one row are joined.
void addFrontWall(std::vector<Box3> &metal, const EnclosureModel &model, double outerX0,
                  double outerX1, double outerY0, double outerY1, double z0, double z1)
{
    std::vector<double> xs{outerX0, outerX1};
    std::vector<double> ys{outerY0, outerY1};
    for (const Rect &r : model.apertures) {
        xs.insert(xs.end(), {r.x0, r.x1});
        ys.insert(ys.end(), {r.y0, r.y1});
    }
    xs = sortedUnique(xs);
    ys = sortedUnique(ys);
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const double yMid = 0.5 * (ys[j] + ys[j + 1]);
        std::size_t i = 0;
        while (i + 1 < xs.size()) {
            if (insideAperture(model, 0.5 * (xs[i] + xs[i + 1]), yMid)) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end + 1 < xs.size() &&
                   !insideAperture(model, 0.5 * (xs[end] + xs[end + 1]), yMid))
                ++end;
            metal.push_back({{xs[i], ys[j], z0}, {xs[end], ys[j + 1], z1}});
            i = end;
        }
    }
}

std::vector<Box3> enclosureMetal(const EnclosureModel &m)
{
    const double t = m.wallThickness;
    const double W = m.width, H = m.height, D = m.depth;
    std::vector<Box3> metal;
    addFrontWall(metal, m, -t, W + t, -t, H + t, -t, 0.0);
    metal.push_back({{-t, -t, D}, {W + t, H + t, D + t}}); // back
    metal.push_back({{-t, -t, -t}, {0.0, H + t, D + t}});  // left
    metal.push_back({{W, -t, -t}, {W + t, H + t, D + t}}); // right
    metal.push_back({{-t, -t, -t}, {W + t, 0.0, D + t}});  // bottom
    metal.push_back({{-t, H, -t}, {W + t, H + t, D + t}}); // top
    return metal;
}

// Where the simulated part of a cut model starts along x and y: a magnetic
// wall lies halfway between the solver's first two lines, so the first
// line sits half a cell outside the mirror plane; an electric wall lies on
// the first line, the mirror plane itself.  Uncut axes start nowhere.
struct CutStart {
    std::array<std::optional<double>, 2> firstLine;
    double mirrorCell = 0.0; // the cell across the magnetic wall
};

CutStart cutStart(const EnclosureModel &m, double cell)
{
    CutStart start;
    // The cell across the magnetic wall and those up to the nearest edge
    // beyond it are equal, none wider than `cell`: n and a half cells.
    const double mid = 0.5 * m.width;
    double nearestEdge = m.width;
    for (const Rect &r : m.apertures) {
        for (double edge : {r.x0, r.x1}) {
            if (edge > mid)
                nearestEdge = std::min(nearestEdge, edge);
        }
    }
    const double gap = nearestEdge - mid;
    start.mirrorCell = gap / (std::max(1.0, std::ceil(gap / cell - 0.5)) + 0.5);
    if (m.mirrorAtHalfWidth)
        start.firstLine[0] = mid - 0.5 * start.mirrorCell;
    if (m.mirrorAtHalfHeight)
        start.firstLine[1] = 0.5 * m.height;
    return start;
}

// The metal of the simulated part: boxes wholly below a cut are left out,
// the others start no lower than the cut's first line.
std::vector<Box3> clippedMetal(std::vector<Box3> metal, const CutStart &start)
{
    std::vector<Box3> kept;
    for (Box3 box : metal) {
        bool inside = true;
        for (int axis = 0; axis < 2; ++axis) {
            const std::optional<double> &first = start.firstLine[axis];
            if (!first)
                continue;
            if (box.upper[axis] <= *first) {
                inside = false;
                break;
            }
            box.lower[axis] = std::max(box.lower[axis], *first);
        }
        if (inside)
            kept.push_back(box);
    }
    return kept;
}

double narrowestAperture(const EnclosureModel &m)
{
    double narrowest = HUGE_VAL;
    for (const Rect &r : m.apertures)
        narrowest = std::min({narrowest, r.x1 - r.x0, r.y1 - r.y0});
    return narrowest;
}

double estimatedTimeStep(const std::array<std::vector<double>, 3> &lines)
{
    double sum = 0.0;
    for (const std::vector<double> &axis : lines) {
        const double d = 1e-3 * smallestCell(axis);
        sum += 1.0 / (d * d);
    }
    return courantFactor / (shielding::speedOfLight * std::sqrt(sum));
}

} // namespace

std::size_t nearestLineIndex(const std::vector<double> &lines, double x)
{
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (std::fabs(lines[i] - x) < std::fabs(lines[nearest] - x))
            nearest = i;
    }
    return nearest;
}

double smallestCell(const std::vector<double> &lines)
{
    double smallest = HUGE_VAL;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        smallest = std::min(smallest, lines[i + 1] - lines[i]);
    return smallest;
}

double largestCell(const std::vector<double> &lines)
{
    double largest = 0.0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        largest = std::max(largest, lines[i + 1] - lines[i]);
    return largest;
}

long long cellCount(const FdtdSetup &setup)
{
    long long cells = 1;
    for (const std::vector<double> &axis : setup.lines)
        cells *= (long long)(axis.size());
    return cells;
}

FdtdSetup buildFdtdSetup(const EnclosureModel &m)
{
    const PresetSettings settings = presetSettings(m.preset);
    FdtdSetup setup;

    const double topFrequency = m.highestFrequency();
    const double shortestWavelength = 1000.0 * shielding::speedOfLight / topFrequency;
    const double maxCell = shortestWavelength / settings.cellsPerWavelength;
    const double apertureCell =
        std::min(maxCell, narrowestAperture(m) / settings.cellsAcrossAperture);
    const CutStart start = cutStart(m, apertureCell);
    setup.magneticWallAtLowX = m.mirrorAtHalfWidth;
    setup.electricWallAtLowY = m.mirrorAtHalfHeight;
    setup.metal = clippedMetal(enclosureMetal(m), start);

    // Every face of every metal box is a mesh line; the aperture wall and
    // the aperture edges get the fine cells, the other faces the widest.
    std::array<std::vector<FixedLine>, 3> fixed;
    for (const Box3 &box : setup.metal) {
        for (int axis = 0; axis < 3; ++axis) {
            fixed[axis].push_back({box.lower[axis], maxCell});
            fixed[axis].push_back({box.upper[axis], maxCell});
        }
    }
    for (const Rect &r : m.apertures) {
        for (const auto &[axis, edge] : {std::pair{0, r.x0}, {0, r.x1}, {1, r.y0}, {1, r.y1}}) {
            if (!start.firstLine[axis] || edge > *start.firstLine[axis])
                fixed[axis].push_back({edge, apertureCell});
        }
    }
    // Through the wall the aperture is one cell deep at least: a thick
    // wall sets the cells of the aperture wall's face.
    fixed[2].push_back({0.0, std::max(apertureCell, m.wallThickness)});

    const double t = m.wallThickness;
    const std::array<double, 3> objectLower{-t, -t, -t};
    const std::array<double, 3> objectUpper{m.width + t, m.height + t, m.depth + t};
    const double totalFieldGap = totalFieldGapCells * maxCell;
    const double domainGap = totalFieldGap + (scatteredGapCells + setup.pmlCells) * maxCell;
    for (int axis = 0; axis < 3; ++axis) {
        setup.planeWaveBox.upper[axis] = objectUpper[axis] + totalFieldGap;
        fixed[axis].push_back({setup.planeWaveBox.upper[axis], maxCell});
        fixed[axis].push_back({objectUpper[axis] + domainGap, maxCell});
        if (axis < 2 && start.firstLine[axis]) {
            // The wave's box starts on the wall, which it does not inject on.
            const double first = *start.firstLine[axis];
            setup.planeWaveBox.lower[axis] = first;
            fixed[axis].push_back({first, apertureCell});
            if (axis == 0)
                fixed[axis].push_back({first + start.mirrorCell, apertureCell});
        } else {
            setup.planeWaveBox.lower[axis] = objectLower[axis] - totalFieldGap;
            fixed[axis].push_back({setup.planeWaveBox.lower[axis], maxCell});
            fixed[axis].push_back({objectLower[axis] - domainGap, maxCell});
        }
        setup.lines[axis] = gradedMeshLines(fixed[axis], maxCell, meshGradingLimit);
    }

    // The solver leaves E on the first line of a magnetic wall without
    // updates, yet the wave's box injects into it there: what it injects
    // would stay as energy that never dies down.  A sheet of metal on that
    // line holds it at zero; beyond the magnetic wall it changes nothing.
    if (start.firstLine[0]) {
        const double x = *start.firstLine[0];
        setup.metal.push_back({{x, setup.planeWaveBox.lower[1], setup.planeWaveBox.lower[2]},
                               {x, setup.planeWaveBox.upper[1], setup.planeWaveBox.upper[2]}});
    }

    // Beyond a magnetic wall's first line the field is not simulated: a
    // probe on the mirror plane takes the line on the simulated side.
    const double lowestProbeX =
        start.firstLine[0] ? *start.firstLine[0] + start.mirrorCell : -HUGE_VAL;
    // H along x is even about an electric wall at y = b/2 (tangential H
    // mirrors onto itself there), so the first line beyond the wall reads
    // what the wall's line would in the whole box, to the cell's second
    // order.
    const double probeX = std::max(m.probeX, lowestProbeX);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        ProbePoint probe{{probeX, m.probeY, m.probeDepth(i)}, {}};
        for (int axis = 0; axis < 3; ++axis) {
            const std::vector<double> &lines = setup.lines[axis];
            const std::size_t node = std::clamp<std::size_t>(
                nearestLineIndex(lines, probe.at[axis]), 1, lines.size() - 2);
            probe.magneticAt[axis] = 0.5 * (lines[node] + lines[node + 1]);
        }
        setup.probes.push_back(probe);
    }

    setup.pulseCentre = 0.5 * pulseReach * topFrequency;
    setup.pulseHalfWidth = setup.pulseCentre;
    setup.recordSeconds = m.recordSeconds;
    setup.timeStep = estimatedTimeStep(setup.lines);
    setup.timeSteps = (long long)(std::ceil(setup.recordSeconds / setup.timeStep));
    return setup;
}

} // namespace fullwave
