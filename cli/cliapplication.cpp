#include "cliapplication.h"

#include "applicationidentity.h"
#include "calculationrun.h"
#include "calculationrunner.h"
#include "commandline.h"
#include "configurecontroller.h"
#include "csvfile.h"
#include "curve.h"
#include "curvescsv.h"
#include "designrun.h"
#include "estimates.h"
#include "fullwaverun.h"
#include "fullwavestudy.h"
#include "languagecatalogues.h"
#include "methodcomparison.h"
#include "methodtrust.h"
#include "modelwarnings.h"
#include "numbertext.h"
#include "outputcheck.h"
#include "outputset.h"
#include "overlaycurves.h"
#include "parameterfile.h"
#include "plotfile.h"
#include "powerbalancecurve.h"
#include "productversion.h"
#include "progressbar.h"
#include "resultfile.h"
#include "rulesofthumbplot.h"
#include "standardinput.h"
#include "touchstone.h"
#include "variedparameter.h"
#include "variedrun.h"

#include <checkedsavefile.h>
#include <methodcatalogue.h>

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{

QtMessageHandler defaultMessageHandler = nullptr;

// The core's diagnostic lines (method durations and the like) and Qt's
// own warnings are meant for developers; without --verbose standard error
// keeps to this program's messages, each one line.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        defaultMessageHandler(type, context, message);
}

void tell(const QString &message)
{
    std::fprintf(stderr, "calyxon-cli: %s\n", qPrintable(message));
}

int stop(const Failure &failure)
{
    tell(failure.message);
    return failure.code;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv, bool drawsPlot)
{
    if (!drawsPlot)
        return std::make_unique<QCoreApplication>(argc, argv);
    // QCustomPlot is a widget and needs a GUI application; with no display
    // it paints just as well on the offscreen platform.
    if (!hasDisplay() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

Failure checkDataFile(const SweepRequest &request)
{
    if (!request.fileBool)
        return Failure::none();
    // An unreadable data file would end the run without a word.
    QFile file(request.file);
    if (!file.open(QIODevice::ReadOnly))
        return {ExitInputOutput, QStringLiteral("cannot read data file %1: %2")
                                     .arg(file.fileName(), file.errorString())};
    // A malformed Touchstone file is refused before the run, naming its line.
    QString error;
    if (isTouchstonePath(request.file) && !readTouchstone(request.file, &error))
        return {ExitBadInput, error};
    return Failure::none();
}

// Everything that can be found wrong before the run, so that a mistake
// costs no calculation and leaves no file.
Failure prepare(CliCalculation &calculation, const CliOptions &options)
{
    Failure failure = configureCalculation(calculation, options);
    if (!failure.failed())
        failure = checkDataFile(calculation.request);
    if (!failure.failed())
        failure = checkFullwaveRequest(calculation.request, options);
    if (!failure.failed())
        failure = checkOutputsWritable(
            {options.saveParameterFile, options.resultFile, options.csvFile, options.plotFile});
    return failure;
}

// The assumptions of the method's model that the parameters break: told
// on standard error, and a reason to stop under --strict.
Failure checkModelWarnings(const SweepRequest &request, bool strict)
{
    const QVector<ModelWarning> warnings = modelWarnings(request);
    for (const ModelWarning &warning : warnings)
        tell(QStringLiteral("warning: %1").arg(warning.message));
    if (strict && !warnings.isEmpty())
        return {ExitBadInput, QStringLiteral("--strict: the results would not be trustworthy")};
    return Failure::none();
}

// The language of the plot's axis titles, the full-wave run's lines and the
// parameter and full-wave problems.  A catalogue that is not found (a build
// tree whose catalogues were not built, a program copied without them)
// leaves every text in Russian: said on standard error, whatever the
// outputs, since a file may keep those texts.
void selectLanguage(LanguageCatalogues &catalogues, const QString &language)
{
    catalogues.select(language);
    const char *const sourceText = "Частота, Гц";
    const bool translated =
        QCoreApplication::translate("CustomPlotItem", sourceText) != QString::fromUtf8(sourceText);
    if (language != QLatin1String("ru_RU") && !translated)
        tell(QStringLiteral("warning: no translation catalogue for %1 was found; the texts stay "
                            "in Russian")
                 .arg(language));
}

QString methodName(const SweepRequest &request)
{
    const shielding::MethodInfo *method = shielding::findMethod(request.params.funcVal);
    return method && !request.fileBool ? QString::fromUtf8(method->displayName) : QString();
}

// The rows of a run's plot: the two fields of --field both, or the run's
// curve with the handbook rules or the full-wave overlay.
std::optional<QByteArray> plotOfRun(const CliOptions &options, const SweepRequest &request,
                                    const QVector<Curve> &curves, const FullwaveOverlay *overlay,
                                    QString *error)
{
    PlotCurves rows;
    const Curve &curve = curves.first();
    if (curves.size() == 2) {
        rows.setCurves(
            PlotCurves::ShownCurve,
            {{QStringLiteral("live"), shieldingFieldName(ShieldingField::Electric), curves[0]},
             {QStringLiteral("liveMagnetic"), shieldingFieldName(ShieldingField::Magnetic),
              curves[1]}});
    } else if (options.rulesOfThumb) {
        rows.setCurve(PlotCurves::ShownCurve, methodName(request), curve);
        rows.setCurves(PlotCurves::RuleOfThumbCurve,
                       ruleOfThumbPlotCurves(request, curve.frequencies));
    } else {
        setRunCurves(rows, curve, overlay);
    }
    return plotFileContents(options.plotFile, rows, options.plotSize, error);
}

// The outputs of a run; the plot is drawn beforehand, so that all of them
// can be written or none.  A magnetic run writes the magnetic SE into the
// result file's SE column.
std::optional<QVector<Output>>
requestedOutputs(const CliOptions &options, const CliCalculation &calculation,
                 const SurfacePoints &points, const QVector<Curve> &curves,
                 const std::optional<fullwave::FullwaveResult> &simulated, double plotPosition,
                 Failure *failure)
{
    const ShieldingField field = ShieldingField(calculation.request.fieldVal);
    QVector<Output> outputs;
    if (!options.saveParameterFile.isEmpty())
        outputs.append(
            bytesOutput(options.saveParameterFile, parameterFileContents(calculation.request)));
    // The same writer as the window's save, so the bytes are the same.
    if (!options.resultFile.isEmpty())
        outputs.append({options.resultFile, [&points, &calculation, field](CheckedSaveFile &file) {
                            return writeResultLines(
                                file,
                                field == ShieldingField::Magnetic ? magneticPoints(points) : points,
                                calculation.locale, undefinedSEFor(calculation.request.fileBool));
                        }});
    if (!options.csvFile.isEmpty())
        outputs.append({options.csvFile, [&points, &simulated, field](CheckedSaveFile &file) {
                            return writeCsvLines(file, points, simulated ? &*simulated : nullptr,
                                                 field);
                        }});
    if (!options.plotFile.isEmpty()) {
        const FullwaveOverlay overlay =
            simulated ? fullwaveOverlay(*simulated, plotPosition, field == ShieldingField::Magnetic)
                      : FullwaveOverlay();
        QString error;
        const std::optional<QByteArray> plot =
            plotOfRun(options, calculation.request, curves, simulated ? &overlay : nullptr, &error);
        if (!plot) {
            *failure = {ExitInputOutput,
                        QStringLiteral("cannot write %1: %2").arg(options.plotFile, error)};
            return std::nullopt;
        }
        outputs.append(bytesOutput(options.plotFile, *plot));
    }
    return outputs;
}

Failure writeOutputs(const CliOptions &options, const CliCalculation &calculation,
                     const SurfacePoints &points, const QVector<Curve> &curves,
                     const std::optional<fullwave::FullwaveResult> &simulated, double plotPosition)
{
    Failure failure;
    const std::optional<QVector<Output>> outputs =
        requestedOutputs(options, calculation, points, curves, simulated, plotPosition, &failure);
    return outputs ? writeAllOrNone(*outputs) : failure;
}

// --compare-methods: the curves of every method of the kind at one
// position, as columns of --csv and curves of --plot.
int runComparison(const SweepRequest &request, const CliOptions &options)
{
    const double position = options.plotPosition.value_or(request.params.pVal);
    const QVector<MethodCurve> curves =
        compareMethods(request, position).value_or(QVector<MethodCurve>());
    if (curves.isEmpty() || curves.first().curve.frequencies.isEmpty())
        return stop(
            {ExitBadInput, QStringLiteral("nothing to compare: no method computed a point at %1 m")
                               .arg(position)});
    QVector<NamedCurve> columns;
    for (const MethodCurve &entry : curves) {
        const shielding::MethodInfo *method = shielding::findMethod(entry.method);
        columns.append({QString::fromUtf8(method->commandLineName), QColor(), entry.curve});
    }
    // The legend and colours of the window's comparison.
    PlotCurves legend;
    drawMethodCurves(legend, MethodComparison{curves});
    if (options.rulesOfThumb) {
        const QVector<double> &frequencies = curves.first().curve.frequencies;
        columns += ruleOfThumbColumns(request, frequencies);
        legend.setCurves(PlotCurves::RuleOfThumbCurve, ruleOfThumbPlotCurves(request, frequencies));
    }
    QVector<Output> outputs;
    if (!options.csvFile.isEmpty())
        outputs.append(bytesOutput(options.csvFile, curvesCsvText(columns)));
    if (!options.plotFile.isEmpty()) {
        QString error;
        const std::optional<QByteArray> plot =
            plotFileContents(options.plotFile, legend, options.plotSize, &error);
        if (!plot)
            return stop({ExitInputOutput,
                         QStringLiteral("cannot write %1: %2").arg(options.plotFile, error)});
        outputs.append(bytesOutput(options.plotFile, *plot));
    }
    const Failure written = writeAllOrNone(outputs);
    if (written.failed())
        return stop(written);
    // How far each compared method is from the full-wave check.
    for (const MethodCurve &entry : curves)
        tell(comparisonBiasLine(shielding::MethodIndex(entry.method), request));
    if (!options.quiet)
        std::printf("%d methods compared at %g m\n", int(curves.size()), position);
    return ExitDone;
}

QString gigahertz(double f)
{
    if (std::isnan(f))
        return QStringLiteral("not counted");
    return QString::number(f / 1e9, 'f', 3) + QStringLiteral(" GHz");
}

// --method power-balance: the average SE against frequency, its Q, and the
// frequencies from which on the average describes the box.
int runPowerBalance(const SweepRequest &request, const CliOptions &options)
{
    const PowerBalanceCurve result = powerBalanceCurve(request);
    tell(QStringLiteral("f60 = %1 (the 60th mode by exact count; Weyl's count %2); first mode "
                        "%3; Schroeder frequency %4")
             .arg(gigahertz(result.f60), gigahertz(result.f60Weyl), gigahertz(result.firstMode),
                  gigahertz(result.schroeder)));
    if (!fewModesRanges(result).isEmpty())
        tell(QStringLiteral("warning: below %1 (the higher of f60 and the Schroeder frequency) "
                            "the box holds too few modes or they do not overlap; the average SE "
                            "there is not what one point inside sees")
                 .arg(std::isinf(averageHoldsFrom(result)) ? QStringLiteral("1 THz")
                                                           : gigahertz(averageHoldsFrom(result))));
    QVector<Output> outputs;
    if (!options.saveParameterFile.isEmpty())
        outputs.append(bytesOutput(options.saveParameterFile, parameterFileContents(request)));
    if (!options.csvFile.isEmpty()) {
        const Curve q{result.se.frequencies, result.q};
        outputs.append(bytesOutput(options.csvFile,
                                   curvesCsvText({{QStringLiteral("se_db"), QColor(), result.se},
                                                  {QStringLiteral("q"), QColor(), q}})));
    }
    if (!options.plotFile.isEmpty()) {
        QString error;
        PlotCurves rows;
        rows.setCurve(PlotCurves::ShownCurve, QString(), result.se);
        rows.setBand(PlotCurves::FewModesBand, fewModesRanges(result));
        const std::optional<QByteArray> plot =
            plotFileContents(options.plotFile, rows, options.plotSize, &error);
        if (!plot)
            return stop({ExitInputOutput,
                         QStringLiteral("cannot write %1: %2").arg(options.plotFile, error)});
        outputs.append(bytesOutput(options.plotFile, *plot));
    }
    const Failure written = writeAllOrNone(outputs);
    if (written.failed())
        return stop(written);
    if (!options.quiet)
        std::printf("%d frequencies, power balance\n", int(result.se.frequencies.size()));
    return ExitDone;
}

// A run can succeed and still hold nothing worth having; the files keep
// what the run gave, so the user is told here.
void tellAboutResults(const SurfacePoints &points, const RunSummary &summary, bool swept)
{
    if (points.isEmpty()) {
        tell(QStringLiteral("warning: the run computed no points; the outputs hold no result"));
        return;
    }
    if (summary.undefinedPoints > 0)
        tell(QStringLiteral("warning: %1")
                 .arg(undefinedPointsText(summary.undefinedPoints, points.size(), swept)));
    const auto infinite = std::count_if(points.cbegin(), points.cend(),
                                        [](const SurfacePoint &p) { return std::isinf(p.se); });
    if (infinite > 0)
        tell(QStringLiteral("warning: %1 of %2 points have an infinite SE")
                 .arg(infinite)
                 .arg(points.size()));
}

} // namespace

int runCli(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine;
    const Failure parsed = commandLine.parse(arguments);
    if (parsed.failed())
        return stop(parsed);
    CliOptions options = commandLine.options();
    StandardInput standardInput;
    const Failure input = standardInput.take(options);
    if (input.failed())
        return stop(input);
    // A study folder of another version is told before its parameters are read.
    const Failure study = checkCollectedStudy(options);
    if (study.failed())
        return stop(study);
    // A collected job brings the parameters it was made with.
    if (!options.fullwaveCollect.isEmpty() && options.parameterFile.isEmpty())
        options.parameterFile = fullwaveJobParameterFile(options.fullwaveCollect);

    if (!options.verbose)
        defaultMessageHandler = qInstallMessageHandler(keepSeriousMessages);
    nameApplication();
    const auto application =
        createApplication(argc, argv, !options.help && !options.plotFile.isEmpty());
    if (options.help) {
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        return ExitDone;
    }
    if (options.version) {
        std::printf("calyxon-cli %s\n", productVersion);
        return ExitDone;
    }

    LanguageCatalogues catalogues;
    selectLanguage(catalogues, options.language);
    CliCalculation calculation;
    Failure prepared = prepare(calculation, options);
    // The assumptions checked are those of the point methods; a varied sweep
    // checks its model at every value, a design question at its answer.
    if (!prepared.failed() && !options.powerBalance && !options.vary && !options.design)
        prepared = checkModelWarnings(calculation.request, options.strict);
    if (!prepared.failed() && !options.fullwaveCollect.isEmpty() && !isFullwaveStudy(options))
        prepared = checkCollectedParameters(calculation.request, options.fullwaveCollect);
    if (prepared.failed())
        return stop(standardInput.asGiven(prepared));

    if (options.estimate) {
        // A run the checks would refuse has no cost to tell: its reason is
        // told instead, with the run's exit code.
        if (options.vary) {
            const Failure refused = checkVariedRun(calculation.request, options);
            if (refused.failed())
                return stop(refused);
        }
        SweepRequest request = calculation.request;
        if (options.vary)
            request.varied = {options.vary->name, evenlySpaced(options.vary->from, options.vary->to,
                                                               options.vary->count)};
        const RunEstimate estimate = estimateRun(request, EstimateFace::CommandLine);
        std::printf("seconds=%s megabytes=%s\n",
                    qPrintable(decimalText(estimate.seconds, 2, QLocale::c())),
                    qPrintable(decimalText(estimate.megabytes, 2, QLocale::c())));
        return ExitDone;
    }
    if (options.trust) {
        for (const QString &line : trustLines(calculation.request))
            std::printf("%s\n", qPrintable(line));
        return ExitDone;
    }
    if (options.compareMethods)
        return runComparison(calculation.request, options);
    if (options.powerBalance)
        return runPowerBalance(calculation.request, options);
    const QByteArray parameterFile = options.saveParameterFile.isEmpty()
                                         ? QByteArray()
                                         : parameterFileContents(calculation.request);
    if (options.design)
        return runDesign(calculation.request, options, parameterFile);
    if (isFullwaveStudy(options))
        return runFullwaveStudy(calculation.request, options);
    if (options.vary)
        return runVaried(calculation.request, calculation.locale, options, parameterFile);

    const bool showProgress = !options.quiet && ProgressBar::isTerminal(stderr);
    ProgressBar progressBar(stderr);
    CalculationRunner runner;
    const RunSummary summary = runCalculation(runner, calculation.request, [&] {
        if (showProgress)
            progressBar.show(runner.progress());
    });
    progressBar.finish();
    if (!summary.failure.isEmpty())
        return stop({ExitBadInput, summary.failure});

    FullwaveOutcome fullwaveRun;
    if (options.fullwave || !options.fullwaveJob.isEmpty() || !options.fullwaveCollect.isEmpty()) {
        ProgressBar fullwaveBar(stderr);
        fullwaveRun = runFullwave(
            calculation.request, summary.points, options,
            [&](double fraction, double) {
                if (showProgress)
                    fullwaveBar.show(100.0 * fraction);
            },
            [](const QString &notice) { tell(QStringLiteral("warning: %1").arg(notice)); });
        fullwaveBar.finish();
        if (fullwaveRun.failure.failed())
            return stop(fullwaveRun.failure);
        if (!options.quiet)
            std::printf("%s\n", qPrintable(fullwaveRun.summary));
    }

    QVector<Curve> curves;
    double plotPosition = 0.0;
    if (!options.plotFile.isEmpty()) {
        const double wanted = options.plotPosition.value_or(calculation.request.params.pVal);
        plotPosition = nearestPosition(summary.points, wanted);
        const ShieldingField field = ShieldingField(calculation.request.fieldVal);
        if (field != ShieldingField::Magnetic)
            curves.append(curveAtPosition(summary.points, plotPosition));
        if (field != ShieldingField::Electric)
            curves.append(curveAtPosition(magneticPoints(summary.points), plotPosition));
        const Curve &curve = curves.first();
        if (curve.frequencies.isEmpty())
            return stop(
                {ExitBadInput, QStringLiteral("nothing to plot: the run computed no points")});
        if (std::none_of(curve.values.cbegin(), curve.values.cend(),
                         [](double se) { return std::isfinite(se); }))
            tell(QStringLiteral("warning: the plotted curve has no finite value; the plot is "
                                "empty"));
    }
    // An undefined SE is no result: --strict writes none.
    if (options.strict && summary.undefinedPoints > 0)
        return stop({ExitBadInput, QStringLiteral("--strict: %1")
                                       .arg(undefinedPointsText(summary.undefinedPoints,
                                                                summary.points.size(), false))});
    tellAboutResults(summary.points, summary, !calculation.request.fileBool);
    const Failure written = writeOutputs(options, calculation, summary.points, curves,
                                         fullwaveRun.result, plotPosition);
    if (written.failed())
        return stop(written);

    if (!options.quiet)
        std::printf("%d points, %.0f iterations, %lld ms\n", int(summary.points.size()),
                    summary.iterations, static_cast<long long>(summary.milliseconds));
    return ExitDone;
}
