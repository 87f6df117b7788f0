#include "requestjob.h"

#include "fullwavejob.h"
#include "openemsrun.h"

#include <parameterfile.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace fullwave
{

QString jobParameterFile(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("parameters.json"));
}

QString estimateText(const RunEstimate &estimate)
{
    return QStringLiteral("%1 cells, %2 time steps, about %3 min")
        .arg(estimate.cells)
        .arg(estimate.timeSteps)
        .arg(std::max(1.0, estimate.seconds / 60.0), 0, 'f', 0);
}

RequestJob writeRequestJob(const SweepRequest &request, const std::vector<double> &positions,
                           const std::vector<double> &frequencies, Preset preset,
                           ModelChoice choice, RecordChoice record, const QString &folder)
{
    ModelOutcome model =
        buildEnclosureModel(request.params, positions, frequencies, preset, choice);
    if (!model.model)
        return {RequestJob::Outcome::NoModel,
                QStringLiteral("no full-wave model: %1").arg(model.problem)};
    model.model->record = record;
    RunEstimate estimate;
    QString error;
    const JobCompanion parameters{QFileInfo(jobParameterFile(folder)).fileName(),
                                  parameterFileContents(request)};
    if (!writeJob(folder, *model.model, solverThreads(), &estimate, &error, {parameters}))
        return {RequestJob::Outcome::CannotWrite, error};
    return {RequestJob::Outcome::Written,
            QStringLiteral("full-wave job written to %1: %2, %3")
                .arg(folder, model.model->shapeText(), estimateText(estimate))};
}

} // namespace fullwave
