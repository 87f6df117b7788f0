#include "roundticksformatter.h"

#include "roundticks.h"

#include <QLocale>
#include <QtDataVisualization/QValue3DAxis>
#include <cmath>

RoundTicksFormatter::RoundTicksFormatter(QObject *parent) : QValue3DAxisFormatter(parent) {}

RoundTicksFormatter::~RoundTicksFormatter() = default;

void RoundTicksFormatter::setSelectedLocale(const QString &locale)
{
    if (locale == m_selectedLocale)
        return;
    m_selectedLocale = locale;
    markDirty(true);
    emit selectedLocaleChanged(locale);
}

double RoundTicksFormatter::unitOf(double, double) const
{
    return 1.0;
}

QtDataVisualization::QValue3DAxisFormatter *RoundTicksFormatter::createNewInstance() const
{
    return new RoundTicksFormatter();
}

void RoundTicksFormatter::recalculate()
{
    const double low = axis()->min();
    const double high = axis()->max();
    const double span = high - low;
    const double unit = unitOf(low, high);
    const RoundTicks ticks = roundTicks(low / unit, high / unit, leastTicks);
    if (ticks.values.isEmpty()) {
        QValue3DAxisFormatter::recalculate();
        return;
    }
    gridPositions().clear();
    subGridPositions().clear();
    labelPositions().clear();
    labelStrings().clear();
    const QLocale locale(m_selectedLocale);
    for (double value : ticks.values) {
        const float position = float((value * unit - low) / span);
        gridPositions().append(position);
        labelPositions().append(position);
        labelStrings().append(tickText(value, ticks.step, locale));
    }
}
