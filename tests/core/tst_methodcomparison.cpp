// Compared methods: every method of the kind, and each curve the very
// numbers of that method's own sweep at that position.
#include "methodcomparison.h"
#include "methodname.h"
#include "sweep.h"

#include <methodcatalogue.h>

#include <QtTest>
#include <algorithm>
#include <cstring>

class MethodComparisonTest : public QObject
{
    Q_OBJECT
private slots:
    void eachCurveIsItsMethodsOwnSweep_data();
    void eachCurveIsItsMethodsOwnSweep();
    void fileModeComparesNothing();
    void hooksSeeTheWholeComparison();
};

// Each row gives the chosen method, the methods the comparison should hold in that order, and the
// position of the chosen sweep to compare at. Both aperture rows expect the same five methods, so
// the list follows the chosen method's kind.
void MethodComparisonTest::eachCurveIsItsMethodsOwnSweep_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QVector<int>>("expectedMethods");
    QTest::addColumn<int>("positionIndex");
    using namespace shielding;
    QTest::newRow("one aperture, from Robinson")
        << int(Robinson) << QVector<int>{Robinson, Shi, Poad, Vessik, NieWaveguide} << 3;
    QTest::newRow("one aperture, from Vessik, first position")
        << int(Vessik) << QVector<int>{Robinson, Shi, Poad, Vessik, NieWaveguide} << 0;
    QTest::newRow("arrays") << int(Ren) << QVector<int>{Ren, Dehkhoda, NieArray} << 5;
    QTest::newRow("cylinder") << int(Wamg) << QVector<int>{Wamg} << 9;
}

void MethodComparisonTest::eachCurveIsItsMethodsOwnSweep()
{
    QFETCH(int, chosen);
    QFETCH(QVector<int>, expectedMethods);
    QFETCH(int, positionIndex);

    SweepRequest request;
    // Entry positionIndex * 40 is read as the first point of that position, which holds while the
    // sweep keeps each position's 40 frequencies together: positionIndex 3 reads entry 120.
    request.params.nPointsVal = 40;
    request.params.funcVal = chosen;
    // The position as the sweep itself reaches it, step by step.
    SurfacePoints chosenSweep;
    runSweep(request, chosenSweep, {});
    const double position = chosenSweep.at(positionIndex * 40).position;

    const QVector<MethodCurve> curves = compareMethods(request, position).value();
    QVector<int> methods;
    for (const MethodCurve &entry : curves)
        methods.append(entry.method);
    // QVector equality is ordered, so this also fixes the order of the curves.
    QCOMPARE(methods, expectedMethods);

    for (const MethodCurve &entry : curves) {
        QCOMPARE(entry.name, methodDisplayName(*shielding::findMethod(entry.method)));
        SweepRequest own = request;
        own.params.funcVal = entry.method;
        SurfacePoints sweep;
        runSweep(own, sweep, {});
        QVector<double> frequencies, values;
        for (const SurfacePoint &point : qAsConst(sweep)) {
            // Exact equality needs every method's sweep to step the positions through the same
            // arithmetic as the chosen one; otherwise nothing matches.
            if (point.position == position) {
                frequencies.append(point.frequency);
                values.append(point.se);
            }
        }
        // Forty shows the position matched once for each frequency.
        QCOMPARE(frequencies.size(), 40);
        QCOMPARE(entry.curve.frequencies, frequencies);
        // To the last bit: the same formulas on the same numbers.
        QCOMPARE(entry.curve.values.size(), values.size());
        // memcmp is used because QCOMPARE lets doubles differ slightly; the message names the
        // failing method.
        QVERIFY2(std::memcmp(entry.curve.values.constData(), values.constData(),
                             sizeof(double) * size_t(values.size())) == 0,
                 shielding::findMethod(entry.method)->commandLineName);
    }
}

// File mode and a method index outside the catalogue both give a finished comparison with no
// curves, not a failure.
void MethodComparisonTest::fileModeComparesNothing()
{
    SweepRequest request;
    request.fileBool = true;
    QVERIFY(compareMethods(request, 0.15).value().isEmpty());
    // Cleared again so the second check turns on the index 42 alone.
    request.fileBool = false;
    request.params.funcVal = 42;
    QVERIFY(compareMethods(request, 0.15).value().isEmpty());
}

// The hooks see the whole comparison: the progress rises through every
// method's share to the end, and a stop request in any method ends it
// without curves.
void MethodComparisonTest::hooksSeeTheWholeComparison()
{
    SweepRequest request;
    request.params.nPointsVal = 40;
    QVector<double> percentages;
    int asked = 0;
    int stopAt = 0;
    WorkHooks hooks;
    hooks.progress = [&](double percent) { percentages.append(percent); };
    // After its increment the counter is at least 1, so with stopAt 0 the first run never stops,
    // and asked ends as the number of asks.
    hooks.stopRequested = [&] { return ++asked == stopAt; };
    QVERIFY(compareMethods(request, 0.15, hooks).has_value());
    QVERIFY(percentages.size() > 1);
    // Sorted percentages show the progress does not restart for each method, and a last one above
    // 95 shows it runs to the end of the whole comparison.
    QVERIFY(std::is_sorted(percentages.cbegin(), percentages.cend()));
    QVERIFY(percentages.first() >= 0.0 && percentages.last() <= 100.0);
    QVERIFY2(percentages.last() > 95.0, qPrintable(QString::number(percentages.last())));

    // Part-way through.
    stopAt = asked / 2;
    // stopAt is half the full run's asks, say 40 of 80, and asked restarts at 0, so the stop falls
    // mid-comparison; the result then has no value at all rather than partial curves.
    asked = 0;
    QVERIFY(!compareMethods(request, 0.15, hooks).has_value());
}

QTEST_APPLESS_MAIN(MethodComparisonTest)
#include "methodname.h"
#include "tst_methodcomparison.moc"
