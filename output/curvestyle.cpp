#include "curvestyle.h"

#include <QCoreApplication>
#include <cmath>
#include <qcustomplot.h>

namespace
{

// Shown on an axis that has no data to span.
const QCPRange emptyAxisRange(0.0, 1.0);
// The SE axis' room beyond the extreme values, as a share of their span.
const double seAxisMargin = 0.05;

} // namespace

QString fullwaveCurveLabel()
{
    return QCoreApplication::translate("CustomPlotItem", "Полноволновой расчёт (openEMS)");
}

QString formulaCurveLabel()
{
    return QCoreApplication::translate("CustomPlotItem", "Формула");
}

QCPRange spanOf(const QVector<double> &values)
{
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (double value : values) {
        if (!std::isfinite(value))
            continue;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    if (lowest > highest)
        return emptyAxisRange;
    if (!QCPRange::validRange(lowest, highest))
        return QCPRange(lowest - 0.5, lowest + 0.5);
    return QCPRange(lowest, highest);
}

QCPRange paddedSpanOf(const QVector<double> &values)
{
    const QCPRange span = spanOf(values);
    const double margin = seAxisMargin * span.size();
    return QCPRange(span.lower - margin, span.upper + margin);
}

void styleAxes(QCustomPlot &plot)
{
    // The titles in the family of the ticks, the legend and the caption:
    // one family of type in the window and in the files.
    const QFont labelFont(plot.font().family(), 9);
    plot.yAxis->setLabelFont(labelFont);
    plot.xAxis->setLabelFont(labelFont);
    plot.yAxis->setLabel(QCoreApplication::translate("CustomPlotItem", "ЭЭ, дБ"));
}
