#include "curvecolours.h"
#include "plotcurves.h"

#include <QSet>
#include <QTest>

// The chart's curves and bands: their order, what a change keeps, the
// required level, and the colour policy: no two curves alike, each kind in
// its own colour when it can have it.
class TestPlotCurves : public QObject
{
    Q_OBJECT

private slots:
    void rowsKeepLegendOrder();
    void aCurveKeepsWhetherItIsShown();
    void theValidBandTakesTheFullwaveColour();
    void coloursOfAChart_data();
    void coloursOfAChart();
    void manyMethodsStillDiffer();
    void requiredSEMarksEveryShownCurve();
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
    QVERIFY(PlotCurves::isBand(curves.rows().value(5).kind));
    QCOMPARE(curves.rows().value(5).ranges, (QVector<FrequencyRange>{{1e6, 3e6}}));
}

void TestPlotCurves::aCurveKeepsWhetherItIsShown()
{
    PlotCurves curves;
    curves.setCurves(PlotCurves::SnapshotCurve,
                     {{"snapshot1", "Снимок 1", someCurve}, {"snapshot2", "Снимок 2", someCurve}});
    curves.setShown(1, false);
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
// The required level spans the curves it is held against and shades where
// any shown one lies below it, from the level down.
void TestPlotCurves::requiredSEMarksEveryShownCurve()
{
    PlotCurves curves;
    curves.setCurve(PlotCurves::ShownCurve, "A", {{0, 10, 20}, {60, 20, 60}});
    curves.setCurves(PlotCurves::SnapshotCurve,
                     {{"snapshot1", "B", {{0, 10, 20, 30}, {60, 60, 60, 20}}}});
    curves.setRequiredSE(40);
    const auto rowOf = [&](const char *key) { return curves.rows().value(curves.indexOf(key)); };
    QCOMPARE(rowOf("required").curve.frequencies, (QVector<double>{0, 30}));
    QCOMPARE(rowOf("required").curve.values, (QVector<double>{40, 40}));
    QCOMPARE(rowOf("belowRequired").ranges, (QVector<FrequencyRange>{{5, 15}, {25, 30}}));
    QCOMPARE(rowOf("belowRequired").top, 40.0);

    // A hidden curve is not held against it, nor is a hidden line shown again.
    curves.setShown(curves.indexOf("snapshot1"), false);
    QCOMPARE(rowOf("belowRequired").ranges, (QVector<FrequencyRange>{{5, 15}}));
    curves.setShown(curves.indexOf("required"), false);
    curves.setCurve(PlotCurves::ShownCurve, "A", {{0, 10, 20}, {60, 50, 60}});
    QCOMPARE(rowOf("required").shown, false);
    QCOMPARE(curves.indexOf("belowRequired"), -1);

    curves.setRequiredSE(qQNaN());
    QCOMPARE(curves.indexOf("required"), -1);
    QCOMPARE(curves.indexOf("belowRequired"), -1);
}

#include "tst_plotcurves.moc"
