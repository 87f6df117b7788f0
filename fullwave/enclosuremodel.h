#pragma once

#include "preset.h"

#include <parameters.h>

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace fullwave
{

// An aperture on the front wall, in millimetres: x across the box width a,
// y along its height b.
struct ApertureRect {
    double x0, x1, y0, y1;
};

// What the full-wave check simulates, in millimetres: a closed box
// 0 <= x <= width, 0 <= y <= height, 0 <= z <= depth (inner faces) whose
// front wall z = 0 carries the apertures, lit by a plane wave travelling
// along +z with E along y (along b), the field probed on the line through
// the aperture centre at the sweep's observation distances.
struct EnclosureModel {
    Preset preset = Preset::Coarse;
    double width = 0.0;
    double height = 0.0;
    double depth = 0.0;
    double wallThickness = 0.0; // 0: the walls are sheets
    std::vector<ApertureRect> apertures;
    double probeX = 0.0;
    double probeY = 0.0;
    double recordSeconds = 0.0;      // length of the simulated time signal
    std::vector<double> positions;   // the sweep's observation distances (m)
    std::vector<double> frequencies; // the sweep's frequencies (Hz)

    double probeDepth(std::size_t index) const { return 1000.0 * positions[index]; }
    double highestFrequency() const;
    double lowestFrequency() const;

    // Every input of the simulation; equal objects give equal results, so
    // the object keys the cache and travels in a job's manifest.
    QJsonObject toJson() const;
    static std::optional<EnclosureModel> fromJson(const QJsonObject &object);
};

struct ModelOutcome {
    std::optional<EnclosureModel> model;
    QString problem; // why there is no model, for the user
};

// The enclosure of the chosen method (params.funcVal) as the method sees
// it: one aperture w x l (centred, or at xVal, yVal for the methods that
// place it), or the array of napVal x mapVal apertures with centres dhVal and
// dvVal apart, centred on the wall.  `positions` and `frequencies` are those
// of the analytic sweep.
ModelOutcome buildEnclosureModel(const shielding::MethodParameters &params,
                                 const std::vector<double> &positions,
                                 const std::vector<double> &frequencies, Preset preset);

} // namespace fullwave
