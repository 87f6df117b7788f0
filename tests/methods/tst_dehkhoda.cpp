#include "dehkhoda.h"
#include "fuzzy.h"
#include "methodtesting.h"

#include <QtTest>

using namespace shielding;

namespace
{

double dehkhoda(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return dehkhodaSE(iterations, f, q.aVal, q.bVal, p, q.dVal, q.wVal, q.napVal, q.mapVal, q.mVal,
                      q.nVal, q.dhVal, q.dvVal);
}
} // namespace

class DehkhodaTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void countsEntryLatticeTermsAndModes_data();
    void countsEntryLatticeTermsAndModes();
};

void DehkhodaTest::referenceValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Regression values: what this implementation of the paper's formulas
    // gave when it was written; no independent calculation or published
    // figure stands behind them.  They catch a changed result, not a wrong one.
    // Box 0.3 x 0.12 x 0.3, 3 x 7 holes of 12 mm spaced 20 mm, modes M = 3, N = 2.
    QTest::newRow("100 MHz") << defaults() << 100e6 << 0.15 << 74.0 << 0.05;
    QTest::newRow("500 MHz") << defaults() << 500e6 << 0.15 << 53.0 << 0.05;
    QTest::newRow("1 GHz") << defaults() << 1e9 << 0.15 << 64.8 << 0.05;
    // No mode: the sum is zero and the result +infinity (lattice i = 0 still runs).
    QTest::newRow("M = 0") << withChange([](MethodParameters &q) { q.mVal = 0; }) << 1e9 << 0.15
                           << infinity << 0.0;
    QTest::newRow("at the back wall") << defaults() << 1e9 << 0.3 << infinity << 0.0;
    QTest::newRow("dh = 0") << withChange([](MethodParameters &q) { q.dhVal = 0; }) << 1e9 << 0.15
                            << notANumber << 0.0;
    QTest::newRow("dv = 0") << withChange([](MethodParameters &q) { q.dvVal = 0; }) << 1e9 << 0.15
                            << notANumber << 0.0;
    // lambda = 2a: TE10 at its cut-off, Zg = eta0 / 0.
    QTest::newRow("TE10 cut-off") << defaults() << 299792458.0 / 0.6 << 0.15 << notANumber << 0.0;
}

void DehkhodaTest::referenceValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    IterationCount iterations = 0;
    FUZZY_COMPARE(dehkhoda(iterations, params, f, p), expected, tolerance);
}

void DehkhodaTest::countsEntryLatticeTermsAndModes_data()
{
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("N");
    QTest::addColumn<int>("count");

    // 1 on entry + lattice (0,0) (0,2) (2,0) (2,2) + modes m 1..3, n 0..2.
    QTest::newRow("M = 3, N = 2") << 3.0 << 2.0 << 14;
    // Bounds compared as doubles: lattice rows i = 0, 2, modes m = 1, 2.
    QTest::newRow("M = 2.5, N = 2") << 2.5 << 2.0 << 11;
    QTest::newRow("M = 0: lattice row i = 0 only") << 0.0 << 2.0 << 3;
    QTest::newRow("N = -1: no lattice term, no mode") << 3.0 << -1.0 << 1;
    QTest::newRow("M = 1, N = 0") << 1.0 << 0.0 << 3;
}

void DehkhodaTest::countsEntryLatticeTermsAndModes()
{
    QFETCH(double, M);
    QFETCH(double, N);
    QFETCH(int, count);
    MethodParameters params;
    params.mVal = M;
    params.nVal = N;
    IterationCount iterations = 7;
    dehkhoda(iterations, params, 1e9, 0.15);
    QCOMPARE(iterations, IterationCount(7 + count));
}

QTEST_APPLESS_MAIN(DehkhodaTest)
#include "tst_dehkhoda.moc"
