#include "curvecolours.h"
#include "plotcurves.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

// The chart's list of curves and bands, checked by Qt's model tester on
// every change, and the colour policy: no two curves alike, each kind in
// its own colour when it can have it.
class TestPlotCurves : public QObject
{
    Q_OBJECT

private slots:
    void staysAModelThroughEveryChange();
    void rowsKeepLegendOrder();
    void aCurveKeepsWhetherItIsShown();
    void theValidBandTakesTheFullwaveColour();
    void coloursOfAChart_data();
    void coloursOfAChart();
    void manyMethodsStillDiffer();
};

namespace
{

const Curve someCurve{{1e6, 2e6}, {10.0, 20.0}};

PlotCurves::Entry method(const QString &name)
{
    return {QStringLiteral("method_") + name, name, someCurve};
}

QStringList keys(const PlotCurves &curves)
{
    QStringList list;
    for (const PlotCurves::Row &row : curves.rows())
        list << row.key;
    return list;
}

} // namespace

void TestPlotCurves::staysAModelThroughEveryChange()
{
    PlotCurves curves;
    QAbstractItemModelTester tester(&curves,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy counts(&curves, &PlotCurves::countChanged);

    curves.setCurve(PlotCurves::ShownCurve, "Расчёт", someCurve);
    curves.setCurves(PlotCurves::MethodCurve, {method("a"), method("b"), method("c")});
    curves.setCurves(PlotCurves::SnapshotCurve, {{"snapshot2", "Снимок 2", someCurve, 1}});
    curves.setBand(PlotCurves::WarningBand, {{1e6, 2e6}});
    curves.setCurves(PlotCurves::MethodCurve, {method("d")});
    curves.setCurve(PlotCurves::FullwaveCurve, "openEMS", someCurve);
    curves.setBand(PlotCurves::ValidBand, {{1e6, 3e6}});
    curves.setShown(0, false);
    curves.clear(PlotCurves::MethodCurve);
    curves.setBand(PlotCurves::WarningBand, {});
    curves.clear(PlotCurves::ShownCurve);

    QCOMPARE(keys(curves), QStringList({"snapshot2", "fullwave", "fullwaveValid"}));
    QCOMPARE(curves.count(), 3);
    QVERIFY(counts.count() >= 6);
    QVERIFY(!curves.setData(curves.index(0), "other", PlotCurves::LabelRole));
    QVERIFY(!curves.setData(curves.index(7), false, PlotCurves::ShownRole));
}

void TestPlotCurves::rowsKeepLegendOrder()
{
    PlotCurves curves;
    curves.setBand(PlotCurves::ValidBand, {{1e6, 3e6}});
    curves.setCurve(PlotCurves::FullwaveCurve, "openEMS", someCurve);
    curves.setCurves(PlotCurves::MethodCurve, {method("a")});
    curves.setCurves(PlotCurves::SnapshotCurve, {{"snapshot1", "Снимок 1", someCurve}});
    curves.setBand(PlotCurves::WarningBand, {{1e6, 2e6}});
    curves.setCurve(PlotCurves::ShownCurve, "Расчёт", someCurve);

    QCOMPARE(keys(curves), QStringList({"live", "snapshot1", "method_a", "fullwave",
                                        "modelWarnings", "fullwaveValid"}));
    const QModelIndex band = curves.index(5);
    QCOMPARE(band.data(PlotCurves::BandRole).toBool(), true);
    QCOMPARE(band.data(PlotCurves::RangesRole).toList().value(0).toMap().value("to").toDouble(),
             3e6);
    QCOMPARE(curves.index(0).data(PlotCurves::ValuesRole).value<QVector<double>>(),
             someCurve.values);
}

void TestPlotCurves::aCurveKeepsWhetherItIsShown()
{
    PlotCurves curves;
    curves.setCurves(PlotCurves::SnapshotCurve,
                     {{"snapshot1", "Снимок 1", someCurve}, {"snapshot2", "Снимок 2", someCurve}});
    QVERIFY(curves.setData(curves.index(1), false, PlotCurves::ShownRole));
    curves.setCurves(PlotCurves::SnapshotCurve,
                     {{"snapshot2", "Снимок 2", Curve{{5e6}, {1.0}}, 1}});
    QCOMPARE(curves.rows().value(0).key, QString("snapshot2"));
    QCOMPARE(curves.rows().value(0).shown, false);
    curves.setCurves(PlotCurves::SnapshotCurve, {{"snapshot1", "Снимок 1", someCurve}});
    QCOMPARE(curves.rows().value(0).shown, true);
}

void TestPlotCurves::theValidBandTakesTheFullwaveColour()
{
    PlotCurves curves;
    curves.setCurve(PlotCurves::FullwaveCurve, "openEMS", someCurve);
    curves.setBand(PlotCurves::ValidBand, {{1e6, 3e6}});
    const QColor curve = curves.rows().value(0).colour;
    const QColor band = curves.rows().value(1).colour;
    QCOMPARE(band.rgb(), curve.rgb());
    QVERIFY(band.alpha() < 64);
}

// Kinds by their first letters: l(ive), s(napshot), m(ethod), f(ull-wave);
// the expected colours as indices of the set.
void TestPlotCurves::coloursOfAChart_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QVector<int>>("colours");
    QTest::newRow("the shown result alone is red") << "l" << QVector<int>{0};
    QTest::newRow("both snapshots beside it") << "lss" << QVector<int>{0, 1, 2};
    // Full-wave and snapshot 1 were both blue.
    QTest::newRow("full-wave beside snapshot 1") << "lsf" << QVector<int>{0, 1, 5};
    QTest::newRow("methods skip the full-wave colour") << "lmmmf" << QVector<int>{0, 3, 4, 6, 5};
    QTest::newRow("methods beside both snapshots take what is left")
        << "lssmmmmmmf" << QVector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 5};
    QTest::newRow("no shown result: colours stay") << "sf" << QVector<int>{1, 5};
}

void TestPlotCurves::coloursOfAChart()
{
    QFETCH(QString, chart);
    QFETCH(QVector<int>, colours);
    PlotCurves curves;
    QVector<PlotCurves::Entry> snapshots;
    QVector<PlotCurves::Entry> methods;
    for (const QChar kind : chart) {
        if (kind == 'l')
            curves.setCurve(PlotCurves::ShownCurve, "l", someCurve);
        if (kind == 's')
            snapshots.append({QString("snapshot%1").arg(snapshots.size() + 1), "s", someCurve});
        if (kind == 'm')
            methods.append(method(QString::number(methods.size())));
        if (kind == 'f')
            curves.setCurve(PlotCurves::FullwaveCurve, "f", someCurve);
    }
    curves.setCurves(PlotCurves::SnapshotCurve, snapshots);
    curves.setCurves(PlotCurves::MethodCurve, methods);

    QVector<int> drawn;
    for (const PlotCurves::Row &row : curves.rows()) {
        int index = 0;
        while (setColour(index) != row.colour && index < 100)
            ++index;
        drawn.append(index);
    }
    QCOMPARE(drawn, colours);
}

void TestPlotCurves::manyMethodsStillDiffer()
{
    PlotCurves curves;
    curves.setCurve(PlotCurves::ShownCurve, "l", someCurve);
    curves.setCurves(PlotCurves::SnapshotCurve,
                     {{"snapshot1", "s", someCurve}, {"snapshot2", "s", someCurve}});
    curves.setCurve(PlotCurves::FullwaveCurve, "f", someCurve);
    QVector<PlotCurves::Entry> methods;
    for (int k = 0; k < 40; ++k)
        methods.append(method(QString::number(k)));
    curves.setCurves(PlotCurves::MethodCurve, methods);

    QSet<QRgb> colours;
    for (const PlotCurves::Row &row : curves.rows())
        colours.insert(row.colour.rgb());
    QCOMPARE(colours.size(), curves.count());
}

QTEST_GUILESS_MAIN(TestPlotCurves)
#include "tst_plotcurves.moc"
