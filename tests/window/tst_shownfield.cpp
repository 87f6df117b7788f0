#include "curve.h"
#include "powerbalancecurve.h"
#include "rulesofthumbcurves.h"
#include "surfacemodel.h"
#include "sweep.h"
#include "sweepcontroller.h"
#include "waiting.h"

#include <QSignalSpy>
#include <QtTest>

// Which field's SE the 2D page and the surface show, and the power
// balance's average SE beside the point's curves.
class ShownFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void theChosenFieldIsDrawnAndNamed();
    void pointsWithoutMagneticSEAreShownElectric();
    void aSnapshotWithoutMagneticSESaysItIsElectric();
    void powerBalanceIsDrawnWithItsFewModesBand();
    void powerBalanceFollowsTheParameters();
    void powerBalanceSaysWhyItDrawsNothing();
    void rulesOfThumbFollowTheEnclosure();
};

namespace
{

bool calculate(SweepController &list)
{
    QSignalSpy finished(&list, &SweepController::runFinished);
    list.recalculate();
    return finished.wait(hangMilliseconds) && !list.isRunning();
}

QVector<PlotCurves::Row> rowsOf(const SweepController &list, PlotCurves::Kind kind)
{
    QVector<PlotCurves::Row> rows;
    for (const PlotCurves::Row &row : list.plotCurves().rows()) {
        if (row.kind == kind)
            rows.append(row);
    }
    return rows;
}

// Three frequencies at one position, electric SE only (a result file's).
SurfacePoints electricOnly()
{
    return {{1e8, 30, 0.15}, {2e8, 31, 0.15}, {3e8, 32, 0.15}};
}

} // namespace

void ShownFieldTest::theChosenFieldIsDrawnAndNamed()
{
    SweepController list;
    list.setProperty("nPointsVal", 50);
    QVERIFY(calculate(list));
    ShownResults &results = *list.results();
    QVERIFY(results.hasMagnetic());
    const double position = results.points().first().position;
    list.setProperty("selectedPosition", position);
    const Curve electric = curveNearestTo(results.points(), position);
    const Curve magnetic = curveNearestTo(magneticPoints(results.points()), position);
    QVERIFY(electric.values != magnetic.values);

    SurfaceModel surface;
    surface.setResults(&results);
    QSignalSpy reset(&surface, &QAbstractItemModel::modelReset);

    results.setField(int(ShieldingField::Magnetic));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(surface.data(surface.index(0), SurfaceModel::YRole).toDouble(),
             results.points().first().sm);
    QVector<PlotCurves::Row> shown = rowsOf(list, PlotCurves::ShownCurve);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].curve.values, magnetic.values);
    QVERIFY2(shown[0].label.contains(QStringLiteral("магнитное поле")), qPrintable(shown[0].label));

    results.setField(int(ShieldingField::Both));
    QCOMPARE(surface.data(surface.index(0), SurfaceModel::YRole).toDouble(),
             results.points().first().se);
    shown = rowsOf(list, PlotCurves::ShownCurve);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].curve.values, electric.values);
    QCOMPARE(shown[1].curve.values, magnetic.values);
    QVERIFY(shown[0].colour != shown[1].colour);

    results.setField(int(ShieldingField::Electric));
    shown = rowsOf(list, PlotCurves::ShownCurve);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].curve.values, electric.values);
}

void ShownFieldTest::pointsWithoutMagneticSEAreShownElectric()
{
    SweepController list;
    ShownResults &results = *list.results();
    results.setField(int(ShieldingField::Magnetic));
    results.show(electricOnly(), ShownResults::ResultFile, PointsSource());
    list.setProperty("selectedPosition", 0.15);
    QVERIFY(!results.hasMagnetic());
    QCOMPARE(results.field(), ShieldingField::Electric);
    const QVector<PlotCurves::Row> shown = rowsOf(list, PlotCurves::ShownCurve);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].curve.values, (QVector<double>{30, 31, 32}));
    QVERIFY(!shown[0].label.contains(QStringLiteral("поле")));
}

void ShownFieldTest::aSnapshotWithoutMagneticSESaysItIsElectric()
{
    SweepController list;
    ShownResults &results = *list.results();
    results.show(electricOnly(), ShownResults::ResultFile, PointsSource());
    results.keepAsSnapshotOne();
    list.setProperty("nPointsVal", 50);
    QVERIFY(calculate(list));
    list.setProperty("selectedPosition", 0.15);
    results.setField(int(ShieldingField::Magnetic));
    const QVector<PlotCurves::Row> snapshots = rowsOf(list, PlotCurves::SnapshotCurve);
    QCOMPARE(snapshots.size(), 1);
    QCOMPARE(snapshots[0].curve.values, (QVector<double>{30, 31, 32}));
    QVERIFY2(snapshots[0].label.contains(QStringLiteral("электрическое поле")),
             qPrintable(snapshots[0].label));
}

void ShownFieldTest::powerBalanceIsDrawnWithItsFewModesBand()
{
    SweepController list;
    list.setProperty("nPointsVal", 40);
    list.setProperty("fMinVal", 10e9);
    list.setProperty("fMaxVal", 50e9);
    ReferenceCurves &balance = *list.referenceCurves();
    QVERIFY(rowsOf(list, PlotCurves::AverageCurve).isEmpty());
    balance.setPowerBalance(true);

    SweepRequest request;
    request.params.nPointsVal = 40;
    request.params.fMinVal = 10e9;
    request.params.fMaxVal = 50e9;
    const PowerBalanceCurve expected = powerBalanceCurve(request);
    const QVector<PlotCurves::Row> average = rowsOf(list, PlotCurves::AverageCurve);
    QCOMPARE(average.size(), 1);
    QCOMPARE(average[0].curve.values, expected.se.values);
    // The default box holds its 60th mode at 2.74 GHz, but its modes overlap
    // only from the Schroeder frequency on (about 26 GHz with the 12 mm
    // square): the shading reaches up to the higher of the two.
    QVERIFY(qAbs(expected.f60 - 2.737e9) < 1e7);
    QVERIFY(expected.schroeder > 20e9 && expected.schroeder < 30e9);
    const QVector<PlotCurves::Row> band = rowsOf(list, PlotCurves::FewModesBand);
    QCOMPARE(band.size(), 1);
    QCOMPARE(band[0].ranges.size(), 1);
    QCOMPARE(band[0].ranges[0].from, 10e9);
    QCOMPARE(band[0].ranges[0].to, expected.schroeder);
    QVERIFY2(balance.note().contains(QStringLiteral("Шрёдера")), qPrintable(balance.note()));

    // A sweep that starts above both shades nothing and needs no word.
    list.setProperty("fMinVal", 30e9);
    QVERIFY(rowsOf(list, PlotCurves::FewModesBand).isEmpty());
    QVERIFY(balance.note().isEmpty());
    QCOMPARE(rowsOf(list, PlotCurves::AverageCurve).size(), 1);

    balance.setPowerBalance(false);
    QVERIFY(rowsOf(list, PlotCurves::AverageCurve).isEmpty());
    QVERIFY(rowsOf(list, PlotCurves::FewModesBand).isEmpty());
}

void ShownFieldTest::powerBalanceFollowsTheParameters()
{
    SweepController list;
    list.setProperty("nPointsVal", 20);
    list.referenceCurves()->setPowerBalance(true);
    const QVector<double> before = rowsOf(list, PlotCurves::AverageCurve).value(0).curve.values;
    list.setProperty("dVal", 0.6);
    const QVector<double> after = rowsOf(list, PlotCurves::AverageCurve).value(0).curve.values;
    QCOMPARE(after.size(), 20);
    QVERIFY(before != after);

    // Millions of sweep points draw the smooth average with far fewer.
    list.setProperty("nPointsVal", 5e6);
    const int drawn = rowsOf(list, PlotCurves::AverageCurve).value(0).curve.values.size();
    QVERIFY2(drawn > 100 && drawn <= 2000, qPrintable(QString::number(drawn)));
}

void ShownFieldTest::powerBalanceSaysWhyItDrawsNothing()
{
    SweepController list;
    list.referenceCurves()->setPowerBalance(true);
    list.setProperty("selType", 3);
    QVERIFY(rowsOf(list, PlotCurves::AverageCurve).isEmpty());
    QVERIFY(!list.referenceCurves()->note().isEmpty());
    list.setProperty("selType", 1);
    list.setProperty("sigmaVal", -1.0);
    QVERIFY(rowsOf(list, PlotCurves::AverageCurve).isEmpty());
    QVERIFY(!list.referenceCurves()->note().isEmpty());
}

void ShownFieldTest::rulesOfThumbFollowTheEnclosure()
{
    SweepController list;
    list.setProperty("nPointsVal", 30);
    list.referenceCurves()->setRulesOfThumb(true);
    SweepRequest request;
    request.params.nPointsVal = 30;
    const QVector<RuleOfThumbCurve> expected =
        ruleOfThumbCurves(request, sweepFrequencies(request));
    QVector<PlotCurves::Row> rules = rowsOf(list, PlotCurves::RuleOfThumbCurve);
    QCOMPARE(rules.size(), expected.size());
    QCOMPARE(rules[0].label, expected[0].name);
    QCOMPARE(rules[0].curve.values, expected[0].curve.values);

    // An array adds the rules of a line of holes and of all of them.
    list.setProperty("selType", 2);
    list.setProperty("funcVal", 5);
    rules = rowsOf(list, PlotCurves::RuleOfThumbCurve);
    QVERIFY2(rules.size() > expected.size(), qPrintable(QString::number(rules.size())));

    list.referenceCurves()->setRulesOfThumb(false);
    QVERIFY(rowsOf(list, PlotCurves::RuleOfThumbCurve).isEmpty());
}

QTEST_GUILESS_MAIN(ShownFieldTest)
#include "tst_shownfield.moc"
