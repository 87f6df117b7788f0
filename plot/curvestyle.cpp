#include "curvestyle.h"

#include <QCoreApplication>
#include <algorithm>
#include <qcustomplot.h>

namespace
{

// Shown on an axis that has no data to span.
const QCPRange emptyAxisRange(0.0, 1.0);

// The axis spans exactly the data.  A single distinct value gets a unit
// span around it, since the library refuses a range of zero width.
QCPRange dataRange(const QVector<double> &values)
{
    if (values.isEmpty())
        return emptyAxisRange;
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    if (!QCPRange::validRange(*lowest, *highest))
        return QCPRange(*lowest - 0.5, *lowest + 0.5);
    return QCPRange(*lowest, *highest);
}

} // namespace

void showCurve(QCustomPlot &plot, const QVector<double> &frequencies, const QVector<double> &values)
{
    plot.clearGraphs();
    QCPGraph *graph = plot.addGraph(plot.xAxis, plot.yAxis);
    graph->setPen(QPen(Qt::red));
    // Not declared sorted: the library orders the points by frequency itself.
    graph->setData(frequencies, values, false);

    const QFont labelFont(QStringLiteral("Times New Roman"), 9);
    plot.yAxis->setLabelFont(labelFont);
    plot.xAxis->setLabelFont(labelFont);
    plot.xAxis->setLabel(QCoreApplication::translate("CustomPlotItem", "Частота, Гц"));
    plot.yAxis->setLabel(QCoreApplication::translate("CustomPlotItem", "ЭЭ, дБ"));
    plot.xAxis->setRange(dataRange(frequencies));
    plot.yAxis->setRange(dataRange(values));
}
