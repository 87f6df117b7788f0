#include "rulesofthumbplot.h"

#include "rulesofthumbcurves.h"

QVector<PlotCurves::Entry> ruleOfThumbPlotCurves(const SweepRequest &request,
                                                 const QVector<double> &frequencies,
                                                 const QString &keySuffix)
{
    QVector<PlotCurves::Entry> entries;
    for (const RuleOfThumbCurve &rule : ruleOfThumbCurves(request, frequencies))
        entries.append({rule.column + keySuffix, rule.name, rule.curve});
    return entries;
}

QVector<NamedCurve> ruleOfThumbColumns(const SweepRequest &request,
                                       const QVector<double> &frequencies)
{
    QVector<NamedCurve> columns;
    for (const RuleOfThumbCurve &rule : ruleOfThumbCurves(request, frequencies))
        columns.append({rule.column, QColor(), rule.curve});
    return columns;
}
