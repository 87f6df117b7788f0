#include "fullwavestudy.h"

#include "curve.h"
#include "curvescsv.h"
#include "frequencycut.h"
#include "fullwaverun.h"
#include "outputset.h"
#include "parameterfile.h"
#include "parametersweep.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "plotfile.h"
#include "progressbar.h"
#include "terminationsignals.h"

#include <fullwavecheck.h>
#include <studyfolder.h>

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{

// The refused values named one by one; past these only their number.
const int refusedValuesTold = 10;

void tell(const QString &message)
{
    std::fprintf(stderr, "calyxon-cli: %s\n", qPrintable(message));
}

int stop(const Failure &failure)
{
    tell(failure.message);
    return failure.code;
}

QString valueText(const QString &name, double value)
{
    return QStringLiteral("%1=%2").arg(name).arg(value, 0, 'g', 6);
}

// One value of the study: what the formula gives, what the solver is given
// and what it gave.
struct StudyValue {
    double value = 0.0;
    SweepRequest request;
    fullwave::EnclosureModel model;
    Curve formula;
    std::optional<fullwave::FullwaveResult> fullwave;
};

struct Study {
    QString parameter;
    std::vector<StudyValue> values;
    SurfacePoints formula; // every value's, the value as the position
};

// The formula's curves and the models of every value; a value the rules
// refuse or the full-wave check cannot model refuses the whole study, so
// that no solver time goes into a study with holes.
Failure prepareStudy(const SweepRequest &base, const QString &name, const QVector<double> &values,
                     const CliOptions &options, fullwave::Preset preset, Study *study)
{
    const QString unusable = variationProblem(base, name);
    if (!unusable.isEmpty())
        return {ExitBadInput, QStringLiteral("--vary: %1").arg(unusable)};
    SweepRequest request = base;
    request.varied = {name, values};
    const VariationCheck check = checkVariation(request);
    if (!check.refused.isEmpty()) {
        QStringList refused;
        for (int k = 0; k < check.refused.size() && k < refusedValuesTold; ++k)
            refused.append(QStringLiteral("%1 (%2)").arg(valueText(name, check.refused[k].value),
                                                         check.refused[k].reasons));
        if (check.refused.size() > refusedValuesTold)
            refused.append(
                QStringLiteral("and %1 more").arg(check.refused.size() - refusedValuesTold));
        return {ExitBadInput,
                QStringLiteral("a full-wave study runs the solver at every value; the rules "
                               "refuse %1 of %2 values of %3: %4; narrow the range")
                    .arg(check.refused.size())
                    .arg(values.size())
                    .arg(name, refused.join(QStringLiteral("; ")))};
    }
    if (options.atFrequency) {
        const Failure cut = cutFrequencyProblem(request, *options.atFrequency);
        if (cut.failed())
            return cut;
    }
    SurfacePoints &points = study->formula;
    const SweepOutcome outcome = runParameterSweep(request, points, WorkHooks());
    Q_UNUSED(outcome)
    const ParameterRow &row = *findParameter(name);
    study->parameter = name;
    for (double value : values) {
        StudyValue entry;
        entry.value = value;
        entry.request = withValue(request, row, value);
        entry.formula = curveAtPosition(points, value);
        const std::vector<double> frequencies(entry.formula.frequencies.begin(),
                                              entry.formula.frequencies.end());
        const fullwave::ModelOutcome model =
            fullwave::buildEnclosureModel(entry.request.params, {entry.request.params.pVal},
                                          frequencies, preset, options.fullwaveModel);
        if (!model.model)
            return {ExitBadInput, QStringLiteral("no full-wave model at %1: %2")
                                      .arg(valueText(name, value), model.problem)};
        entry.model = *model.model;
        entry.model.record = options.fullwaveRecord;
        study->values.push_back(entry);
    }
    return Failure::none();
}

QString runLine(const QString &parameter, const StudyValue &entry,
                const fullwave::FullwaveResult &result, bool fromCache)
{
    const QString head = valueText(parameter, entry.value);
    if (fromCache)
        return QStringLiteral("%1: full-wave curve from the cache").arg(head);
    return QStringLiteral("%1: %2, %3 cells; the solver took %4 s for %5 time steps")
        .arg(head, entry.model.shapeText())
        .arg(result.cells)
        .arg(result.runSeconds, 0, 'f', 0)
        .arg(result.timeStepsRun);
}

// Runs the solver for every value, `jobs` at a time with the cores shared
// between them.  A signal stops every solver, waits for them and removes
// their folders; a failed run stops the others.
Failure runLocally(Study &study, const CliOptions &options)
{
    const int count = int(study.values.size());
    const int jobs = std::max(1, std::min(options.jobs, count));
    const int threads = std::max(1, fullwave::solverThreads() / jobs);
    const bool showProgress = !options.quiet && ProgressBar::isTerminal(stderr);
    ProgressBar progressBar(stderr);
    TerminationSignals stopSignals;
    std::vector<std::unique_ptr<fullwave::FullwaveCheck>> checks{std::size_t(count)};
    std::vector<double> fractions(static_cast<std::size_t>(count), 0.0);
    Failure failure;
    QEventLoop loop;
    int next = 0;
    int running = 0;
    const auto cancelAll = [&checks] {
        for (const auto &check : checks) {
            if (check)
                check->cancel();
        }
    };
    std::function<void()> startNext;
    startNext = [&] {
        while (running < jobs && next < count && !failure.failed() && !stopSignals.received()) {
            const int index = next++;
            auto check = std::make_unique<fullwave::FullwaveCheck>(fullwave::ResultCache());
            QObject::connect(
                check.get(), &fullwave::FullwaveCheck::noticed,
                [](const QString &notice) { tell(QStringLiteral("warning: %1").arg(notice)); });
            QObject::connect(check.get(), &fullwave::FullwaveCheck::progressed,
                             [&, index](double fraction, double) {
                                 fractions[std::size_t(index)] = fraction;
                                 double sum = 0.0;
                                 for (double f : fractions)
                                     sum += f;
                                 if (showProgress)
                                     progressBar.show(100.0 * sum / count);
                             });
            QObject::connect(check.get(), &fullwave::FullwaveCheck::finished,
                             [&, index](const fullwave::FullwaveResult &result, bool fromCache) {
                                 StudyValue &entry = study.values[std::size_t(index)];
                                 entry.fullwave = result;
                                 fractions[std::size_t(index)] = 1.0;
                                 if (!options.quiet) {
                                     progressBar.finish();
                                     std::printf("%s\n", qPrintable(runLine(study.parameter, entry,
                                                                            result, fromCache)));
                                     std::fflush(stdout);
                                 }
                                 --running;
                                 startNext();
                             });
            QObject::connect(check.get(), &fullwave::FullwaveCheck::failed,
                             [&, index](const QString &message, bool cancelled) {
                                 if (!cancelled && !failure.failed()) {
                                     failure = {
                                         ExitInputOutput,
                                         QStringLiteral("full-wave run at %1 failed: %2")
                                             .arg(valueText(study.parameter,
                                                            study.values[std::size_t(index)].value),
                                                  message)};
                                     cancelAll();
                                 }
                                 --running;
                                 startNext();
                             });
            check->start(study.values[std::size_t(index)].model, threads);
            checks[std::size_t(index)] = std::move(check);
            ++running;
        }
        if (running == 0)
            loop.quit();
    };
    QObject::connect(&stopSignals, &TerminationSignals::caught, cancelAll);
    QTimer::singleShot(0, startNext);
    loop.exec();
    progressBar.finish();
    // Each check's end removes its folder.
    checks.clear();
    if (stopSignals.received() != 0)
        return {ExitCode(TerminationSignals::exitCodeFor(stopSignals.received())),
                QStringLiteral("stopped by %1; every solver was stopped and its folder removed; "
                               "nothing written")
                    .arg(TerminationSignals::nameOf(stopSignals.received()))};
    return failure;
}

// The full-wave curve as the CSV holds it: the points the record vouches
// for.
Curve vouchedCurve(const fullwave::FullwaveResult &result, double position)
{
    const FullwaveOverlay overlay = fullwaveOverlay(result, position);
    Curve curve;
    for (int i = 0; i < overlay.curve.frequencies.size(); ++i) {
        const double f = overlay.curve.frequencies[i];
        const double se = overlay.curve.values[i];
        if (f >= overlay.validLow && f <= overlay.validHigh && std::isfinite(se)) {
            curve.frequencies.append(f);
            curve.values.append(se);
        }
    }
    return curve;
}

QString plotPathFor(const QString &path, const QString &valueName)
{
    const QFileInfo info(path);
    return QDir(info.path())
        .filePath(
            QStringLiteral("%1.%2.%3").arg(info.completeBaseName(), valueName, info.suffix()));
}

// The full-wave SE of every value at `frequency`, where its record vouches
// for one; NaN where it does not or the value has no full-wave result.
Curve fullwaveCut(const Study &study, double frequency)
{
    Curve cut;
    for (const StudyValue &entry : study.values) {
        double se = NAN;
        if (entry.fullwave) {
            const Curve vouched = vouchedCurve(*entry.fullwave, entry.request.params.pVal);
            const int at = vouched.frequencies.indexOf(frequency);
            if (at >= 0)
                se = vouched.values[at];
        }
        cut.frequencies.append(entry.value);
        cut.values.append(se);
    }
    return cut;
}

// --at-frequency: the CSV and the one plot of SE against the parameter, at
// the computed frequency *at nearest the one asked for.
Failure addCutOutputs(QVector<Output> &outputs, const Study &study, const CliOptions &options,
                      double *at)
{
    *at = nearestFrequency(study.formula, *options.atFrequency);
    const Curve formula = curveAcrossAt(study.formula, *at);
    const Curve fullwave = fullwaveCut(study, *at);
    if (!options.csvFile.isEmpty())
        outputs.append(
            bytesOutput(options.csvFile, cutCsvText(study.parameter, *at, formula, &fullwave)));
    if (!options.plotFile.isEmpty()) {
        PlotCurves rows;
        setCutCurves(rows, study.parameter, formula, &fullwave);
        QString error;
        const std::optional<QByteArray> plot =
            plotFileContents(options.plotFile, rows, options.plotSize, &error);
        if (!plot)
            return {ExitInputOutput,
                    QStringLiteral("cannot write %1: %2").arg(options.plotFile, error)};
        outputs.append(bytesOutput(options.plotFile, *plot));
    }
    return Failure::none();
}

Failure writeStudyOutputs(const Study &study, const SweepRequest &base, const CliOptions &options)
{
    QVector<Output> outputs;
    if (!options.saveParameterFile.isEmpty())
        outputs.append(bytesOutput(options.saveParameterFile, parameterFileContents(base)));
    if (options.atFrequency) {
        double at = 0.0;
        Failure failure = addCutOutputs(outputs, study, options, &at);
        if (!failure.failed())
            failure = writeAllOrNone(outputs);
        if (!failure.failed() && !options.quiet)
            std::printf("%s\n", qPrintable(cutText(study.parameter, *options.atFrequency, at)));
        return failure;
    }
    if (!options.csvFile.isEmpty()) {
        QVector<NamedCurve> columns;
        for (const StudyValue &entry : study.values) {
            const QString value = valueText(study.parameter, entry.value);
            columns.append({QStringLiteral("se_db[%1]").arg(value), QColor(), entry.formula});
            if (entry.fullwave)
                columns.append({QStringLiteral("fullwave_se_db[%1]").arg(value), QColor(),
                                vouchedCurve(*entry.fullwave, entry.request.params.pVal)});
        }
        outputs.append(bytesOutput(options.csvFile, curvesCsvText(columns)));
    }
    if (!options.plotFile.isEmpty()) {
        for (const StudyValue &entry : study.values) {
            const QString path =
                plotPathFor(options.plotFile, valueText(study.parameter, entry.value));
            const FullwaveOverlay overlay =
                entry.fullwave ? fullwaveOverlay(*entry.fullwave, entry.request.params.pVal)
                               : FullwaveOverlay();
            PlotCurves rows;
            setRunCurves(rows, entry.formula, entry.fullwave ? &overlay : nullptr);
            QString error;
            const std::optional<QByteArray> plot =
                plotFileContents(path, rows, options.plotSize, &error);
            if (!plot)
                return {ExitInputOutput, QStringLiteral("cannot write %1: %2").arg(path, error)};
            outputs.append(bytesOutput(path, *plot));
        }
    }
    return writeAllOrNone(outputs);
}

int writeJobs(const Study &study, const SweepRequest &base, const CliOptions &options)
{
    std::vector<fullwave::StudyTask> tasks;
    for (const StudyValue &entry : study.values) {
        const fullwave::JobCompanion parameters{
            QFileInfo(fullwaveJobParameterFile(QString())).fileName(),
            parameterFileContents(entry.request)};
        tasks.push_back({entry.value, entry.model, {parameters}});
    }
    const fullwave::JobCompanion baseParameters{
        QFileInfo(fullwaveJobParameterFile(QString())).fileName(), parameterFileContents(base)};
    QString error;
    if (!fullwave::writeStudy(options.fullwaveJob, study.parameter, tasks,
                              fullwave::solverThreads(), &error, {baseParameters}))
        return stop({ExitInputOutput, error});
    if (!options.quiet)
        std::printf("full-wave study of %d values of %s written to %s (%s); submit it with "
                    "sbatch %s\n",
                    int(tasks.size()), qPrintable(study.parameter), qPrintable(options.fullwaveJob),
                    qPrintable(study.values.front().model.shapeText()),
                    qPrintable(QDir(options.fullwaveJob).filePath(fullwave::studyScriptFileName)));
    return ExitDone;
}

bool sameGrid(const fullwave::FullwaveResult &result, const StudyValue &entry)
{
    return result.positions == std::vector<double>{entry.request.params.pVal} &&
           result.frequencies == std::vector<double>(entry.formula.frequencies.begin(),
                                                     entry.formula.frequencies.end());
}

// Reads the tasks that finished; says which did not and why.
int collectStudy(const SweepRequest &base, const CliOptions &options)
{
    const QString &folder = options.fullwaveCollect;
    QString error;
    const std::optional<fullwave::StudyManifest> manifest = fullwave::readStudy(folder, &error);
    if (!manifest)
        return stop({ExitBadInput, error});
    Study study;
    const QVector<double> values(manifest->values.begin(), manifest->values.end());
    // The models are not used: each task's manifest holds its own.
    const Failure prepared =
        prepareStudy(base, manifest->parameter, values, options, fullwave::Preset::Coarse, &study);
    if (prepared.failed())
        return stop(prepared);
    int unfinished = 0;
    for (std::size_t i = 0; i < study.values.size(); ++i) {
        StudyValue &entry = study.values[i];
        const QString task = fullwave::studyTaskFolder(folder, int(i));
        QString why;
        std::optional<fullwave::CollectedJob> job = fullwave::collectJob(task, &why);
        if (job && !sameGrid(job->result, entry))
            why = QStringLiteral("it was made for other frequencies or another observation "
                                 "point than the study's parameters give");
        if (!job || !why.isEmpty()) {
            ++unfinished;
            tell(QStringLiteral("warning: %1 (%2) is not collected: %3")
                     .arg(valueText(study.parameter, entry.value), task, why));
            continue;
        }
        entry.fullwave = job->result;
    }
    if (unfinished == int(study.values.size()))
        return stop({ExitInputOutput,
                     QStringLiteral("no task of the study in %1 has finished; nothing written")
                         .arg(folder)});
    const Failure written = writeStudyOutputs(study, base, options);
    if (written.failed())
        return stop(written);
    if (unfinished > 0)
        return stop({ExitIncomplete,
                     QStringLiteral("%1 of %2 tasks collected; the outputs leave out the full-wave "
                                    "curves of the others")
                         .arg(int(study.values.size()) - unfinished)
                         .arg(study.values.size())});
    if (!options.quiet)
        std::printf("full-wave study of %d values of %s collected from %s\n",
                    int(study.values.size()), qPrintable(study.parameter), qPrintable(folder));
    return ExitDone;
}

} // namespace

Failure checkCollectedStudy(const CliOptions &options)
{
    if (options.fullwaveCollect.isEmpty())
        return Failure::none();
    if (!fullwave::isStudyFolder(options.fullwaveCollect))
        return options.atFrequency
                   ? Failure{ExitBadInput,
                             QStringLiteral("--at-frequency cuts a parameter study; %1 holds a "
                                            "single job")
                                 .arg(options.fullwaveCollect)}
                   : Failure::none();
    QString error;
    if (!fullwave::readStudy(options.fullwaveCollect, &error))
        return {ExitBadInput, error};
    return Failure::none();
}

bool isFullwaveStudy(const CliOptions &options)
{
    if (options.vary)
        return options.fullwave || !options.fullwaveJob.isEmpty();
    return !options.fullwaveCollect.isEmpty() && fullwave::isStudyFolder(options.fullwaveCollect);
}

int runFullwaveStudy(const SweepRequest &base, const CliOptions &options)
{
    if (!options.fullwaveCollect.isEmpty())
        return collectStudy(base, options);
    const VaryText &vary = *options.vary;
    Study study;
    const Failure prepared =
        prepareStudy(base, vary.name, evenlySpaced(vary.from, vary.to, vary.count), options,
                     options.fullwave.value_or(fullwave::Preset::Coarse), &study);
    if (prepared.failed())
        return stop(prepared);
    if (!options.fullwaveJob.isEmpty())
        return writeJobs(study, base, options);
    const Failure run = runLocally(study, options);
    if (run.failed())
        return stop(run);
    const Failure written = writeStudyOutputs(study, base, options);
    if (written.failed())
        return stop(written);
    if (!options.quiet)
        std::printf("full-wave study of %d values of %s\n", int(study.values.size()),
                    qPrintable(study.parameter));
    return ExitDone;
}
