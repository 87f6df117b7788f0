#pragma once

#include "enclosuremodel.h"
#include "fullwaveresult.h"
#include "timesignal.h"

#include <optional>
#include <vector>

namespace fullwave
{

// Where the ring-down is fitted, as fractions of the record's time steps:
// fixed step numbers, so that the same job stops at the same one wherever
// and however fast it runs.
const std::vector<double> checkpointFractions{0.04, 0.06, 0.08, 0.10, 0.12, 0.15, 0.18,
                                              0.22, 0.26, 0.30, 0.35, 0.40, 0.50, 0.60};
// A fit is taken when every curve's SE, averaged over the valid band, moved
// by no more than this between two checkpoints (dB) ...
const double checkpointAgreementDb = 0.05;
// ... and every probe's fit leaves no more than this of its signal (rms
// ratio, -30 dB) unexplained in the fitted window.
const double largestFitResidual = 3e-2;

// The probe signals of one run, as far as the solver has written them.
struct RunSignals {
    TimeSignal excitation;
    std::vector<TimeSignal> electric;
    std::vector<TimeSignal> magnetic; // empty for a run without H probes
};

// The checkpoints in order: at each, every probe's signal up to exactly
// that step is fitted by the matrix pencil (its window the second half of
// what is recorded, after the pulse), extrapolated to the end of the record
// and turned into curves as a whole record would be; the first checkpoint
// whose curves agree with the previous one's (see checkpointAgreementDb)
// ends the sequence.  Fed the signals again as the solver writes more, it
// goes on from where it stopped; fed them whole (a finished run), it finds
// the same checkpoint and the same curves.
class CheckpointSequence
{
public:
    CheckpointSequence(const EnclosureModel &model, long long timeSteps);

    // The fitted curves once a checkpoint agreed, else nothing yet.
    std::optional<FullwaveResult> advance(const RunSignals &recorded);
    // The step of the next checkpoint; 0 when none is left.
    long long nextStep() const;

private:
    EnclosureModel m_model;
    long long m_timeSteps = 0;
    std::size_t m_next = 0;
    std::optional<FullwaveResult> m_previous;
};

} // namespace fullwave
