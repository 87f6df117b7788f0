#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>
#include <vector>

namespace fullwave
{

// The full-wave curves of one run: SE (dB) at the sweep's frequencies for
// each observation position, with what the record can vouch for.
struct FullwaveResult {
    std::vector<double> frequencies; // Hz
    std::vector<double> positions;   // m
    // se[position][frequency], dB
    std::vector<std::vector<double>> se;
    // The largest SE the record can show at each position and frequency: the
    // field spectrum there sits at the record's noise level.
    std::vector<std::vector<double>> noiseFloor;
    // The magnetic SE (H along x) and its noise floor in the same layout;
    // empty for a run without H probes.
    std::vector<std::vector<double>> sm;
    std::vector<std::vector<double>> smNoiseFloor;
    // Frequencies between these are resolved by the record and the mesh.
    double validLow = 0.0;
    double validHigh = 0.0;
    double recordSeconds = 0.0;
    long long cells = 0;
    long long timeSteps = 0;
    // The steps the solver ran (timeSteps: every run goes to the end of its
    // record); 0 when unknown.
    long long timeStepsRun = 0;
    double runSeconds = 0.0; // wall-clock time of the solver, 0 when unknown
    // A fitted record: the curves come from the probes' signals up to this
    // step, their ring-down fitted and extrapolated to the record's end; 0
    // for curves of the whole record.  The fit's estimated error: the last
    // two checkpoints' difference (mean |dSE| over the valid band, the
    // worst curve, dB) and the worst probe's fit residual (rms ratio).
    long long fitCheckpointStep = 0;
    double fitChangeDb = 0.0;
    double fitResidual = 0.0;

    bool isFitted() const { return fitCheckpointStep > 0; }
    // "fitted ring-down at step N of M: ..." or empty for a whole record.
    QString fitText() const;

    bool inValidBand(double frequency) const
    {
        return frequency >= validLow && frequency <= validHigh;
    }
    bool atNoiseFloor(std::size_t position, std::size_t frequency) const
    {
        return se[position][frequency] >= noiseFloor[position][frequency];
    }
    bool hasMagnetic() const { return !sm.empty(); }
    bool atMagneticNoiseFloor(std::size_t position, std::size_t frequency) const
    {
        return sm[position][frequency] >= smNoiseFloor[position][frequency];
    }
    // The curve at the position nearest to x.
    std::size_t nearestPosition(double x) const;

    // Why these curves cannot stand for a run on the given grid (another
    // grid, tables of another shape, numbers that no run gives); empty when
    // they can.
    QString problemOnGrid(const std::vector<double> &sweepFrequencies,
                          const std::vector<double> &sweepPositions) const;

    QJsonObject toJson() const;
    // Empty when a field is missing or holds anything but numbers.
    static std::optional<FullwaveResult> fromJson(const QJsonObject &object);
};

} // namespace fullwave

Q_DECLARE_METATYPE(fullwave::FullwaveResult)
