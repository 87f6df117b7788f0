#include "overlaycurves.h"

#include "curve.h"

#include <methodcatalogue.h>

#include <QCoreApplication>
#include <cmath>

namespace
{

QVariantMap curveEntry(const QString &key, const QString &label, int series, const Curve &curve)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("label"), label},
            {QStringLiteral("series"), series},
            {QStringLiteral("frequencies"), QVariant::fromValue(curve.frequencies)},
            {QStringLiteral("values"), QVariant::fromValue(curve.values)}};
}

} // namespace

QVariantList snapshotCurveList(const ShownResults &results, const QLocale &locale)
{
    QVariantList curves;
    const double selected = results.selectedPosition();
    const double shownAt =
        results.points().isEmpty() ? selected : nearestPosition(results.points(), selected);
    const auto add = [&](const SurfacePoints &snapshot, ShownResults::Shown itself,
                         const QString &key, const QString &label, int series) {
        const Curve curve = curveNearestTo(snapshot, selected);
        if (results.shown() == itself || curve.frequencies.isEmpty())
            return;
        // Positions computed by other sums of the same step differ in the
        // last bits only.
        const double cutAt = nearestPosition(snapshot, selected);
        const QString where =
            std::abs(cutAt - shownAt) < 1e-9
                ? label
                : QCoreApplication::translate("SweepController", "%1 (в точке %2 м)")
                      .arg(label, locale.toString(cutAt, 'g', 6));
        curves.append(curveEntry(key, where, series, curve));
    };
    add(results.snapshotOne(), ShownResults::SnapshotOne, QStringLiteral("snapshot1"),
        QCoreApplication::translate("SweepController", "Снимок 1"), 1);
    add(results.snapshotTwo(), ShownResults::SnapshotTwo, QStringLiteral("snapshot2"),
        QCoreApplication::translate("SweepController", "Снимок 2"), 2);
    return curves;
}

QVariantList methodCurveList(const MethodComparison &comparison)
{
    QVariantList curves;
    // Colours 1 and 2 are the snapshots'; the methods take those after.
    int series = 3;
    for (const MethodCurve &entry : comparison.curves.value_or(QVector<MethodCurve>())) {
        if (entry.curve.frequencies.isEmpty())
            continue;
        const shielding::MethodInfo *method = shielding::findMethod(entry.method);
        curves.append(curveEntry(QStringLiteral("method_") + QLatin1String(method->commandLineName),
                                 entry.name, series++, entry.curve));
    }
    return curves;
}
