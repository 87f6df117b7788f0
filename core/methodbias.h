#pragma once

#include "sweeprequest.h"

#include <methodcatalogue.h>

#include <QString>
#include <vector>

// How far a method's SE lies from the full-wave SE of the same enclosure,
// measured on the benchmark enclosures of bench/fidelity: the method's SE
// minus the full-wave SE, in dB, over the frequencies where the full-wave
// curve is valid and above its noise floor.

// The bands around the full-wave curve's first resonance f1: below 0.8 f1,
// from 0.8 f1 to 1.6 f1, above 1.6 f1.
constexpr double firstBandEnd = 0.8;
constexpr double secondBandEnd = 1.6;

struct BandBias {
    double mean = 0.0;    // dB
    double meanAbs = 0.0; // the mean of |difference|, dB
    double worst = 0.0;   // the difference of largest magnitude, with its sign (dB)
    int points = 0;       // none: the sweep does not reach the band
};

// One method at one observation point of one benchmark enclosure; the first
// resonances are the enclosure's, seen at its point nearest mid-depth.
struct BiasCase {
    shielding::MethodIndex method;
    // The mode (mVal, nVal) a method of one chosen mode was given; 0, 0 for
    // the other methods.
    int modeM;
    int modeN;
    const char *enclosure;    // the parameter file's name in bench/fidelity/enclosures
    const char *curve;        // what made the full-wave curve: "coarse, quarter box", ...
    double position;          // m
    double fullwaveResonance; // Hz: the full-wave curve's first resonance
    double methodResonance;   // Hz: the method's
    BandBias below;
    BandBias around;
    BandBias above;
};

// Every measured case, by method in catalogue order (generated from the
// stored curves; the test that measures them says when they move).
const std::vector<BiasCase> &measuredBiasCases();

// Whether the method computes the one mode (mVal, nVal) the user chooses,
// so that its cases are measured, and shown, per mode.
bool takesChosenMode(shielding::MethodIndex method);

// The modes the methods of one chosen mode are measured at: TE10, the
// box's fundamental, and TE32, their default.
struct MeasuredMode {
    int m;
    int n;
};
constexpr MeasuredMode measuredModes[] = {{1, 0}, {3, 2}};

// One band of one method's cases taken together: the spread of the cases'
// own means, never a mean of signed means, and the mean |difference| over
// all their points (a case of 500 points weighs 50 times one of 10).
struct BandRange {
    int cases = 0;        // the cases that reach the band; 0: not measured there
    double lowest = 0.0;  // the lowest per-case mean, dB
    double highest = 0.0; // the highest per-case mean, dB
    double meanAbs = 0.0; // mean |difference| weighted by points, dB
    int points = 0;
};

// A method's cases (for a method of one chosen mode, those at that mode);
// the resonance's shift is the mean relative shift of its first resonance.
struct MethodBias {
    int enclosures = 0; // 0: not measured (at this mode)
    int cases = 0;
    BandRange below;
    BandRange around;
    BandRange above;
    double resonanceShift = 0.0; // (f_method - f_fullwave) / f_fullwave
};
MethodBias methodBias(shielding::MethodIndex method, int modeM = 3, int modeN = 2);

// A parameter's mode order (mVal, nVal) as the bias table knows modes: a
// value that is not whole, or beyond any order, is no measured mode (-1).
int measuredModeOrder(double value);

// A method whose mean |difference| in some band is this large (dB) gives
// trends between designs, not an SE to sign off.
constexpr double trendOnlyBias = 30.0;
bool trendsOnly(const MethodBias &bias);

// The line in the interface's language the window shows beside the method,
// e.g. "против полноволнового расчёта (случаев: 8, эталонных корпусов: 3):
// ниже первого резонанса от −10,3 до +4,9 дБ (|Δ| 5,3 дБ), ...; первый
// резонанс +2 %".  For a method of one chosen mode, the figures of that
// mode, or that it was not measured at it.  Says so when the method was
// not measured.
QString methodBiasLine(shielding::MethodIndex method, int modeM = 3, int modeN = 2);

// The line of the request's method and mode after its name ("Robinson et
// al.: …"); empty in the data-file mode, which computes no method.
QString requestBiasLine(const SweepRequest &request);
