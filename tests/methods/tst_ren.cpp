#include "fuzzy.h"
#include "methodtesting.h"
#include "ren.h"

#include <QtTest>

using namespace shielding;

namespace
{

double ren(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return renSE(iterations, f, q.aVal, q.bVal, p, q.dVal, q.tVal, q.wVal, q.lVal, q.napVal,
                 q.mapVal, q.mVal, q.nVal);
}
} // namespace

class RenTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
};

void RenTest::referenceValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("count");

    // Regression values: what this implementation of the paper's formulas
    // gave when it was written; no independent calculation or published
    // figure stands behind them.  They catch a changed result, not a wrong one.
    // Box 0.3 x 0.12 x 0.3, wall 1.5 mm, 3 x 7 apertures of 12 x 12 mm,
    // modes M = 3, N = 2: 1 on entry + 9 modes.
    QTest::newRow("100 MHz") << defaults() << 100e6 << 0.15 << 66.1 << 0.05 << 10;
    QTest::newRow("500 MHz") << defaults() << 500e6 << 0.15 << 45.4 << 0.05 << 10;
    QTest::newRow("1 GHz") << defaults() << 1e9 << 0.15 << 58.5 << 0.05 << 10;
    QTest::newRow("2 GHz") << defaults() << 2e9 << 0.15 << 10.7 << 0.05 << 10;
    QTest::newRow("single aperture")
        << withChange([](MethodParameters &q) { q.napVal = q.mapVal = 1; }) << 1e9 << 0.15 << 77.1
        << 0.05 << 10;
    // The equivalent aperture's height scales with l and its width with w.
    QTest::newRow("w 5 mm, l 20 mm") << withChange([](MethodParameters &q) {
        q.wVal = 0.005;
        q.lVal = 0.02;
    }) << 1e9 << 0.15 << 71.4 << 0.05 << 10;
    QTest::newRow("w 20 mm, l 5 mm") << withChange([](MethodParameters &q) {
        q.wVal = 0.02;
        q.lVal = 0.005;
    }) << 1e9 << 0.15 << 52.7 << 0.05 << 10;
    // Bounds as doubles: m = 1, 2 and n = 0, 1.
    QTest::newRow("M = 2.5, N = 1.5") << withChange([](MethodParameters &q) {
        q.mVal = 2.5;
        q.nVal = 1.5;
    }) << 1e9 << 0.15 << 65.4 << 0.05 << 5;
    QTest::newRow("N = -1") << withChange([](MethodParameters &q) { q.nVal = -1; }) << 1e9 << 0.15
                            << infinity << 0.0 << 1;
    QTest::newRow("at the back wall") << defaults() << 1e9 << 0.3 << infinity << 0.0 << 10;
    QTest::newRow("no aperture") << withChange([](MethodParameters &q) { q.napVal = 0; }) << 1e9
                                 << 0.15 << notANumber << 0.0 << 10;
    QTest::newRow("w = 0") << withChange([](MethodParameters &q) { q.wVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0 << 10;
    QTest::newRow("l = 0") << withChange([](MethodParameters &q) { q.lVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0 << 10;
    QTest::newRow("t = 0") << withChange([](MethodParameters &q) { q.tVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0 << 10;
    QTest::newRow("f = 0") << defaults() << 0.0 << 0.15 << notANumber << 0.0 << 10;
}

void RenTest::referenceValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(int, count);
    IterationCount iterations = 0;
    FUZZY_COMPARE(ren(iterations, params, f, p), expected, tolerance);
    QCOMPARE(iterations, IterationCount(count));
}

QTEST_APPLESS_MAIN(RenTest)
#include "tst_ren.moc"
