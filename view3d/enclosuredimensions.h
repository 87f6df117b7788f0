// What the enclosure view is told about the enclosure, in scene units.
#pragma once

namespace enclosureview
{

enum EnclosureKind { SingleAperture = 0, ApertureArray = 1, Cylinder = 2 };

// Names follow the view's published properties.
struct EnclosureDimensions {
    double aa = 0.0; // inner width of the box
    double bb = 0.0; // inner height
    double dd = 0.0; // inner depth
    double t = 0.0;  // wall thickness (the outer solid is this much larger)
    double l = 0.0;  // aperture width, along aa
    double w = 0.0;  // aperture height, along bb
    double xx = 0.0; // single aperture's centre from the front wall's lower left corner
    double yy = 0.0;
    double dh = 0.0; // distance between aperture centres of the array
    double dv = 0.0;
    double map = 0.0; // apertures across and up; counts, kept as doubles
    double nap = 0.0;
    double radius = 0.0; // cylinder, inner
    double cylHeight = 0.0;
    double apRadius = 0.0;
    int sometype = SingleAperture;
};

} // namespace enclosureview
