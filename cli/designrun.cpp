#include "designrun.h"

#include "designquestion.h"
#include "designreport.h"
#include "fullwaverun.h"
#include "outputset.h"
#include "parametersweep.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "plotfile.h"
#include "progressbar.h"
#include "rulesofthumbplot.h"

#include <fullwavecheck.h>

#include <cmath>
#include <cstdio>

namespace
{

void tell(const QString &message)
{
    std::fprintf(stderr, "calyxon-cli: %s\n", qPrintable(message));
}

// " m" for a length, nothing for a count.
QString unitOf(const QString &name)
{
    const ParameterRow *row = findParameter(name);
    return row && *row->unit ? QLatin1Char(' ') + QLatin1String(row->unit) : QString();
}

void tellAnswer(const DesignQuestion &question, const DesignAnswer &answer)
{
    for (const QString &line : designAnswerLines(question, answer))
        tell(line);
}

// The SE over the band at the answer, the required level as a flat line
// and, when asked, the handbook rules.
std::optional<QByteArray> answerPlot(const SweepRequest &atAnswer, const DesignQuestion &question,
                                     const QString &label, const CliOptions &options,
                                     QString *error)
{
    const Curve se = bandCurve(atAnswer, question.bandLow, question.bandHigh);
    PlotCurves rows;
    rows.setCurve(PlotCurves::ShownCurve, label, se);
    rows.setRequiredSE(question.requiredSE);
    if (options.rulesOfThumb)
        rows.setCurves(PlotCurves::RuleOfThumbCurve,
                       ruleOfThumbPlotCurves(atAnswer, se.frequencies));
    return plotFileContents(options.plotFile, rows, options.plotSize, error);
}

// The solver's SE at the answer, within the band it vouches for.
Failure confirmByFullwave(const SweepRequest &atAnswer, const DesignQuestion &question,
                          const CliOptions &options)
{
    const QVector<double> band = bandFrequencies(atAnswer, question.bandLow, question.bandHigh);
    const fullwave::ModelOutcome model = fullwave::buildEnclosureModel(
        atAnswer.params, {atAnswer.params.pVal}, std::vector<double>(band.cbegin(), band.cend()),
        *options.fullwave);
    if (!model.model)
        return {ExitBadInput, QStringLiteral("no full-wave model: %1").arg(model.problem)};
    const bool showProgress = !options.quiet && ProgressBar::isTerminal(stderr);
    ProgressBar bar(stderr);
    const FullwaveOutcome run = simulate(
        *model.model,
        [&](double fraction, double) {
            if (showProgress)
                bar.show(100.0 * fraction);
        },
        [](const QString &notice) { tell(notice); });
    bar.finish();
    if (run.failure.failed())
        return run.failure;
    const fullwave::FullwaveResult &result = *run.result;
    double lowest = qInf();
    double at = qQNaN();
    for (std::size_t k = 0; k < result.frequencies.size(); ++k) {
        const double f = result.frequencies[k];
        if (!result.inValidBand(f) || result.atNoiseFloor(0, k))
            continue;
        if (!(result.se[0][k] >= lowest)) {
            lowest = result.se[0][k];
            at = f;
        }
    }
    if (std::isnan(at)) {
        tell(QStringLiteral("full-wave check: no frequency of the band is within the solver's "
                            "valid band (%1 to %2)")
                 .arg(hertzText(result.validLow), hertzText(result.validHigh)));
        return Failure::none();
    }
    tell(QStringLiteral("full-wave check: lowest SE %1 dB at %2 (valid %3 to %4): the "
                        "requirement of %5 dB %6")
             .arg(lowest, 0, 'f', 2)
             .arg(hertzText(at), hertzText(result.validLow), hertzText(result.validHigh))
             .arg(question.requiredSE)
             .arg(lowest >= question.requiredSE ? QStringLiteral("holds")
                                                : QStringLiteral("does not hold")));
    return Failure::none();
}

} // namespace

int runDesign(const SweepRequest &request, const CliOptions &options,
              const QByteArray &parameterFile)
{
    DesignQuestion question;
    question.name = options.design->name;
    question.largest = options.design->largest;
    question.requiredSE = *options.requiredSE;
    question.bandLow = options.band->low;
    question.bandHigh = options.band->high;
    if (options.within) {
        question.rangeLow = options.within->low;
        question.rangeHigh = options.within->high;
    }
    const bool showProgress = !options.quiet && ProgressBar::isTerminal(stderr);
    ProgressBar progressBar(stderr);
    WorkHooks hooks;
    if (showProgress)
        hooks.progress = [&progressBar](double percent) { progressBar.show(percent); };
    const DesignAnswer answer = answerDesignQuestion(request, question, hooks);
    progressBar.finish();

    switch (answer.outcome) {
    case DesignAnswer::Outcome::BadQuestion:
        tell(QStringLiteral("--design: %1").arg(answer.problem));
        return ExitBadInput;
    case DesignAnswer::Outcome::NoneMeets:
        for (const QString &line : designNoAnswerLines(question, answer, request.params.pVal))
            tell(line);
        return ExitNoAnswer;
    case DesignAnswer::Outcome::Found:
        break;
    }
    const QString value = designAnswerText(answer.value, question.largest, answer.wholeNumbers);
    const SweepRequest atAnswer = withValue(request, *findParameter(question.name), answer.value);
    std::printf("%s=%s\n", qPrintable(question.name), qPrintable(value));
    std::fflush(stdout);
    tellAnswer(question, answer);

    QVector<Output> outputs;
    if (!options.saveParameterFile.isEmpty())
        outputs.append(bytesOutput(options.saveParameterFile, parameterFile));
    if (!options.plotFile.isEmpty()) {
        QString error;
        const std::optional<QByteArray> plot =
            answerPlot(atAnswer, question,
                       QStringLiteral("%1=%2%3").arg(question.name, value, unitOf(question.name)),
                       options, &error);
        if (!plot) {
            tell(QStringLiteral("cannot write %1: %2").arg(options.plotFile, error));
            return ExitInputOutput;
        }
        outputs.append(bytesOutput(options.plotFile, *plot));
    }
    const Failure written = writeAllOrNone(outputs);
    if (written.failed()) {
        tell(written.message);
        return written.code;
    }
    if (options.fullwave) {
        const Failure confirmed = confirmByFullwave(atAnswer, question, options);
        if (confirmed.failed()) {
            tell(confirmed.message);
            return confirmed.code;
        }
    }
    return ExitDone;
}
