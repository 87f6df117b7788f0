#pragma once

#include "parameters.h"

#include <vector>

namespace shielding
{

// What a method's model takes for granted, from its paper (cited in the
// method's header); each method's entry of the catalogue holds its own.  validityWarnings() checks
// a parameter set against it.
struct ModelAssumptions {
    // Which field the model keeps in the box: the TE10 mode of the
    // rectangular guide alone (Robinson's circuit and its refinements), the
    // one mode (m, n) the user chooses, the sum of modes up to (M, N), or
    // the TE11 mode of the circular guide.
    enum Modes { FundamentalMode, ChosenMode, ModeSum, CircularFundamentalMode };
    // What the aperture is: one rectangle w x l centred in the wall, one
    // rectangle centred at (x, y) (Po'ad: x only), an array of rectangles or
    // of holes of size w (centred as a whole), or a round hole of radius r0.
    enum Aperture {
        CentredRectangle,
        PlacedRectangle,
        HorizontallyPlacedRectangle,
        RectangleArray,
        HoleArray,
        RoundHole,
    };

    Modes modes;
    Aperture aperture;
    // The wall is thin beside the aperture: the model leaves its thickness
    // out or only corrects the slot line for it.
    bool thinWall;
    // The array's pitch is small beside the wavelength, so that the array
    // acts as one homogeneous impedance sheet.
    bool smallPitch;
};

enum class Assumption {
    // Only the modes the model keeps propagate in the box: above the
    // cut-off of the first mode it leaves out that the aperture excites and
    // the observation point sees, the box holds a field the model lacks.
    ModesKept,
    // The aperture is shorter than a wavelength: its slot-line or
    // small-hole description covers at most the first slot resonance.
    ApertureShorterThanWavelength,
    // The wall is at most a quarter of the aperture's smaller side thick.
    ThinWall,
    // The observation point is far enough from the aperture that the
    // modes the model leaves out, which decay along the depth, have fallen
    // below a tenth of their value at the aperture.
    ObservationAwayFromAperture,
    // The array's pitch is below half a wavelength (no grating lobes).
    PitchBelowHalfWavelength,
};

// One assumption that fails for a parameter set, where it fails.
struct ValidityWarning {
    Assumption assumption;
    // The part of the sweep where it fails (the whole sweep for an
    // assumption that does not depend on the frequency).
    double fromHz = 0;
    double toHz = 0;
    // The frequency above which it fails (Hz), the thickness allowed (m) or
    // the nearest observation distance allowed (m).
    double limit = 0;
    // ModesKept and ObservationAwayFromAperture: the first mode left out,
    // TEmn of the rectangular box or, for a round guide, index m of the
    // m-th root of the TE1m/TM1m family (n = 0 for TE, 1 for TM).
    int modeM = 0;
    int modeN = 0;
};

// The assumptions that fail for the sweep of `params`, in the order of
// Assumption; the observation point checked is the nearest, pVal.
std::vector<ValidityWarning> validityWarnings(const ModelAssumptions &model,
                                              const MethodParameters &params);

} // namespace shielding
