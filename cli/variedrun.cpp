#include "variedrun.h"

#include "csvfile.h"
#include "curve.h"
#include "frequencycut.h"
#include "modelwarnings.h"
#include "outputset.h"
#include "parametersweep.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "plotfile.h"
#include "progressbar.h"
#include "resultaxis.h"
#include "resultfile.h"
#include "rulesofthumbplot.h"

#include <checkedsavefile.h>

#include <QElapsedTimer>
#include <QSet>
#include <cmath>
#include <cstdio>

namespace
{

// The most curves one plot of a varied sweep draws; a longer list is
// thinned evenly, its first and last value kept.
const int largestCurveCount = 10;
// The refused values told one by one; past these only their number.
const int refusedValuesTold = 10;

void tell(const QString &message)
{
    std::fprintf(stderr, "calyxon-cli: %s\n", qPrintable(message));
}

QString valueText(const QString &name, double value)
{
    const ParameterRow *row = findParameter(name);
    const QString unit =
        row && *row->unit ? QLatin1Char(' ') + QLatin1String(row->unit) : QString();
    return QStringLiteral("%1=%2%3").arg(name).arg(value, 0, 'g', 6).arg(unit);
}

// The values' model warnings, each text once with the first value it
// holds for.
int tellModelWarnings(const SweepRequest &request, const ParameterRow &row)
{
    QSet<QString> told;
    for (double value : checkVariation(request).accepted) {
        for (const ModelWarning &warning : modelWarnings(withValue(request, row, value))) {
            if (told.contains(warning.message))
                continue;
            told.insert(warning.message);
            tell(QStringLiteral("warning: from %1: %2")
                     .arg(valueText(request.varied.name, value), warning.message));
        }
    }
    return told.size();
}

Failure checkValues(const SweepRequest &request, const CliOptions &options)
{
    const VariationCheck check = checkVariation(request);
    const QString &name = request.varied.name;
    if (check.accepted.isEmpty())
        return {ExitBadInput, QStringLiteral("no value of %1 from %2 to %3 can be computed: %4")
                                  .arg(name)
                                  .arg(options.vary->from, 0, 'g', 6)
                                  .arg(options.vary->to, 0, 'g', 6)
                                  .arg(check.commonReasons.isEmpty() ? check.refused.first().reasons
                                                                     : check.commonReasons)};
    for (int k = 0; k < check.refused.size() && k < refusedValuesTold; ++k)
        tell(QStringLiteral("warning: %1 refused, not computed: %2")
                 .arg(valueText(name, check.refused[k].value), check.refused[k].reasons));
    if (check.refused.size() > refusedValuesTold)
        tell(QStringLiteral("warning: and %1 more values of %2 refused")
                 .arg(check.refused.size() - refusedValuesTold)
                 .arg(name));
    if (options.strict && !check.refused.isEmpty())
        return {ExitBadInput, QStringLiteral("--strict: %1 of %2 values of %3 are refused")
                                  .arg(check.refused.size())
                                  .arg(request.varied.values.size())
                                  .arg(name)};
    return Failure::none();
}

// The values whose curves are drawn.
QVector<double> plottedValues(const SurfacePoints &points, const CliOptions &options)
{
    QVector<double> values;
    for (const SurfacePoint &point : points) {
        if (values.isEmpty() || values.last() != point.position)
            values.append(point.position);
    }
    if (options.plotPosition)
        return {nearestPosition(points, *options.plotPosition)};
    if (values.size() <= largestCurveCount)
        return values;
    QVector<double> thinned;
    for (int k = 0; k < largestCurveCount; ++k)
        thinned.append(
            values[int(std::lround(double(k) * (values.size() - 1) / (largestCurveCount - 1)))]);
    return thinned;
}

// The --plot file's bytes, or the failure that names the file.
std::optional<QByteArray> plotBytes(const PlotCurves &rows, const CliOptions &options,
                                    Failure *failure)
{
    QString error;
    const std::optional<QByteArray> plot =
        plotFileContents(options.plotFile, rows, options.plotSize, &error);
    if (!plot)
        *failure = {ExitInputOutput,
                    QStringLiteral("cannot write %1: %2").arg(options.plotFile, error)};
    return plot;
}

std::optional<QByteArray> plotOfValues(const SweepRequest &request, const SurfacePoints &points,
                                       const CliOptions &options, Failure *failure)
{
    PlotCurves rows;
    QVector<PlotCurves::Entry> curves, rules;
    const QVector<double> values = plottedValues(points, options);
    for (int k = 0; k < values.size(); ++k)
        curves.append({QStringLiteral("value%1").arg(k), valueText(request.varied.name, values[k]),
                       curveAtPosition(points, values[k])});
    rows.setCurves(PlotCurves::ShownCurve, curves);
    if (options.rulesOfThumb) {
        const ParameterRow *row = findParameter(request.varied.name);
        for (int k = 0; k < values.size(); ++k) {
            for (PlotCurves::Entry rule : ruleOfThumbPlotCurves(withValue(request, *row, values[k]),
                                                                curves.first().curve.frequencies,
                                                                QStringLiteral("_%1").arg(k))) {
                if (values.size() > 1)
                    rule.label += QStringLiteral(", ") + valueText(request.varied.name, values[k]);
                rules.append(rule);
            }
        }
        rows.setCurves(PlotCurves::RuleOfThumbCurve, rules);
    }
    return plotBytes(rows, options, failure);
}

std::optional<QByteArray> plotOfCut(const QString &parameter, const Curve &cut,
                                    const CliOptions &options, Failure *failure)
{
    PlotCurves rows;
    setCutCurves(rows, parameter, cut);
    return plotBytes(rows, options, failure);
}

} // namespace

Failure checkVariedRun(const SweepRequest &base, const CliOptions &options)
{
    const VaryText &vary = *options.vary;
    const QString unusable = variationProblem(base, vary.name);
    if (!unusable.isEmpty())
        return {ExitBadInput, QStringLiteral("--vary: %1").arg(unusable)};
    SweepRequest request = base;
    request.varied = {vary.name, evenlySpaced(vary.from, vary.to, vary.count)};
    return checkValues(request, options);
}

int runVaried(const SweepRequest &base, const QString &locale, const CliOptions &options,
              const QByteArray &parameterFile)
{
    const VaryText &vary = *options.vary;
    SweepRequest request = base;
    request.varied = {vary.name, evenlySpaced(vary.from, vary.to, vary.count)};
    // Null only for a name the check refuses.
    const ParameterRow *row = findParameter(vary.name);
    Failure failure = checkVariedRun(base, options);
    if (!failure.failed() && options.atFrequency)
        failure = cutFrequencyProblem(request, *options.atFrequency);
    if (!failure.failed() && tellModelWarnings(request, *row) > 0 && options.strict)
        failure = {ExitBadInput, QStringLiteral("--strict: the results would not be trustworthy")};
    if (failure.failed()) {
        tell(failure.message);
        return failure.code;
    }

    const bool showProgress = !options.quiet && ProgressBar::isTerminal(stderr);
    ProgressBar progressBar(stderr);
    WorkHooks hooks;
    if (showProgress)
        hooks.progress = [&progressBar](double percent) { progressBar.show(percent); };
    QElapsedTimer clock;
    clock.start();
    SurfacePoints points;
    const SweepOutcome outcome = runParameterSweep(request, points, hooks);
    progressBar.finish();
    if (outcome.undefinedCount > 0 && options.strict) {
        tell(QStringLiteral("--strict: %1")
                 .arg(undefinedPointsText(outcome.undefinedCount, points.size(), false)));
        return ExitBadInput;
    }
    if (outcome.undefinedCount > 0)
        tell(QStringLiteral("warning: %1")
                 .arg(undefinedPointsText(outcome.undefinedCount, points.size(), true)));

    QVector<Output> outputs;
    if (!options.saveParameterFile.isEmpty())
        outputs.append(bytesOutput(options.saveParameterFile, parameterFile));
    if (!options.resultFile.isEmpty())
        outputs.append({options.resultFile, [&](CheckedSaveFile &file) {
                            return writeResultAxisHeader(file, vary.name) &&
                                   writeResultLines(file, points, locale, UndefinedSE::AsZero);
                        }});
    // SE against the parameter at the computed frequency nearest
    // --at-frequency.
    const double cutAt = options.atFrequency ? nearestFrequency(points, *options.atFrequency) : 0.0;
    const Curve cut = options.atFrequency ? curveAcrossAt(points, cutAt) : Curve();
    if (!options.csvFile.isEmpty() && options.atFrequency)
        outputs.append(bytesOutput(options.csvFile, cutCsvText(vary.name, cutAt, cut)));
    else if (!options.csvFile.isEmpty())
        outputs.append({options.csvFile, [&](CheckedSaveFile &file) {
                            return writeCsvLines(file, points, nullptr, ShieldingField::Electric,
                                                 vary.name);
                        }});
    if (!options.plotFile.isEmpty()) {
        const std::optional<QByteArray> plot =
            options.atFrequency ? plotOfCut(vary.name, cut, options, &failure)
                                : plotOfValues(request, points, options, &failure);
        if (!plot) {
            tell(failure.message);
            return failure.code;
        }
        outputs.append(bytesOutput(options.plotFile, *plot));
    }
    failure = writeAllOrNone(outputs);
    if (failure.failed()) {
        tell(failure.message);
        return failure.code;
    }
    if (!options.quiet && options.atFrequency)
        std::printf("%s\n", qPrintable(cutText(vary.name, *options.atFrequency, cutAt)));
    if (!options.quiet)
        std::printf("%d points, %d values of %s, %.0f iterations, %lld ms\n", int(points.size()),
                    int(checkVariation(request).accepted.size()), qPrintable(vary.name),
                    double(outcome.iterations), static_cast<long long>(clock.elapsed()));
    return ExitDone;
}
