#include "parameterrules.h"

#include "pointlimit.h"
#include "rulesupport.h"

#include <QCoreApplication>

// The rules of the sweep itself: its frequencies, counts, observation
// points, mode sums and integration.

namespace rules
{

// The largest mode index and number of integration intervals a run may
// ask for; the messages below spell them out.
const double maximumModeIndex = 1e4;
const double maximumIntegrationIntervals = 1e8;

const char *lowestFrequency(const QVariant &value, const SweepRequest &r, const RuleContext &)
{
    const double f = value.toDouble();
    if (!positive(f))
        return QT_TRANSLATE_NOOP("ParameterRules", "Частота должна быть положительным числом");
    if (!(f < r.params.fMaxVal))
        return QT_TRANSLATE_NOOP("ParameterRules", "Нижняя частота должна быть меньше верхней");
    return nullptr;
}

const char *highestFrequency(const QVariant &value, const SweepRequest &r, const RuleContext &)
{
    const double f = value.toDouble();
    if (!positive(f))
        return QT_TRANSLATE_NOOP("ParameterRules", "Частота должна быть положительным числом");
    if (!(f > r.params.fMinVal))
        return QT_TRANSLATE_NOOP("ParameterRules", "Верхняя частота должна быть больше нижней");
    return nullptr;
}

// Frequencies x observation points must fit in memory (pointlimit.h); a
// data-file run has only its observation points to check here, its lines
// are counted as they are read.
const char *pointCount(const QVariant &value, const SweepRequest &r, const RuleContext &)
{
    if (!wholePositive(value.toDouble()))
        return notWholePositive;
    const double points = r.fileBool ? observationPointCount(r) : sweepPointCount(r);
    if (points > maximumPointCount())
        return QT_TRANSLATE_NOOP("ParameterRules",
                                 "Слишком много точек: частоты × точки наблюдения не "
                                 "поместятся в память");
    return nullptr;
}

// The mode sums run over m = 1..M and n = 0..N, M (N + 1) terms a point;
// past 2^53 a bound is never even reached.
const char *modeIndex(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double index = value.toDouble();
    if (index >= 0.0 && index <= maximumModeIndex)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Индекс моды должен быть от 0 до 10 000");
}

// pVal == dVal is a single observation point on the back wall.
const char *observationPoint(const QVariant &value, const SweepRequest &r, const RuleContext &)
{
    const double p = value.toDouble();
    if (p >= 0.0 && p <= r.params.dVal)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Точка наблюдения должна лежать внутри корпуса");
}

// The Runge rule chooses its own subdivision.
// A grid of N intervals a side takes about 2N steps (Shi) or N (Po'ad) for
// every point.
const char *integrationIntervals(const QVariant &value, const SweepRequest &r, const RuleContext &)
{
    if (r.params.RungeVal)
        return nullptr;
    const double intervals = value.toDouble();
    if (!wholePositive(intervals))
        return notWholePositive;
    if (intervals > maximumIntegrationIntervals)
        return QT_TRANSLATE_NOOP("ParameterRules",
                                 "Интервалов интегрирования должно быть не больше 100 000 000");
    return nullptr;
}

} // namespace rules
