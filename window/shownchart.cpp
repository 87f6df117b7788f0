#include "shownchart.h"

#include "curve.h"
#include "rundescription.h"
#include "secondaxis.h"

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

void drawShownCurves(CurveListModel &curves, const ShownResults &results, const QLocale &locale)
{
    const double selected = results.selectedPosition();
    const ShieldingField field = results.field();
    const SurfacePoints &points = results.points();
    // Once the magnetic SE is chosen, every label names its field.
    const auto named = [field](const QString &label, bool magnetic) {
        if (field == ShieldingField::Electric)
            return label;
        return QStringLiteral("%1: %2").arg(
            label,
            shieldingFieldName(magnetic ? ShieldingField::Magnetic : ShieldingField::Electric)
                .toLower());
    };
    const bool magnetic = field == ShieldingField::Magnetic;
    if (points.isEmpty()) {
        curves.clear(PlotCurves::ShownCurve);
    } else {
        // A parameter's value is said: the row cut is one of its values.
        const QString axis = results.source().secondAxis();
        const QString label =
            axis.isEmpty() || !results.hasSelection()
                ? shownLabel(results, locale)
                : QStringLiteral("%1, %2 = %3")
                      .arg(shownLabel(results, locale), axis,
                           locale.toString(nearestPosition(points, selected), 'g', 6));
        QVector<PlotCurves::Entry> shown{
            {PlotCurves::keyOf(PlotCurves::ShownCurve), named(label, magnetic),
             curveNearestTo(magnetic ? magneticPoints(points) : points, selected)}};
        if (field == ShieldingField::Both)
            shown.append({QStringLiteral("liveMagnetic"), named(label, true),
                          curveNearestTo(magneticPoints(points), selected)});
        curves.setCurves(PlotCurves::ShownCurve, shown);
    }

    QVector<PlotCurves::Entry> snapshots;
    const double shownAt = points.isEmpty() ? selected : nearestPosition(points, selected);
    const auto add = [&](const SurfacePoints &snapshot, ShownResults::Shown itself, int number) {
        // A snapshot without a magnetic SE says it shows the electric one.
        const bool itsMagnetic = magnetic && hasMagneticSE(snapshot);
        const Curve curve =
            curveNearestTo(itsMagnetic ? magneticPoints(snapshot) : snapshot, selected);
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
        snapshots.append({QStringLiteral("snapshot%1").arg(number), named(where, itsMagnetic),
                          curve, number - 1});
    };
    add(results.snapshotOne(), ShownResults::SnapshotOne, 1);
    add(results.snapshotTwo(), ShownResults::SnapshotTwo, 2);
    curves.setCurves(PlotCurves::SnapshotCurve, snapshots);
}

void drawFrequencyCut(CurveListModel &curves, const ShownResults &results, double frequency,
                      const QLocale &locale)
{
    const SurfacePoints &points = results.points();
    const QString axis = results.source().secondAxis();
    curves.setXTitle(secondAxisTitle(axis));
    if (points.isEmpty() || std::isnan(frequency)) {
        curves.clear(PlotCurves::ShownCurve);
        curves.clear(PlotCurves::SnapshotCurve);
        return;
    }
    const bool magnetic = results.field() == ShieldingField::Magnetic;
    const auto seOf = [magnetic](const SurfacePoints &some) {
        return magnetic && hasMagneticSE(some) ? magneticPoints(some) : some;
    };
    const double at = nearestFrequency(points, frequency);
    const QString where = QCoreApplication::translate("SweepController", "%1 на %2 МГц")
                              .arg(shownLabel(results, locale), locale.toString(at / 1e6, 'g', 6));
    curves.setCurves(PlotCurves::ShownCurve, {{PlotCurves::keyOf(PlotCurves::ShownCurve), where,
                                               curveAcrossAt(seOf(points), at)}});
    QVector<PlotCurves::Entry> snapshots;
    const auto add = [&](const SurfacePoints &snapshot, const PointsSource &source,
                         ShownResults::Shown itself, int number) {
        if (results.shown() == itself || snapshot.isEmpty() || source.secondAxis() != axis)
            return;
        snapshots.append({QStringLiteral("snapshot%1").arg(number), snapshotLabel(number),
                          curveAcrossAt(seOf(snapshot), at), number - 1});
    };
    add(results.snapshotOne(), results.snapshotOneSource(), ShownResults::SnapshotOne, 1);
    add(results.snapshotTwo(), results.snapshotTwoSource(), ShownResults::SnapshotTwo, 2);
    curves.setCurves(PlotCurves::SnapshotCurve, snapshots);
}

void drawModelWarnings(CurveListModel &curves, const ShownResults &results,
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
