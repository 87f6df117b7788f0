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

// Whether the curves come from the whole record or, the default, from its
// ring-down fitted once it is known (see CheckpointSequence): the solver then
// stops early.
enum class RecordChoice { Full, Fitted };

// Whether the solver gets the whole box or, where the box, its apertures and
// the wave are mirror-symmetric, only the part on one side of each mirror.
enum class ModelChoice { Whole, Symmetric };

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
    // Mirror planes the simulation is cut along; only x >= width/2 and
    // y >= height/2 are simulated.  With E along y and the wave along z, the
    // field of a box symmetric about x = width/2 is even there (a magnetic
    // wall: no tangential H), and that of a box symmetric about
    // y = height/2 has no tangential E on that plane (an electric wall).
    bool mirrorAtHalfWidth = false;
    bool mirrorAtHalfHeight = false;
    double recordSeconds = 0.0; // length of the simulated time signal
    RecordChoice record = RecordChoice::Fitted;
    std::vector<double> positions;   // the sweep's observation distances (m)
    std::vector<double> frequencies; // the sweep's frequencies (Hz)

    double probeDepth(std::size_t index) const { return 1000.0 * positions[index]; }
    double highestFrequency() const;
    // "whole box", "half box" or "quarter box", with the walls that cut it.
    QString shapeText() const;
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
// of the analytic sweep.  ModelChoice::Symmetric cuts the model along every
// mirror plane that holds (see mirrorAtHalfWidth).
ModelOutcome buildEnclosureModel(const shielding::MethodParameters &params,
                                 const std::vector<double> &positions,
                                 const std::vector<double> &frequencies, Preset preset,
                                 ModelChoice choice = ModelChoice::Symmetric);

// "full" or "fitted", in any letter case.
QString recordChoiceName(RecordChoice choice);
std::optional<RecordChoice> recordChoiceFromName(const QString &name);

// "whole" or "symmetric", in any letter case.
QString modelChoiceName(ModelChoice choice);
std::optional<ModelChoice> modelChoiceFromName(const QString &name);

} // namespace fullwave
