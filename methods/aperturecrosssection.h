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

// Every shape is in one convention, Bethe's as Collin writes it (Field
// Theory of Guided Waves, 2nd ed., 1991, sec. 7.3): the dipoles that the
// short-circuit fields on the closed wall, E_n and H_t, induce in the hole,
// each radiating with its image into the half space behind the wall.  (The
// dipoles of Jackson, Classical Electrodynamics, sec. 10.9, radiate without
// an image and are twice as large; the cross-sections below hold only with
// Collin's.)

// A circle of radius r: alpha_e = 2 r^3 / 3, alpha_m = 4 r^3 / 3 (Bethe,
// Phys. Rev. 66, 163, 1944; Collin, Table 7.1).
AperturePolarisabilities circularAperture(double radius);

// A rectangle of width l (along a) and height w (along b), by the aegpwb
// toolbox's parametric fit to McDonald's computed values (IEEE Trans. MTT
// 33(11), 1985 and 36(7), 1988), which are in Collin's convention: its
// narrow slot tends to Collin's narrow ellipse, alpha_m = pi s^3 /
// (24 (ln(4 s / w) - 1)).  With the longer side s and aspect
// q = shorter / longer <= 1,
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
// illuminate the box: the magnetic dipole alpha_m(a) H_t, H_t = 2 H_inc on
// the closed wall, radiating with its image into the half space behind it,
// sigma = 4 k^4 alpha_m(a)^2 / (3 pi) (for the circle Bethe's transmission
// 64 k^4 r^6 / (27 pi)), and no more than the geometric cross-section A.
// Averaged over the half space of incidence and both polarisations the
// same dipoles give Hill's 4 k^4 (alpha_e^2 + alpha_mx^2 + alpha_my^2) /
// (9 pi), half of which is the diffuse cross-section above: the diffuse
// one is never more than half the plane wave's.
double planeWaveTransmissionCrossSection(const AperturePolarisabilities &aperture, double f);

} // namespace shielding
