#include "frequencyunit.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace
{

// Largest first.
const FrequencyUnit units[] = {
    {1e9, QT_TRANSLATE_NOOP("CustomPlotItem", "ГГц"),
     QT_TRANSLATE_NOOP("CustomPlotItem", "Частота, ГГц")},
    {1e6, QT_TRANSLATE_NOOP("CustomPlotItem", "МГц"),
     QT_TRANSLATE_NOOP("CustomPlotItem", "Частота, МГц")},
    {1e3, QT_TRANSLATE_NOOP("CustomPlotItem", "кГц"),
     QT_TRANSLATE_NOOP("CustomPlotItem", "Частота, кГц")},
    {1.0, QT_TRANSLATE_NOOP("CustomPlotItem", "Гц"),
     QT_TRANSLATE_NOOP("CustomPlotItem", "Частота, Гц")},
};

// The axis changes to the next unit once its largest value reaches 3 of it.
const double leastAxisCount = 3;

} // namespace

QString FrequencyUnit::translatedName() const
{
    return QCoreApplication::translate("CustomPlotItem", name);
}

QString FrequencyUnit::translatedAxisTitle() const
{
    return QCoreApplication::translate("CustomPlotItem", axisTitle);
}

const FrequencyUnit &frequencyUnit(double hertz, double leastCount)
{
    for (const FrequencyUnit &unit : units) {
        if (std::fabs(hertz) >= unit.hertz * leastCount)
            return unit;
    }
    return std::end(units)[-1];
}

const FrequencyUnit &frequencyAxisUnit(const QCPRange &range, bool logarithmic)
{
    const double largest = logarithmic && range.lower > 0
                               ? std::sqrt(range.lower * range.upper)
                               : std::max(std::fabs(range.lower), std::fabs(range.upper));
    return frequencyUnit(largest, leastAxisCount);
}
