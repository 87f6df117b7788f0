#include "fullwaverun.h"

#include "parameterfile.h"
#include "sweepcontroller.h"
#include "sweepgrid.h"

#include <checkedsavefile.h>
#include <fullwavecheck.h>
#include <fullwavejob.h>

#include <QDir>
#include <QEventLoop>

namespace
{

bool sameGrid(const fullwave::FullwaveResult &result, const SurfacePoints &points)
{
    const SweepGrid grid = sweepGridOf(points);
    return grid.complete && grid.positions == result.positions &&
           grid.frequencies == result.frequencies;
}

QString estimateText(const fullwave::RunEstimate &estimate)
{
    return QStringLiteral("%1 cells, %2 time steps, about %3 min")
        .arg(estimate.cells)
        .arg(estimate.timeSteps)
        .arg(std::max(1.0, estimate.seconds / 60.0), 0, 'f', 0);
}

fullwave::ModelOutcome modelOfRun(const SweepController &controller, fullwave::Preset preset)
{
    const SweepGrid grid = sweepGridOf(controller.items());
    // The parameter block the analytic sweep has just used.
    return fullwave::buildEnclosureModel(controller.request().params, grid.positions,
                                         grid.frequencies, preset);
}

FullwaveOutcome failure(ExitCode code, const QString &message)
{
    return {{code, message}, std::nullopt, QString()};
}

FullwaveOutcome writeJobFolder(const SweepController &controller,
                               const fullwave::EnclosureModel &model, const QString &folder)
{
    fullwave::RunEstimate estimate;
    QString error;
    if (!fullwave::writeJob(folder, model, fullwave::solverThreads(), &estimate, &error))
        return failure(ExitInputOutput, error);
    const QString parameters = fullwaveJobParameterFile(folder);
    if (!writeWholeFile(parameters, parameterFileContents(controller), &error))
        return failure(ExitInputOutput,
                       QStringLiteral("cannot write %1: %2").arg(parameters, error));
    return {Failure::none(), std::nullopt,
            QStringLiteral("full-wave job written to %1: %2").arg(folder, estimateText(estimate))};
}

FullwaveOutcome collectJobFolder(const SweepController &controller, const QString &folder)
{
    QString error;
    const std::optional<fullwave::CollectedJob> job = fullwave::collectJob(folder, &error);
    if (!job)
        return failure(ExitInputOutput, error);
    if (!sameGrid(job->result, controller.items()))
        return failure(ExitBadInput,
                       QStringLiteral("the job in %1 was made for other frequencies or "
                                      "observation points than this sweep")
                           .arg(folder));
    return {Failure::none(), job->result,
            QStringLiteral("full-wave job collected from %1").arg(folder)};
}

} // namespace

FullwaveOutcome simulate(const fullwave::EnclosureModel &model,
                         const std::function<void(double, double)> &progress)
{
    fullwave::FullwaveCheck check{fullwave::ResultCache()};
    FullwaveOutcome outcome;
    QEventLoop loop;
    QString estimateLine;
    QObject::connect(&check, &fullwave::FullwaveCheck::estimated,
                     [&estimateLine](const fullwave::RunEstimate &estimate) {
                         estimateLine = estimateText(estimate);
                     });
    QObject::connect(&check, &fullwave::FullwaveCheck::progressed, progress);
    QObject::connect(&check, &fullwave::FullwaveCheck::finished,
                     [&](const fullwave::FullwaveResult &result, bool fromCache) {
                         outcome.result = result;
                         outcome.summary =
                             fromCache ? QStringLiteral("full-wave curve from the cache")
                                       : QStringLiteral("full-wave run: %1; the solver took %2 s")
                                             .arg(estimateLine)
                                             .arg(result.runSeconds, 0, 'f', 0);
                         loop.quit();
                     });
    QObject::connect(&check, &fullwave::FullwaveCheck::failed, [&](const QString &message, bool) {
        outcome.failure = {ExitInputOutput,
                           QStringLiteral("full-wave check failed: %1").arg(message)};
        loop.quit();
    });
    check.start(model, fullwave::solverThreads());
    loop.exec();
    return outcome;
}

QString fullwaveJobParameterFile(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("parameters.json"));
}

Failure checkFullwaveRequest(const QObject &controller, const CliOptions &options)
{
    if (!options.fullwave && options.fullwaveJob.isEmpty() && options.fullwaveCollect.isEmpty())
        return Failure::none();
    if (controller.property("fileBool").toBool())
        return {ExitBadInput,
                QStringLiteral("the full-wave check simulates a method's enclosure, not a data "
                               "file")};
    if (options.fullwave && options.fullwaveCollect.isEmpty() && options.fullwaveJob.isEmpty() &&
        fullwave::solverExecutable().isEmpty())
        return {ExitBadInput, fullwave::solverInstallHint()};
    return Failure::none();
}

FullwaveOutcome runFullwave(const SweepController &controller, const CliOptions &options,
                            const std::function<void(double, double)> &progress)
{
    if (!options.fullwaveCollect.isEmpty())
        return collectJobFolder(controller, options.fullwaveCollect);
    const fullwave::ModelOutcome model =
        modelOfRun(controller, options.fullwave.value_or(fullwave::Preset::Coarse));
    if (!model.model)
        return failure(ExitBadInput, QStringLiteral("no full-wave model: %1").arg(model.problem));
    if (!options.fullwaveJob.isEmpty())
        return writeJobFolder(controller, *model.model, options.fullwaveJob);
    return simulate(*model.model, progress);
}
