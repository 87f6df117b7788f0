// Which enclosures the view can draw, and how it makes tiny parts visible.
#pragma once

#include "enclosuredimensions.h"

namespace enclosureview
{

enum class DrawingProblem {
    None,
    // A length beyond maxDrawnLength: the camera would stand inside the
    // walls, and the cuts lose their precision long before 1e9 m.
    TooLarge,
    // More apertures than maxDrawnApertures: every one is a subtraction of
    // the whole wall, so the rebuild would keep the window waiting.
    TooManyApertures,
};

// Scene units (500 per metre): 10 m.
constexpr double maxDrawnLength = 5000;
constexpr double maxDrawnApertures = 100;
// Scene units: 2 µm, a hundred times the plane tolerance of the cuts.
constexpr double minDrawnLength = 1e-3;

// Looks only at the lengths and counts that the kind draws.
DrawingProblem drawingProblem(const EnclosureDimensions &dimensions);

// Positive lengths below minDrawnLength widened to it: thinner walls and
// apertures cannot be cut reliably and would not show anyway.
EnclosureDimensions widenedToVisible(EnclosureDimensions dimensions);

} // namespace enclosureview
