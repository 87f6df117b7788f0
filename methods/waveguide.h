// The enclosure seen as a waveguide in one mode, closed by the back wall:
// the transmission-line part shared by the aperture-coupling methods.
#pragma once

#include "complex.h"

namespace shielding
{

struct GuideWave {
    Complex impedance;  // Zg
    Complex wavenumber; // kg
};

// Voltage and internal impedance of a Thevenin source.
struct TheveninSource {
    Complex voltage;
    Complex impedance;
};

// Mode of a guide whose dispersion term is s = 1 - (lambda / lambda_c)^2:
// r = sqrt(s) (principal root, so below cut-off r is +j * real),
// Zg = eta0 / r, kg = k0 r.
GuideWave guideMode(double k0, double dispersion);

// TE10 mode of a rectangular guide of width a: lambda_c = 2a.
GuideWave te10Guide(double lambda, double k0, double a);

// The incident plane wave (V0 = 1, source impedance eta0) loaded by the
// aperture impedance, seen from the aperture:
//   V1 = V0 Zap / (eta0 + Zap),  Z1 = eta0 Zap / (eta0 + Zap).
TheveninSource apertureSource(Complex apertureImpedance);

// The source (v1, z1) at the aperture carried a distance p along the guide:
//   V2 = V1 / (cos(kg p) + P j (Z1/Zg) sin(kg p))
//   Z2 = (Z1 + j Zg tan(kg p)) / (1 + j (Z1/Zg) tan(kg p)).
// P is the mode's transverse factor at the observation point; it scales
// only the voltage (1 for a field observed on the guide axis).
TheveninSource sourceAtDistance(Complex v1, Complex z1, const GuideWave &guide, double p,
                                double transverseFactor);

// Section of guide of the given length shorted by a perfect wall:
// Z3 = j Zg tan(kg length).
Complex shortedSectionImpedance(const GuideWave &guide, double length);

// Section closed by a wall of surface impedance Zs:
// Z3 = Zg (Zs + j Zg tan(kg length)) / (Zg + j Zs tan(kg length)).
Complex wallClosedSectionImpedance(const GuideWave &guide, double length, Complex wallImpedance);

// The line at the observation point: the voltage across it (the electric
// field) and the current along it (the magnetic field).
struct LineAtPoint {
    Complex voltage;
    Complex current;
};

// The load Z3 fed by the source (V2, Z2): the voltage across it
// V3 = V2 Z3 / (Z2 + Z3) and the current I = V2 / (Z2 + Z3) (Robinson et
// al. 1998, the current I_p at P).
LineAtPoint loadLine(const TheveninSource &source, Complex load);

// Voltage at distance p from the aperture, fed by the source (v1, z1) at
// the aperture, in a guide of depth d shorted by the back wall.
Complex voltageAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                  double p);

// The same with a back wall of surface impedance Zs instead of a short.
Complex voltageAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                  double p, Complex backWallImpedance);

// Voltage and current at distance p, as voltageAtObservationPoint gives the
// voltage, with a shorted back wall or one of surface impedance Zs.
LineAtPoint lineAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                   double p);
LineAtPoint lineAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                   double p, Complex backWallImpedance);

} // namespace shielding
