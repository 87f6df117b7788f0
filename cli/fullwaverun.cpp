#include "fullwaverun.h"

#include "parameterfile.h"
#include "parametertable.h"
#include "parametertext.h"
#include "sweepgrid.h"
#include "terminationsignals.h"

#include <fullwavecheck.h>
#include <fullwavejob.h>
#include <requestjob.h>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace
{

bool sameGrid(const fullwave::FullwaveResult &result, const SurfacePoints &points)
{
    const SweepGrid grid = sweepGridOf(points);
    return grid.complete && grid.positions == result.positions &&
           grid.frequencies == result.frequencies;
}

fullwave::ModelOutcome modelOfRun(const SweepRequest &request, const SurfacePoints &points,
                                  const CliOptions &options)
{
    const SweepGrid grid = sweepGridOf(points);
    // The parameter block the analytic sweep has just used.
    fullwave::ModelOutcome outcome = fullwave::buildEnclosureModel(
        request.params, grid.positions, grid.frequencies,
        options.fullwave.value_or(fullwave::Preset::Coarse), options.fullwaveModel);
    if (outcome.model)
        outcome.model->record = options.fullwaveRecord;
    return outcome;
}

FullwaveOutcome failure(ExitCode code, const QString &message)
{
    return {{code, message}, std::nullopt, QString()};
}

// The job of the analytic sweep that gave `points`, on its grid.
FullwaveOutcome writeJobFolder(const SweepRequest &request, const SurfacePoints &points,
                               const CliOptions &options)
{
    const SweepGrid grid = sweepGridOf(points);
    const fullwave::RequestJob job = fullwave::writeRequestJob(
        request, grid.positions, grid.frequencies,
        options.fullwave.value_or(fullwave::Preset::Coarse), options.fullwaveModel,
        options.fullwaveRecord, options.fullwaveJob);
    switch (job.outcome) {
    case fullwave::RequestJob::Outcome::NoModel:
        return failure(ExitBadInput, job.message);
    case fullwave::RequestJob::Outcome::CannotWrite:
        return failure(ExitInputOutput, job.message);
    case fullwave::RequestJob::Outcome::Written:
        break;
    }
    return {Failure::none(), std::nullopt, job.message};
}

FullwaveOutcome collectJobFolder(const SurfacePoints &points, const QString &folder)
{
    QString error;
    const std::optional<fullwave::CollectedJob> job = fullwave::collectJob(folder, &error);
    if (!job)
        return failure(ExitInputOutput, error);
    if (!sameGrid(job->result, points))
        return failure(ExitBadInput,
                       QStringLiteral("the job in %1 was made for other frequencies or "
                                      "observation points than this sweep")
                           .arg(folder));
    return {Failure::none(), job->result,
            QStringLiteral("full-wave job collected from %1").arg(folder)};
}

} // namespace

FullwaveOutcome simulate(const fullwave::EnclosureModel &model,
                         const std::function<void(double, double)> &progress,
                         const std::function<void(const QString &)> &notice)
{
    // A signal to this process stops the solver and waits for it, so that
    // no solver goes on alone and the run's folder goes with the check.
    TerminationSignals stopSignals;
    fullwave::FullwaveCheck check{fullwave::ResultCache()};
    QObject::connect(&stopSignals, &TerminationSignals::caught, &check,
                     &fullwave::FullwaveCheck::cancel);
    QObject::connect(&check, &fullwave::FullwaveCheck::noticed, notice);
    FullwaveOutcome outcome;
    QEventLoop loop;
    QString estimateLine;
    QObject::connect(&check, &fullwave::FullwaveCheck::estimated,
                     [&estimateLine](const fullwave::RunEstimate &estimate) {
                         estimateLine = fullwave::estimateText(estimate);
                     });
    QObject::connect(&check, &fullwave::FullwaveCheck::progressed, progress);
    QObject::connect(&check, &fullwave::FullwaveCheck::finished,
                     [&](const fullwave::FullwaveResult &result, bool fromCache) {
                         outcome.result = result;
                         outcome.summary =
                             fromCache
                                 ? QStringLiteral("full-wave curve from the cache")
                                 : QStringLiteral("full-wave run: %1, %2; the solver took %3 s "
                                                  "for %4 time steps")
                                           .arg(model.shapeText(), estimateLine)
                                           .arg(result.runSeconds, 0, 'f', 0)
                                           .arg(result.timeStepsRun) +
                                       (result.isFitted() ? QStringLiteral("; ") + result.fitText()
                                                          : QString());
                         loop.quit();
                     });
    QObject::connect(&check, &fullwave::FullwaveCheck::failed, [&](const QString &message, bool) {
        outcome.failure = {ExitInputOutput,
                           QStringLiteral("full-wave check failed: %1").arg(message)};
        loop.quit();
    });
    check.start(model, fullwave::solverThreads());
    loop.exec();
    if (stopSignals.received() != 0)
        return failure(ExitCode(TerminationSignals::exitCodeFor(stopSignals.received())),
                       QStringLiteral("stopped by %1; the solver was stopped and its folder "
                                      "removed")
                           .arg(TerminationSignals::nameOf(stopSignals.received())));
    return outcome;
}

Failure checkCollectedParameters(const SweepRequest &request, const QString &folder)
{
    const QString changed = fullwave::changedCompanionProblem(folder);
    if (!changed.isEmpty())
        return {ExitBadInput, changed};
    const QString path = fullwaveJobParameterFile(folder);
    QFile file(path);
    if (!file.exists())
        return Failure::none();
    SweepRequest job;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !applyParameterFile(job, file.readAll(), &error))
        return {ExitBadInput,
                QStringLiteral("%1: %2").arg(path, error.isEmpty() ? file.errorString() : error)};
    QStringList differences;
    for (const ParameterRow &row : parameterTable()) {
        // Which field's SE is written is no part of the enclosure.
        if (qstrcmp(row.name, "fieldVal") == 0 || row.read(request) == row.read(job))
            continue;
        differences << QStringLiteral("%1=%2 (the job's: %3)")
                           .arg(QLatin1String(row.name), parameterValueText(row.read(request)),
                                parameterValueText(row.read(job)));
    }
    if (differences.isEmpty())
        return Failure::none();
    return {ExitBadInput,
            QStringLiteral("--fullwave-collect: the job in %1 was made with other parameters: %2; "
                           "collect it without --params and --set, or write a new job")
                .arg(folder, differences.join(QStringLiteral(", ")))};
}

QString fullwaveJobParameterFile(const QString &folder)
{
    return fullwave::jobParameterFile(folder);
}

Failure checkFullwaveRequest(const SweepRequest &request, const CliOptions &options)
{
    if (!options.fullwave && options.fullwaveJob.isEmpty() && options.fullwaveCollect.isEmpty())
        return Failure::none();
    if (request.fileBool)
        return {ExitBadInput,
                QStringLiteral("the full-wave check simulates a method's enclosure, not a data "
                               "file")};
    if (options.fullwave && options.fullwaveCollect.isEmpty() && options.fullwaveJob.isEmpty() &&
        fullwave::solverExecutable().isEmpty())
        return {ExitBadInput, fullwave::solverInstallHint()};
    if (!options.fullwaveJob.isEmpty()) {
        const QString problem = fullwave::jobFolderProblem(options.fullwaveJob);
        if (!problem.isEmpty())
            return {ExitBadInput, problem};
    }
    return Failure::none();
}

FullwaveOutcome runFullwave(const SweepRequest &request, const SurfacePoints &points,
                            const CliOptions &options,
                            const std::function<void(double, double)> &progress,
                            const std::function<void(const QString &)> &notice)
{
    if (!options.fullwaveCollect.isEmpty())
        return collectJobFolder(points, options.fullwaveCollect);
    if (!options.fullwaveJob.isEmpty())
        return writeJobFolder(request, points, options);
    const fullwave::ModelOutcome model = modelOfRun(request, points, options);
    if (!model.model)
        return failure(ExitBadInput, QStringLiteral("no full-wave model: %1").arg(model.problem));
    return simulate(*model.model, progress, notice);
}
