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
    double mean = 0.0;  // dB
    double worst = 0.0; // the difference of largest magnitude, with its sign (dB)
    int points = 0;     // none: the sweep does not reach the band
};

// One method at one observation point of one benchmark enclosure; the first
// resonances are the enclosure's, seen at its point nearest mid-depth.
struct BiasCase {
    shielding::MethodIndex method;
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

// One method's cases taken together: each band's mean is the mean of the
// cases' means, its worst the worst of theirs; the resonance's shift is the
// mean relative shift of the method's first resonance.
struct MethodBias {
    int enclosures = 0; // 0: not measured
    BandBias below;
    BandBias around;
    BandBias above;
    double resonanceShift = 0.0; // (f_method - f_fullwave) / f_fullwave
};
MethodBias methodBias(shielding::MethodIndex method);

// A method whose mean bias in some band is this large (dB) gives trends
// between designs, not an SE to sign off.
constexpr double trendOnlyBias = 30.0;
bool trendsOnly(const MethodBias &bias);

// One line in the interface's language for the method's pages, e.g.
// "против полноволнового расчёта на 3 эталонных корпусах: ниже первого
// резонанса +1,4 дБ, около него +5,2 дБ, выше +14,2 дБ; первый резонанс +6 %".
// Says so when the method was not measured.
QString methodBiasLine(shielding::MethodIndex method);

// The line of the request's method after its name ("Robinson et al.: …"); empty in the data-file mode, which
// computes no method.
QString requestBiasLine(const SweepRequest &request);
