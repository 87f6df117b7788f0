#include "ringdown.h"

#include "matrixpencil.h"
#include "shieldingspectrum.h"

#include <algorithm>
#include <cmath>

namespace fullwave
{

namespace
{

const double meshedBandFactor = 2.0;
// Samples within this fraction of a step of a boundary time are on it.
const double timeTolerance = 1e-6;

// The largest mean |difference| over the valid band between two tables of
// curves (dB).
double largestMeanChange(const FullwaveResult &a, const FullwaveResult &b,
                         const std::vector<std::vector<double>> FullwaveResult::*table)
{
    double largest = 0.0;
    for (std::size_t p = 0; p < (a.*table).size(); ++p) {
        double sum = 0.0;
        int count = 0;
        for (std::size_t f = 0; f < a.frequencies.size(); ++f) {
            if (!a.inValidBand(a.frequencies[f]))
                continue;
            sum += std::fabs((a.*table)[p][f] - (b.*table)[p][f]);
            ++count;
        }
        if (count > 0)
            largest = std::max(largest, sum / count);
    }
    return largest;
}

// The signal measured up to the checkpoint and, after it, its fit (over
// the samples from `fitStart` on) to the end of the record.
TimeSignal extrapolatedRecord(const TimeSignal &signal, double checkpointTime, double recordEnd,
                              double fitStart, double highestFrequency, double *residual)
{
    const double step = signal.times[1] - signal.times[0];
    const double t0 = signal.times.front();
    std::size_t end = 0; // samples up to the checkpoint
    while (end < signal.times.size() && signal.times[end] <= checkpointTime + timeTolerance * step)
        ++end;
    std::size_t first = 0;
    while (first < end && signal.times[first] < fitStart - timeTolerance * step)
        ++first;
    PencilRules rules;
    rules.highestFrequency = highestFrequency;
    const PencilFit fit = fitMatrixPencil(
        std::vector<double>(signal.values.begin() + long(first), signal.values.begin() + long(end)),
        step, rules);
    *residual = fit.model.poles.empty() ? 1.0 : fit.residual;
    TimeSignal record;
    record.at = signal.at;
    const std::size_t total = std::size_t(std::floor((recordEnd - t0) / step + timeTolerance)) + 1;
    record.times.reserve(total);
    record.values.reserve(total);
    for (std::size_t n = 0; n < total; ++n) {
        record.times.push_back(t0 + double(n) * step);
        record.values.push_back(n < end ? signal.values[n] : fit.model.at(double(n - first)));
    }
    return record;
}

} // namespace

CheckpointSequence::CheckpointSequence(const EnclosureModel &model, long long timeSteps)
    : m_model(model), m_timeSteps(timeSteps)
{
}

long long CheckpointSequence::nextStep() const
{
    if (m_next >= checkpointFractions.size())
        return 0;
    return std::llround(checkpointFractions[m_next] * double(m_timeSteps));
}

std::optional<FullwaveResult> CheckpointSequence::advance(const RunSignals &recorded)
{
    const TimeSignal &excitation = recorded.excitation;
    // The excitation is written at every step, so its spacing is the step.
    const double timeStep = excitation.times[1] - excitation.times[0];
    const double recordEnd = double(m_timeSteps) * timeStep;
    // The mesh has 20 cells a wavelength at the sweep's top and so still 10
    // at twice it: the box's modes up to there are physical and ring on
    // (the pulse lights them, weaker); above, the mesh's dispersion is.
    const double highestFrequency = meshedBandFactor * m_model.highestFrequency();
    std::vector<const TimeSignal *> all;
    for (const TimeSignal &s : recorded.electric)
        all.push_back(&s);
    for (const TimeSignal &s : recorded.magnetic)
        all.push_back(&s);
    while (m_next < checkpointFractions.size()) {
        const double checkpointTime = double(nextStep()) * timeStep;
        const bool written =
            std::all_of(all.begin(), all.end(), [checkpointTime](const TimeSignal *s) {
                return s->times.size() >= 2 && s->times.back() >= checkpointTime;
            });
        if (!written)
            return std::nullopt;
        // The window: the later half of the record so far, and never the
        // pulse, whose forced response is no ring-down.
        const double fitStart = std::max(0.5 * checkpointTime, 2.0 * excitation.times.back());
        double residual = 0.0;
        const auto extrapolated = [&](const std::vector<TimeSignal> &probes) {
            std::vector<TimeSignal> records;
            for (const TimeSignal &probe : probes) {
                double r = 0.0;
                records.push_back(extrapolatedRecord(probe, checkpointTime, recordEnd, fitStart,
                                                     highestFrequency, &r));
                residual = std::max(residual, r);
            }
            return records;
        };
        FullwaveResult result = shieldingSpectrum(excitation, extrapolated(recorded.electric),
                                                  m_model.frequencies, m_model.positions);
        if (!recorded.magnetic.empty())
            addMagneticSpectrum(result, excitation, extrapolated(recorded.magnetic));
        const long long step = nextStep();
        ++m_next;
        if (m_previous) {
            double change = largestMeanChange(result, *m_previous, &FullwaveResult::se);
            if (result.hasMagnetic() && m_previous->hasMagnetic())
                change =
                    std::max(change, largestMeanChange(result, *m_previous, &FullwaveResult::sm));
            if (std::isfinite(change) && change <= checkpointAgreementDb &&
                residual <= largestFitResidual) {
                result.fitCheckpointStep = step;
                result.fitChangeDb = change;
                result.fitResidual = residual;
                return result;
            }
        }
        m_previous = std::move(result);
    }
    return std::nullopt;
}

} // namespace fullwave
