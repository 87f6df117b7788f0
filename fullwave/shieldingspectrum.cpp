#include "shieldingspectrum.h"

#include "spectrum.h"

#include <constants.h>

#include <algorithm>
#include <cmath>

namespace fullwave
{

namespace
{

double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}

} // namespace

FullwaveResult shieldingSpectrum(const TimeSignal &excitation,
                                 const std::vector<TimeSignal> &probes,
                                 const std::vector<double> &frequencies,
                                 const std::vector<double> &positions)
{
    FullwaveResult result;
    result.frequencies = frequencies;
    result.positions = positions;

    const std::vector<shielding::Complex> incident =
        fourierTransform(excitation, frequencies, false);
    std::vector<double> incidentMagnitude;
    for (const shielding::Complex &value : incident)
        incidentMagnitude.push_back(shielding::abs(value));
    const double strongestIncident =
        *std::max_element(incidentMagnitude.begin(), incidentMagnitude.end());

    // Every curve must be resolved by its own record: the band is set by the
    // shortest.
    double record = HUGE_VAL;
    for (const TimeSignal &probe : probes) {
        record = std::min(record, probe.recordLength());
        const std::vector<shielding::Complex> field = fourierTransform(probe, frequencies, true);
        double strongestField = 0.0;
        for (const shielding::Complex &value : field)
            strongestField = std::max(strongestField, shielding::abs(value));
        const double noise = probeDynamicRange * strongestField;
        std::vector<double> se;
        std::vector<double> floor;
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            se.push_back(decibels(incidentMagnitude[i] / shielding::abs(field[i])));
            floor.push_back(decibels(incidentMagnitude[i] / noise));
        }
        result.se.push_back(se);
        result.noiseFloor.push_back(floor);
    }
    result.recordSeconds = record;

    // The band: resolved by the record, lit by the pulse, meshed for.
    result.validLow = cyclesForValidBand / record;
    result.validHigh = *std::max_element(frequencies.begin(), frequencies.end());
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (incidentMagnitude[i] < pulseBandFraction * strongestIncident) {
            if (frequencies[i] < 0.5 * result.validHigh)
                result.validLow =
                    std::max(result.validLow, std::nextafter(frequencies[i], HUGE_VAL));
            else
                result.validHigh = std::min(result.validHigh, frequencies[i]);
        }
    }
    result.validLow = std::max(result.validLow, frequencies.front());
    return result;
}

void addMagneticSpectrum(FullwaveResult &result, const TimeSignal &excitation,
                         const std::vector<TimeSignal> &magneticProbes)
{
    // The solver's free-space wave impedance: H in A/m times it is the
    // field in V/m that the electric spectrum compares.
    const double waveImpedance = 4e-7 * shielding::pi * shielding::speedOfLight;
    std::vector<TimeSignal> asElectric = magneticProbes;
    for (TimeSignal &probe : asElectric) {
        for (double &value : probe.values)
            value *= waveImpedance;
    }
    const FullwaveResult magnetic =
        shieldingSpectrum(excitation, asElectric, result.frequencies, result.positions);
    result.sm = magnetic.se;
    result.smNoiseFloor = magnetic.noiseFloor;
}

} // namespace fullwave
