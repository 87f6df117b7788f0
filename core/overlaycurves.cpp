#include "overlaycurves.h"

#include "curve.h"
#include "rundescription.h"

#include <methodcatalogue.h>

#include <QCoreApplication>
#include <cmath>

namespace
{

QString snapshotLabel(int number)
{
    return number == 1 ? QCoreApplication::translate("SweepController", "Снимок 1")
                       : QCoreApplication::translate("SweepController", "Снимок 2");
}

// The legend names what the shown curve is: a snapshot is not the
// calculation.
QString shownLabel(const ShownResults &results, const QLocale &locale)
{
    switch (results.shown()) {
    case ShownResults::SnapshotOne:
        return snapshotLabel(1);
    case ShownResults::SnapshotTwo:
        return snapshotLabel(2);
    case ShownResults::Difference:
    case ShownResults::ResultFile:
        return describeSource(results.source(), locale);
    default:
        return QCoreApplication::translate("CustomPlotItem", "Расчёт");
    }
}

} // namespace

void drawShownCurves(PlotCurves &curves, const ShownResults &results, const QLocale &locale)
{
    const double selected = results.selectedPosition();
    const Curve shown = curveNearestTo(results.points(), selected);
    if (results.points().isEmpty())
        curves.clear(PlotCurves::ShownCurve);
    else
        curves.setCurve(PlotCurves::ShownCurve, shownLabel(results, locale), shown);

    QVector<PlotCurves::Entry> snapshots;
    const double shownAt =
        results.points().isEmpty() ? selected : nearestPosition(results.points(), selected);
    const auto add = [&](const SurfacePoints &snapshot, ShownResults::Shown itself, int number) {
        const Curve curve = curveNearestTo(snapshot, selected);
        if (results.shown() == itself || curve.frequencies.isEmpty())
            return;
        // Positions computed by other sums of the same step differ in the
        // last bits only.
        const double cutAt = nearestPosition(snapshot, selected);
        const QString label = snapshotLabel(number);
        const QString where =
            std::abs(cutAt - shownAt) < 1e-9
                ? label
                : QCoreApplication::translate("SweepController", "%1 (в точке %2 м)")
                      .arg(label, locale.toString(cutAt, 'g', 6));
        snapshots.append({QStringLiteral("snapshot%1").arg(number), where, curve, number - 1});
    };
    add(results.snapshotOne(), ShownResults::SnapshotOne, 1);
    add(results.snapshotTwo(), ShownResults::SnapshotTwo, 2);
    curves.setCurves(PlotCurves::SnapshotCurve, snapshots);
}

void drawModelWarnings(PlotCurves &curves, const ShownResults &results,
                       const QVector<ModelWarning> &warnings)
{
    QVector<FrequencyRange> ranges;
    const bool fromParameters =
        results.shown() != ShownResults::ResultFile && results.shown() != ShownResults::Difference;
    for (const ModelWarning &warning : warnings) {
        if (fromParameters && !warning.wholeSweep)
            ranges.append({warning.fromHz, warning.toHz});
    }
    curves.setBand(PlotCurves::WarningBand, ranges);
}

void drawMethodCurves(PlotCurves &curves, const MethodComparison &comparison)
{
    if (!comparison.curves)
        return;
    QVector<PlotCurves::Entry> methods;
    for (const MethodCurve &entry : *comparison.curves) {
        if (entry.curve.frequencies.isEmpty())
            continue;
        const shielding::MethodInfo *method = shielding::findMethod(entry.method);
        methods.append({QStringLiteral("method_") + QLatin1String(method->commandLineName),
                        entry.name, entry.curve});
    }
    curves.setCurves(PlotCurves::MethodCurve, methods);
}
