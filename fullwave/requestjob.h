#pragma once

#include "enclosuremodel.h"
#include "preset.h"
#include "runestimate.h"

#include <sweeprequest.h>

#include <QString>
#include <vector>

namespace fullwave
{

// The job folder of a method's enclosure, as calyxon-cli --fullwave-job
// writes it and the Python module too: the model of the request's
// parameters on the sweep's grid, the solver's input and manifest, and the
// parameter set beside them (jobParameterFile()), so that the collection
// knows what was simulated.
struct RequestJob {
    enum class Outcome {
        Written,    // `message` says where, the model's shape and its cost
        NoModel,    // the enclosure has no full-wave model: `message` says why
        CannotWrite // the folder could not take the job: `message` says why
    };
    Outcome outcome = Outcome::NoModel;
    QString message;
};

RequestJob writeRequestJob(const SweepRequest &request, const std::vector<double> &positions,
                           const std::vector<double> &frequencies, Preset preset,
                           ModelChoice choice, RecordChoice record, const QString &folder);

// The parameter file a job folder keeps beside its manifest.
QString jobParameterFile(const QString &folder);

// "N cells, M time steps, about K min".
QString estimateText(const RunEstimate &estimate);

} // namespace fullwave
