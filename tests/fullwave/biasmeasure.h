#pragma once

#include <methodbias.h>
#include <parameters.h>

#include <QString>
#include <optional>
#include <vector>

// A full-wave curve as bench/fidelity/run-fullwave.sh stores it: the SE at
// every observation point of the enclosure's sweep, NaN where the curve is
// not valid (outside its band, at its noise floor).
struct StoredCurve {
    QString made; // "coarse, symmetric"
    std::vector<double> frequencies;
    std::vector<double> positions;
    std::vector<std::vector<double>> se; // [position][frequency], dB
};
std::optional<StoredCurve> readStoredCurve(const QString &path, QString *error);

// One measured case, holding its own texts.
struct MeasuredCase {
    BiasCase figures;
    QString enclosure;
    QString curve;
};

// Every method that the full-wave check models with the same enclosure as
// the parameters' own method (the same apertures, the same probes), at
// every observation point of the curve: its SE minus the full-wave SE by
// band, and both first resonances, found as the lowest SE between 0.5 and
// 1.2 times the empty box's lowest resonance (TE101) at the observation
// point nearest mid-depth.
std::vector<MeasuredCase> measureBias(const shielding::MethodParameters &params,
                                      const StoredCurve &curve, const QString &enclosure);

// The C++ table of measuredBiasCases() holding the cases.
QByteArray biasTableSource(const std::vector<MeasuredCase> &cases);
// Markdown tables of one method's cases, for its documentation page.
QByteArray biasTableMarkdown(const std::vector<MeasuredCase> &cases, shielding::MethodIndex method);
