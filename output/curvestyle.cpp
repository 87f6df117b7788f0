#include "curvestyle.h"

#include <QCoreApplication>
#include <cmath>
#include <qcustomplot.h>

namespace
{

// Shown on an axis that has no data to span.
const QCPRange emptyAxisRange(0.0, 1.0);

} // namespace

QColor liveCurveColour()
{
    return Qt::red;
}

QString fullwaveCurveKey()
{
    return QStringLiteral("fullwave");
}

QString fullwaveBandGroup()
{
    return QStringLiteral("fullwaveValid");
}

QString fullwaveCurveLabel()
{
    return QCoreApplication::translate("CustomPlotItem", "Полноволновой расчёт (openEMS)");
}

QColor fullwaveCurveColour()
{
    return QColor(0, 90, 200);
}

QColor fullwaveBandColour()
{
    return QColor(0, 90, 200, 28);
}

QColor seriesColour(int k)
{
    static const QColor palette[] = {
        QColor(220, 0, 0),   QColor(0, 90, 200),   QColor(0, 150, 60),
        QColor(230, 130, 0), QColor(140, 40, 170), QColor(0, 160, 170),
        QColor(120, 80, 30), QColor(230, 60, 150), QColor(90, 90, 90),
    };
    const int count = int(sizeof palette / sizeof palette[0]);
    return palette[((k % count) + count) % count];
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
