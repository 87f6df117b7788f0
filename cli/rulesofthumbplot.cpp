#include "rulesofthumbplot.h"

#include "rulesofthumbcurves.h"

namespace
{

QColor greyOf(int k)
{
    static const QColor greys[] = {QColor(0x20, 0x20, 0x20), QColor(0x70, 0x70, 0x70),
                                   QColor(0xa8, 0xa8, 0xa8)};
    return greys[k % 3];
}

QVector<NamedCurve> namedCurves(const SweepRequest &request, const QVector<double> &frequencies,
                                bool byColumn)
{
    QVector<NamedCurve> named;
    const QVector<RuleOfThumbCurve> rules = ruleOfThumbCurves(request, frequencies);
    for (int k = 0; k < rules.size(); ++k)
        named.append({byColumn ? rules[k].column : rules[k].name, greyOf(k), rules[k].curve});
    return named;
}

} // namespace

QVector<NamedCurve> ruleOfThumbPlotCurves(const SweepRequest &request,
                                          const QVector<double> &frequencies)
{
    return namedCurves(request, frequencies, false);
}

QVector<NamedCurve> ruleOfThumbColumns(const SweepRequest &request,
                                       const QVector<double> &frequencies)
{
    return namedCurves(request, frequencies, true);
}
