#include "fullwavecurvestyle.h"

#include <QCoreApplication>
#include <cmath>
#include <qcustomplot.h>

namespace
{

const QColor fullwaveColour(0, 90, 200);
const QColor validBandColour(0, 90, 200, 28);

void widenValueAxis(QCustomPlot &plot, const QVector<double> &values)
{
    QCPRange range = plot.yAxis->range();
    for (double value : values) {
        if (std::isfinite(value))
            range.expand(value);
    }
    plot.yAxis->setRange(range);
}

} // namespace

void showFullwaveCurve(QCustomPlot &plot, const QVector<double> &frequencies,
                       const QVector<double> &values, double validLow, double validHigh)
{
    if (plot.graphCount() > 0)
        plot.graph(0)->setName(QCoreApplication::translate("CustomPlotItem", "Формула"));
    QCPGraph *graph = plot.addGraph(plot.xAxis, plot.yAxis);
    graph->setPen(QPen(fullwaveColour, 1.5));
    graph->setName(QCoreApplication::translate("CustomPlotItem", "Полноволновой расчёт (openEMS)"));
    graph->setData(frequencies, values, false);
    widenValueAxis(plot, values);

    // The band spans the whole height of the axis rect whatever the range.
    auto *band = new QCPItemRect(&plot);
    band->setLayer(QStringLiteral("background"));
    band->topLeft->setTypeX(QCPItemPosition::ptPlotCoords);
    band->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    band->bottomRight->setTypeX(QCPItemPosition::ptPlotCoords);
    band->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    band->topLeft->setCoords(validLow, 0.0);
    band->bottomRight->setCoords(validHigh, 1.0);
    band->setPen(Qt::NoPen);
    band->setBrush(validBandColour);

    plot.legend->setVisible(true);
    plot.legend->setFont(QFont(QStringLiteral("Times New Roman"), 9));
    plot.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);
}
