#pragma once

namespace shielding
{

// What the methods read of one calculation, in SI units (metres, S/m, Hz),
// with the program's defaults.  Counts are doubles because the interface
// writes them from text fields and the methods use them as doubles.
struct MethodParameters {
    double fMinVal = 1000000;
    double fMaxVal = 1000000000;
    double tVal = 0.0015;
    double wVal = 0.012;
    double bVal = 0.12;
    double rVal = 0.15;
    double hVal = 0.3;
    double apVal = 0.08;
    double lVal = 0.012;
    double aVal = 0.3;
    double dVal = 0.3;
    double pVal = 0.15;
    double nPointsVal = 1000;
    double xVal = 0.15;
    double yVal = 0.06;
    double napVal = 3;
    double mapVal = 7;
    double nVal = 2;
    double mVal = 3;
    double dvVal = 0.02;
    double dhVal = 0.02;
    double sigmaVal = 37000000;
    double integralVal = 100;
    bool RungeVal = false;
    int funcVal = 0;
    // Power balance: the apertures (see ApertureLayout), the walls'
    // relative permeability, an absorber of area absorberAreaVal (m^2) and
    // absorption efficiency absorberEffVal, matched antennas, and the
    // outside field (0 diffuse, 1 plane wave).
    int aperturesVal = 0;
    double muRVal = 1;
    double absorberAreaVal = 0;
    double absorberEffVal = 0;
    double antennaVal = 0;
    int illuminationVal = 0;
};

} // namespace shielding
