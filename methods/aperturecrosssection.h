// How much power small apertures in a wall let through, as cross-sections
// (m^2): the average over a diffuse field and the one of a plane wave at
// normal incidence.
#pragma once

namespace shielding
{

// Area (m^2) and polarisabilities (m^3) of one aperture: the normal
// electric one and the tangential magnetic ones for H along the box width a
// and along its height b.
struct AperturePolarisabilities {
    double area = 0.0;
    double electric = 0.0;
    double magneticAlongA = 0.0;
    double magneticAlongB = 0.0;
};

// A circle of the given radius r, in the convention of the aegpwb toolbox
// (Flintoft et al.): alpha_e = 4 r^3 / 3, alpha_m = 8 r^3 / 3, twice Bethe's
// values (see the power-balance page on what this factor does).
AperturePolarisabilities circularAperture(double radius);

// A rectangle of width l (along a) and height w (along b), by the toolbox's
// parametric fit to McDonald's computed values: with the longer side s and
// aspect q = shorter / longer <= 1,
//   alpha_m(H along the longer side)  = s^3 0.132 / ln(1 + 0.660 / q)
//   alpha_m(H along the shorter side) = s^3 (pi / 16) q^2 (1 + 0.3221 q)
//   alpha_e                           = s^3 (pi / 16) q^2 (1 - 0.5663 q + 0.1398 q^2).
AperturePolarisabilities rectangularAperture(double width, double height);

// Frequency (Hz) where the small-aperture cross-section below reaches A / 4
// (Hill et al., IEEE Trans. EMC 36(3), 1994):
//   f_c = (c0 / 2 pi) (9 pi A / (8 (alpha_e^2 + alpha_mx^2 + alpha_my^2)))^(1/4).
double apertureCutOffFrequency(const AperturePolarisabilities &aperture);

// Average transmission cross-section (m^2) of one aperture in a diffuse
// field, the factor 1/2 of half-space illumination included (Hill 1994):
//   below f_c  TCS = 2 k^4 (alpha_e^2 + alpha_mx^2 + alpha_my^2) / (9 pi),
//   from f_c   TCS = A / 4.
double diffuseTransmissionCrossSection(const AperturePolarisabilities &aperture, double f);

// Transmission cross-section (m^2) of one aperture for a plane wave at
// normal incidence with E along b and H along a, as the other methods
// illuminate the box: the radiation of the magnetic dipole into the half
// space behind the wall, sigma = k^4 alpha_m(a)^2 / (3 pi) (for the circle
// Bethe's transmission 64 k^4 r^6 / (27 pi)), and no more than the
// geometric cross-section A.
double planeWaveTransmissionCrossSection(const AperturePolarisabilities &aperture, double f);

} // namespace shielding
