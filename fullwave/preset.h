#pragma once

#include <QString>
#include <optional>

namespace fullwave
{

// How much the full-wave check spends: the coarse preset models the walls as
// perfectly conducting sheets with a few cells across the aperture (minutes),
// the fine one gives the walls their real thickness and resolves the
// aperture twice as finely (tens of minutes).
enum class Preset { Coarse, Fine };

struct PresetSettings {
    bool thickWalls;
    // Cells across the narrower side of an aperture.
    int cellsAcrossAperture;
    // Widest cell, as a fraction of the shortest wavelength of the sweep.
    double cellsPerWavelength;
    // Length of the recorded time signal (s).
    double recordSeconds;
};

PresetSettings presetSettings(Preset preset);
QString presetName(Preset preset);
// "coarse" or "fine", in any letter case.
std::optional<Preset> presetFromName(const QString &name);

} // namespace fullwave
