#include "overlaycurves.h"

#include "methodname.h"

#include <methodcatalogue.h>

namespace
{

QString methodCurveKey(const shielding::MethodInfo &method)
{
    return QStringLiteral("method_") + QLatin1String(method.commandLineName);
}

} // namespace

void drawMethodCurves(PlotCurves &curves, const MethodComparison &comparison)
{
    if (!comparison.curves)
        return;
    QVector<PlotCurves::Entry> methods;
    for (const MethodCurve &entry : *comparison.curves) {
        if (entry.curve.frequencies.isEmpty())
            continue;
        methods.append(
            {methodCurveKey(*shielding::findMethod(entry.method)), entry.name, entry.curve});
    }
    curves.setCurves(PlotCurves::MethodCurve, methods);
}

void relabelMethodCurves(PlotCurves &curves)
{
    QVector<PlotCurves::Entry> methods;
    for (const PlotCurves::Row &row : curves.rows()) {
        if (row.kind != PlotCurves::MethodCurve)
            continue;
        for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
            if (methodCurveKey(method) == row.key)
                methods.append({row.key, methodDisplayName(method), row.curve});
        }
    }
    if (!methods.isEmpty())
        curves.setCurves(PlotCurves::MethodCurve, methods);
}
