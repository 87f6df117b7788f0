// The enclosure seen as a rectangular waveguide in its lowest (TE10) mode,
// shorted by the back wall: the transmission-line part shared by the
// aperture-coupling methods.
#pragma once

#include "complex.h"

namespace shielding {

struct GuideWave {
    Complex impedance;  // Zg
    Complex wavenumber; // kg
};

// TE10 mode of a guide of width a: r = sqrt(1 - (lambda / 2a)^2) (principal
// root, so below cut-off r is +j * real), Zg = eta0 / r, kg = k0 r.
GuideWave te10Guide(double lambda, double k0, double a);

// Voltage at distance p from the aperture, fed by the Thevenin source
// (v1, z1) at the aperture and loaded by the section shorted at depth d:
//   V2 = V1 / (cos(kg p) + j (Z1/Zg) sin(kg p))
//   Z2 = (Z1 + j Zg tan(kg p)) / (1 + j (Z1/Zg) tan(kg p))
//   Z3 = j Zg tan(kg (d - p)),  V3 = V2 Z3 / (Z2 + Z3).
Complex voltageAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                  double p);

} // namespace shielding
