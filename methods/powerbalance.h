// The average shielding effectiveness of an electrically large box with
// apertures, lossy walls and contents, by power balance: the power that
// enters through the apertures equals the power the walls, the contents and
// the apertures take out of the box's diffuse field.
// Papers: D. A. Hill et al., "Aperture excitation of electrically large,
// lossy cavities", IEEE Trans. EMC 36(3), pp. 169-178, 1994; B. H. Liu,
// D. C. Chang and M. T. Ma, NBS Technical Note 1066, 1983 (wall loss); the
// conventions of the aegpwb toolbox (I. D. Flintoft et al., IEEE Trans. EMC
// 2017 and 2018): every cross-section includes the factor 1/2 of half-space
// illumination, and a power is a scalar power density times a
// cross-section.  Valid where the box holds many modes (see f60 and the
// Schroeder frequency).
#pragma once

#include "aperturecrosssection.h"
#include "parameters.h"

namespace shielding
{

// What lets the field in: the aperturesVal choices of the parameters.
enum class ApertureLayout {
    Rectangle = 0,      // one w x l aperture
    Circle = 1,         // one circle of radius apVal
    RectangleArray = 2, // nap x map apertures w x l
    CircleArray = 3,    // nap x map round holes of diameter w
};

enum class Illumination {
    Diffuse = 0,   // a field from every direction outside, as in a reverberation chamber
    PlaneWave = 1, // the normally incident plane wave of the other methods
};

// A cuboid box a x b x d and what is in it.
struct PowerBalanceBox {
    double a = 0.0, b = 0.0, d = 0.0; // m
    double sigma = 0.0;               // wall conductivity, S/m
    double muR = 1.0;                 // wall relative permeability
    AperturePolarisabilities aperture;
    // Equal apertures far enough apart that their cross-sections add.
    double apertureCount = 1.0;
    double absorberArea = 0.0;       // m^2
    double absorberEfficiency = 0.0; // 0..1
    double antennas = 0.0;           // matched receiving antennas
    Illumination illumination = Illumination::Diffuse;
};

// The box the parameters describe: a x b x d, the walls sigmaVal and
// muRVal, the apertures of aperturesVal, the absorber absorberAreaVal x
// absorberEffVal, antennaVal antennas, illuminationVal.
PowerBalanceBox powerBalanceBox(const MethodParameters &params);

// Wall absorption cross-section (m^2) of a box of wall area A and volume V
// (Liu 1983, as in the toolbox), with the true surface resistance of the
// metal (mu0 mu_r):
//   ACS = (4 A / 3 c0) sqrt(pi mu_r f / (sigma mu0)) (1 + 3 c0 A / (32 V f)).
double wallAbsorptionCrossSection(double f, double area, double volume, double sigma, double muR);

// A lossy surface of area S and absorption efficiency AE: ACS = AE S / 4.
double absorberCrossSection(double area, double efficiency);

// A matched receiving antenna: ACS = lambda^2 / (8 pi).
double matchedAntennaCrossSection(double f);

struct PowerBalancePoint {
    double se = 0.0;           // dB
    double q = 0.0;            // quality factor of the loaded box
    double absorption = 0.0;   // walls, absorber and antennas, m^2
    double transmission = 0.0; // all apertures, diffuse average, m^2
};

// The balance at frequency f (Hz):
//   diffuse     SE = 1 + ACS / TCS
//   plane wave  SE = (ACS + TCS) / sigma_pw   (all the power the plane wave
//               puts in through sigma_pw leaves by the walls, the contents
//               and the apertures)
//   Q = 2 pi f V / (c0 (ACS + TCS)),
// with SE given in dB (10 log10).
PowerBalancePoint powerBalance(const PowerBalanceBox &box, double f);

// The Schroeder frequency (Hz): the lowest frequency from the box's first
// mode on where the modes overlap, (f / Q) dN/df >= 3 with Weyl's density;
// NaN when none is found below 1 THz.
double schroederFrequency(const PowerBalanceBox &box);

} // namespace shielding
