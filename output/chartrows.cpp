#include "chartrows.h"

#include "curvechart.h"

#include <plotcurves.h>

#include <QMetaEnum>

namespace
{

QStringList curveKeys(const PlotCurves &curves)
{
    QStringList keys;
    for (const PlotCurves::Row &row : curves.rows()) {
        if (!PlotCurves::isBand(row.kind))
            keys.append(row.key);
    }
    return keys;
}

} // namespace

void drawRows(CurveChart &chart, const PlotCurves &curves)
{
    // The chart lists curves in the order they were first added: when the
    // rows' order is not the chart's, the chart starts afresh.
    chart.setXAxisTitle(curves.xTitle());
    const QStringList wanted = curveKeys(curves);
    QStringList drawn;
    for (const ChartCurve &curve : chart.curves())
        drawn.append(curve.key);
    const bool inOrder = drawn.size() <= wanted.size() && wanted.mid(0, drawn.size()) == drawn;
    for (const QString &key : drawn) {
        if (!inOrder || !wanted.contains(key))
            chart.removeCurve(key);
    }

    for (const PlotCurves::Row &row : curves.rows()) {
        if (PlotCurves::isBand(row.kind))
            continue;
        chart.setCurve(row.key, row.label, row.colour, row.curve.frequencies, row.curve.values);
        chart.setCurveShown(row.key, row.shown);
    }

    // Every kind of band, so that a band the rows no longer hold goes.
    const QMetaEnum kinds = QMetaEnum::fromType<PlotCurves::Kind>();
    for (int k = 0; k < kinds.keyCount(); ++k) {
        const auto kind = PlotCurves::Kind(kinds.value(k));
        if (!PlotCurves::isBand(kind))
            continue;
        const int row = curves.indexOf(PlotCurves::keyOf(kind));
        if (row < 0)
            chart.setShadedRanges(PlotCurves::keyOf(kind), {}, QColor());
        else
            chart.setShadedRanges(PlotCurves::keyOf(kind), curves.rows()[row].ranges,
                                  curves.rows()[row].colour, curves.rows()[row].top,
                                  curves.rows()[row].label);
    }
}

QVector<NamedCurve> shownCurves(const PlotCurves &curves)
{
    QVector<NamedCurve> shown;
    for (const PlotCurves::Row &row : curves.rows()) {
        if (!PlotCurves::isBand(row.kind) && row.shown)
            shown.append({curveColumnName(row.key), row.colour, row.curve});
    }
    return shown;
}
