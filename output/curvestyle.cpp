#include "curvestyle.h"

#include <QCoreApplication>
#include <cmath>
#include <qcustomplot.h>

namespace
{

// Shown on an axis that has no data to span.
const QCPRange emptyAxisRange(0.0, 1.0);

} // namespace

QString fullwaveCurveLabel()
{
    return QCoreApplication::translate("CustomPlotItem", "Полноволновой расчёт (openEMS)");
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

void styleAxes(QCustomPlot &plot)
{
    const QFont labelFont(QStringLiteral("Times New Roman"), 9);
    plot.yAxis->setLabelFont(labelFont);
    plot.xAxis->setLabelFont(labelFont);
    plot.xAxis->setLabel(QCoreApplication::translate("CustomPlotItem", "Частота, Гц"));
    plot.yAxis->setLabel(QCoreApplication::translate("CustomPlotItem", "ЭЭ, дБ"));
}
