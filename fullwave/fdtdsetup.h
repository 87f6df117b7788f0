#pragma once

#include "enclosuremodel.h"

#include <array>
#include <vector>

namespace fullwave
{

// An axis-aligned box in millimetres; a box flat along one axis is a sheet.
struct Box3 {
    std::array<double, 3> lower;
    std::array<double, 3> upper;
};

struct ProbePoint {
    std::array<double, 3> at; // the electric probe, on a mesh line of each axis
    // Where the magnetic probe is asked for, to read H at the same node.
    // The solver snaps an H probe to the nearest cell centre and reads H at
    // that cell's lower corner, averaged over the four H samples around it;
    // on the first line of an axis it reads nothing (0), which is a cut
    // model's mirror plane.  So the H probe is asked for at the centre of
    // the cell above the node, and the node is the first line inside a cut
    // axis.
    std::array<double, 3> magneticAt;
};

// Everything the solver needs, ready to be written: the metal, the plane
// wave's total-field box, the probes, the mesh lines and the run's limits.
struct FdtdSetup {
    std::vector<Box3> metal;
    Box3 planeWaveBox;
    std::vector<ProbePoint> probes; // in the order of model.positions
    std::array<std::vector<double>, 3> lines;
    // Gaussian pulse: centre f0 and half-width fc (its spectrum is 20 dB
    // down at f0 +- fc).
    double pulseCentre = 0.0;
    double pulseHalfWidth = 0.0;
    double recordSeconds = 0.0;
    double timeStep = 0.0; // estimated, s
    long long timeSteps = 0;
    int pmlCells = 8;
    // The low x face is a magnetic wall (the solver puts it halfway between
    // the first two x lines), the low y face an electric wall (on the first
    // y line); the other faces absorb.
    bool magneticWallAtLowX = false;
    bool electricWallAtLowY = false;
};

// Mesh rules shared by the setup and the tests that check it.
const double meshGradingLimit = 1.4;

FdtdSetup buildFdtdSetup(const EnclosureModel &model);

long long cellCount(const FdtdSetup &setup);
double smallestCell(const std::vector<double> &lines);
// The index of the mesh line nearest to x.
std::size_t nearestLineIndex(const std::vector<double> &lines, double x);
double largestCell(const std::vector<double> &lines);

} // namespace fullwave
