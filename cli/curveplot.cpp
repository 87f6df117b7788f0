#include "curveplot.h"

#include <QCoreApplication>
#include <algorithm>
#include <qcustomplot.h>

namespace
{

// An axis with no data to span shows the unit range; a single distinct
// value gets a unit span around it, since the library refuses a range of
// zero width.  The same rule as the window's plot item.
QCPRange dataRange(const QVector<double> &values)
{
    if (values.isEmpty())
        return QCPRange(0.0, 1.0);
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    if (!QCPRange::validRange(*lowest, *highest))
        return QCPRange(*lowest - 0.5, *lowest + 0.5);
    return QCPRange(*lowest, *highest);
}

} // namespace

void showCurve(QCustomPlot &plot, const Curve &curve)
{
    plot.clearGraphs();
    QCPGraph *graph = plot.addGraph(plot.xAxis, plot.yAxis);
    graph->setPen(QPen(Qt::red));
    // Not declared sorted: the library orders the points by frequency itself.
    graph->setData(curve.frequencies, curve.values, false);

    const QFont labelFont(QStringLiteral("Times New Roman"), 9);
    plot.yAxis->setLabelFont(labelFont);
    plot.xAxis->setLabelFont(labelFont);
    plot.xAxis->setLabel(QCoreApplication::translate("CustomPlotItem", "Частота, Гц"));
    plot.yAxis->setLabel(QCoreApplication::translate("CustomPlotItem", "ЭЭ, дБ"));
    plot.xAxis->setRange(dataRange(curve.frequencies));
    plot.yAxis->setRange(dataRange(curve.values));
}
