#include "designquestion.h"

#include "bandcheck.h"
#include "modelwarnings.h"
#include "parameterrules.h"
#include "parametersweep.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "variedparameter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace
{

// Probing the rules outwards from the present value doubles the distance
// up to 2^40 times the value: past that the rules are taken to set no bound.
const int maximumDoublings = 40;
// The most frequencies one question may check.
const double maximumBandFrequencies = 1e6;
// The bisection ends within this share of the range searched.
const double bisectionShare = 1e-6;

bool accepted(const SweepRequest &request, const ParameterRow &row, double value)
{
    return std::isfinite(value) && parameterProblems(withValue(request, row, value)).isEmpty();
}

// Whole present value whose halves on both sides the rules refuse while
// they accept a whole neighbour.
bool wholeNumbersOnly(const SweepRequest &request, const ParameterRow &row)
{
    const double value = row.read(request).toDouble();
    return std::trunc(value) == value && !accepted(request, row, value + 0.5) &&
           !accepted(request, row, value - 0.5) &&
           (accepted(request, row, value + 1.0) || accepted(request, row, value - 1.0));
}

// The last accepted value between an accepted `in` and a refused `out`.
double lastAccepted(const SweepRequest &request, const ParameterRow &row, double in, double out,
                    bool whole, double tolerance)
{
    for (int step = 0; step < 200; ++step) {
        if (std::fabs(out - in) <= (whole ? 1.0 : tolerance))
            break;
        const double middle = whole ? std::floor(0.5 * (in + out)) : 0.5 * (in + out);
        if (middle == in || middle == out)
            break;
        (accepted(request, row, middle) ? in : out) = middle;
    }
    return in;
}

// The end of the accepted values on one side (direction +1 or -1) of the
// present value; nothing when the probe finds no refused value.
std::optional<double> acceptedEnd(const SweepRequest &request, const ParameterRow &row,
                                  double direction, bool whole)
{
    const double present = row.read(request).toDouble();
    const double scale = present != 0.0 ? std::fabs(present) : 1.0;
    double last = present;
    for (int k = 0; k <= maximumDoublings; ++k) {
        const double probe = present + direction * scale * std::ldexp(1.0, k);
        if (!accepted(request, row, probe))
            return lastAccepted(request, row, last, probe, whole, 1e-12 * scale);
        last = probe;
    }
    return std::nullopt;
}

QVector<double> scanValues(const ValueRange &range, int scanCount)
{
    if (!range.wholeNumbers)
        return evenlySpaced(range.low, range.high, std::max(scanCount, 2));
    QVector<double> values;
    if (range.high - range.low + 1.0 <= scanCount) {
        for (double value = range.low; value <= range.high; value += 1.0)
            values.append(value);
        return values;
    }
    for (double value : evenlySpaced(range.low, range.high, scanCount)) {
        const double whole = std::round(value);
        if (values.isEmpty() || values.last() != whole)
            values.append(whole);
    }
    return values;
}

// The method's validity rules over the question's band at one value: what
// they say against it, nothing when they hold.
QString validityProblems(const SweepRequest &request, const ParameterRow &row, double value,
                         const DesignQuestion &question)
{
    SweepRequest one = withValue(request, row, value);
    one.params.fMinVal = question.bandLow;
    one.params.fMaxVal = question.bandHigh;
    QStringList messages;
    for (const ModelWarning &warning : modelWarnings(one))
        messages.append(warning.message);
    return messages.join(QStringLiteral("; "));
}

DesignAnswer badQuestion(const QString &problem)
{
    DesignAnswer answer;
    answer.problem = problem;
    return answer;
}

} // namespace

QVector<double> bandFrequencies(const SweepRequest &request, double low, double high)
{
    const shielding::MethodParameters &p = request.params;
    if (!(high > low))
        return {low};
    const double sweepStep = (p.fMaxVal - p.fMinVal) / p.nPointsVal;
    const double bandStep = (high - low) / p.nPointsVal;
    const double step = sweepStep > 0.0 ? std::min(sweepStep, bandStep) : bandStep;
    const double intervals = std::ceil((high - low) / step * (1.0 - 1e-12));
    if (!(intervals + 1.0 <= maximumBandFrequencies))
        return {};
    return evenlySpaced(low, high, int(intervals) + 1);
}

std::optional<ValueRange> acceptedRange(const SweepRequest &request, const QString &name,
                                        QString *problem)
{
    const ParameterRow *row = findParameter(name);
    if (!row)
        return std::nullopt;
    const double present = row->read(request).toDouble();
    if (!accepted(request, *row, present)) {
        *problem = QCoreApplication::translate("DesignQuestion",
                                               "Правила не принимают нынешнее значение «%1»")
                       .arg(name);
        return std::nullopt;
    }
    ValueRange range;
    range.wholeNumbers = wholeNumbersOnly(request, *row);
    const std::optional<double> low = acceptedEnd(request, *row, -1.0, range.wholeNumbers);
    const std::optional<double> high = acceptedEnd(request, *row, +1.0, range.wholeNumbers);
    if (!low || !high) {
        *problem = low ? QCoreApplication::translate(
                             "DesignQuestion",
                             "Правила не ограничивают «%1» сверху: задайте диапазон поиска")
                             .arg(name)
                       : QCoreApplication::translate(
                             "DesignQuestion",
                             "Правила не ограничивают «%1» снизу: задайте диапазон поиска")
                             .arg(name);
        return std::nullopt;
    }
    range.low = *low;
    range.high = *high;
    return range;
}

DesignAnswer answerDesignQuestion(const SweepRequest &request, const DesignQuestion &question,
                                  const WorkHooks &hooks)
{
    const QString unusable = variationProblem(request, question.name);
    if (!unusable.isEmpty())
        return badQuestion(unusable);
    const ParameterRow &row = *findParameter(question.name);
    if (!std::isfinite(question.requiredSE))
        return badQuestion(QCoreApplication::translate(
            "DesignQuestion", "Требуемая эффективность экранирования должна быть числом"));
    if (!(question.bandLow > 0.0 && question.bandLow <= question.bandHigh &&
          std::isfinite(question.bandHigh)))
        return badQuestion(QCoreApplication::translate(
            "DesignQuestion", "Полоса частот должна быть положительной, нижняя частота не выше "
                              "верхней"));
    const QVector<double> band = bandFrequencies(request, question.bandLow, question.bandHigh);
    if (band.isEmpty())
        return badQuestion(QCoreApplication::translate(
            "DesignQuestion", "Полоса требует больше миллиона частот при шаге расчёта"));

    ValueRange range;
    if (question.rangeLow && question.rangeHigh) {
        range = {*question.rangeLow, *question.rangeHigh, wholeNumbersOnly(request, row)};
        if (!(range.low < range.high))
            return badQuestion(QCoreApplication::translate(
                "DesignQuestion", "Начало диапазона поиска должно быть меньше конца"));
        if (!accepted(request, row, range.low) || !accepted(request, row, range.high))
            return badQuestion(QCoreApplication::translate(
                "DesignQuestion", "Правила не принимают конец диапазона поиска"));
    } else {
        QString problem;
        const std::optional<ValueRange> found = acceptedRange(request, question.name, &problem);
        if (!found)
            return badQuestion(problem);
        range = *found;
    }

    DesignAnswer answer;
    answer.rangeLow = range.low;
    answer.rangeHigh = range.high;
    answer.wholeNumbers = range.wholeNumbers;
    BandCheck check(request, row, band, question.requiredSE);
    const auto stopped = [&hooks] { return hooks.stopRequested && hooks.stopRequested(); };

    // The scan, from the end the question asks about, up to the first value
    // that meets the requirement: the answer lies between it and the value
    // before.  Past it the scan only asks whether the SE fails again and
    // meets once more (a second stretch); a failure on a few of the band's
    // frequencies is a failure, a second stretch is confirmed on all.
    QVector<double> values = scanValues(range, question.scanCount);
    if (question.largest)
        std::reverse(values.begin(), values.end());
    const auto trusted = [&](double value) {
        return validityProblems(request, row, value, question).isEmpty();
    };
    int first = -1;   // the first value that meets
    int failing = -1; // the last failing value before it
    bool failedAgain = false;
    QVector<double> untrusted; // before the first value that meets
    for (int k = 0; k < values.size() && answer.stretches < 2; ++k) {
        if (stopped())
            return badQuestion(QCoreApplication::translate("DesignQuestion", "Поиск остановлен"));
        if (hooks.progress)
            hooks.progress(50.0 * k / values.size());
        if (!accepted(request, row, values[k]))
            continue;
        if (first < 0) {
            if (!trusted(values[k])) {
                failing = k;
                untrusted.append(values[k]);
            } else if (check.look(values[k]).meets) {
                first = k;
                answer.stretches = 1;
            } else {
                failing = k;
            }
        } else if (!trusted(values[k]) || check.failsOnSome(values[k])) {
            failedAgain = true;
        } else if (failedAgain && check.look(values[k]).meets) {
            answer.stretches = 2;
        }
    }
    if (first < 0) {
        // Whether the requirement could be met where the method is not to be
        // trusted: say so, with what its rules say there.
        for (double value : qAsConst(untrusted)) {
            if (stopped())
                return badQuestion(
                    QCoreApplication::translate("DesignQuestion", "Поиск остановлен"));
            if (check.look(value).meets) {
                answer.outsideValidity = validityProblems(request, row, value, question);
                answer.outsideValue = value;
                break;
            }
        }
        answer.outcome = DesignAnswer::Outcome::NoneMeets;
        answer.evaluations = check.evaluations();
        return answer;
    }

    double meets = values[first];
    if (failing < 0) {
        answer.atRangeEnd = true;
    } else {
        double fails = values[failing];
        const double tolerance = bisectionShare * (range.high - range.low);
        while (std::fabs(fails - meets) > (range.wholeNumbers ? 1.0 : tolerance)) {
            if (stopped())
                return badQuestion(
                    QCoreApplication::translate("DesignQuestion", "Поиск остановлен"));
            const double middle =
                range.wholeNumbers ? std::floor(0.5 * (meets + fails)) : 0.5 * (meets + fails);
            if (middle == meets || middle == fails)
                break;
            const bool good =
                accepted(request, row, middle) && trusted(middle) && check.look(middle).meets;
            (good ? meets : fails) = middle;
        }
        if (accepted(request, row, fails))
            answer.validityLimit = validityProblems(request, row, fails, question);
    }
    const BandLook atAnswer = check.look(meets, true);
    answer.outcome = DesignAnswer::Outcome::Found;
    answer.value = meets;
    answer.lowestSE = atAnswer.lowestSE;
    answer.limitingFrequency = atAnswer.atFrequency;
    answer.evaluations = check.evaluations();
    if (hooks.progress)
        hooks.progress(100.0);
    return answer;
}

QString designAnswerText(double value, bool largest, bool wholeNumbers)
{
    if (wholeNumbers || value == 0.0)
        return QString::number(value, 'f', 0);
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 5.0);
    const double digits = value / unit;
    const double rounded = largest ? std::floor(digits + 1e-9) : std::ceil(digits - 1e-9);
    return QString::number(rounded * unit, 'g', 6);
}

Curve bandCurve(const SweepRequest &request, double low, double high)
{
    Curve se;
    shielding::IterationCount iterations = 0;
    shielding::MethodWorkspace workspace;
    for (double f : bandFrequencies(request, low, high)) {
        se.frequencies.append(f);
        se.values.append(seAt(request, f, request.params.pVal, iterations, workspace));
    }
    return se;
}
